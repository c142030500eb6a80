/*
 * Gives the guide steps and the shop's box calls empty bodies, so calling them changes nothing.
 * The unlock popup's OpenBox only runs its callback.
 */
#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/boxes/UIShop.h"

namespace fm {

void UIGuide::GuideZhuangshi5() {}            // stand-in
void UIGuide::GuideZhuangshi6() {}            // stand-in
void UIGuide::GuideTurnplate_ClickStart() {}  // stand-in
void UIGuide::GuideTurnplate_CloseUI() {}     // stand-in
void UIGuide::CloseGuide() {}                 // stand-in
// stand-in
void UIUnlockMatch::OpenBox(int, const std::string&, const std::function<void()>& onClose) {
    // Runs before OpenBox returns, so a caller's next lines come after it.
    if (onClose) onClose();
}
void UIShop::GetRewardTypeRandom(int, int) {}                    // stand-in
// Both lists come back as they were passed.
void UIShop::GetCanGetCard(List<int>&, List<int>&) {}            // stand-in
void UIShop::BoxShow(int, List<int>, List<int>, int, double) {}  // stand-in

}  // namespace fm
