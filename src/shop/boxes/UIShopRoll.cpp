// The roll of every box of the game, the shop's and the map's.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/util/EasyCode.h"
#include "scene/box/BoxConterller.h"
#include "scene/box/ItemEffectBoxOpen.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boxes/UIShop.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/BoxInfo.h"
#include "state/config/builtin/Upgrade.h"
#include "state/items/Item.h"

namespace fm {
namespace {

/// The reward popup over a map box shows for this long before its coins or gems fly.
constexpr float kSceneEffectWait = 2 * ItemEffectBoxOpen::fadeTime;

List<int> Ints(std::string_view cell) {
    if (cell.empty()) return {};
    return EasyCode::GetInts(cell, ',');
}

List<float> Floats(std::string_view cell) {
    if (cell.empty()) return {};
    return EasyCode::GetFloat(cell, ',');
}

/// The value of `values` picked by `weights`; none when the lists are empty or do not match.
template <class T>
std::optional<T> Pick(const List<T>& values, const List<int>& weights, std::string_view what, int row) {
    if (values.empty() || values.size() != weights.size()) {
        Log::Error("Box row {} has no {} to give", row, what);
        return std::nullopt;
    }
    return values[UIShop::GetWeight(weights)];
}

/// Where a map box stands, on the page root.
Vec3 SceneBoxPosition() {
    const Ref<ObjMgr> objects = ObjMgr::Current();
    if (!objects || !objects->boxController) return {};
    return SceneObjMgr::WorldToUiPosition(objects->boxController->node->Position());
}

bool IsShopBox(int boxType) {
    return boxType == UIShop::kFreeBox || boxType == UIShop::kGoldBox;
}

}  // namespace

int UIShop::GetWeight(const List<int>& weights) {
    int sum = 0;
    for (const int weight : weights) sum += weight;
    const int drawn = sum > 0 ? Random::Game().Range(0, sum) : 0;
    int running = 0;
    for (int i = 0; i < weights.Count(); ++i) {
        running += weights[i];
        if (running > drawn) return i;
    }
    Log::Error("随机出错GetWeight");
    return 0;
}

void UIShop::GetCanGetCard(List<int>& cardId, List<int>& cardIdWeight) {
    List<int> ids;
    List<int> weights;
    const int openFarms = Data::openList.Count();
    for (int i = 0; i < cardId.Count() && i < cardIdWeight.Count(); ++i) {
        const int card = cardId[i];
        if (!Upgrade::hidden.HasIndex(card)) continue;
        if (Upgrade::hidden[card] != 0 || Upgrade::FarmId[card] >= openFarms) continue;
        ids.push_back(card);
        weights.push_back(cardIdWeight[i]);
    }
    cardId = std::move(ids);
    cardIdWeight = std::move(weights);
}

void UIShop::GetRewardTypeRandom(int boxType, int rewardType) {
    if (!BoxInfo::ID.HasIndex(boxType)) {
        Log::Error("There is no box of kind {}", boxType);
        return;
    }
    if (rewardType == kRewardPower) {
        SceneReward(kRewardPower, 0);
        return;
    }
    const bool goldBox = rewardType == kRewardFreeBox || rewardType == kRewardGoldBox;
    KelAnalystic::Analystic(
        "MainBox", {{"action", "Click"}, {"type", goldBox ? "gold" : "wood"}, {"isSuper", "false"}, {"SlideNum", "0"}});
    if (rewardType < 0) {
        const std::optional<int> type =
            Pick(Ints(BoxInfo::Type[boxType]), Ints(BoxInfo::TypeWeight[boxType]), "reward type", boxType);
        if (!type) return;
        rewardType = *type;
    }

    switch (rewardType) {
        case kRewardCoins: {
            const std::optional<float> minutes =
                Pick(Floats(BoxInfo::GoldNum[boxType]), Ints(BoxInfo::GoldWeight[boxType]), "coins", boxType);
            if (!minutes) return;
            if (IsShopBox(boxType)) {
                BoxShow(boxType, {}, {}, kRewardCoins, Data::saleMin * *minutes);
            } else {
                SceneReward(kRewardCoins, *minutes);
            }
            return;
        }
        case kRewardGems: {
            const std::optional<int> gems =
                Pick(Ints(BoxInfo::DiamondNum[boxType]), Ints(BoxInfo::DiamondWeight[boxType]), "gems", boxType);
            if (!gems) return;
            if (IsShopBox(boxType)) {
                BoxShow(boxType, {}, {}, kRewardGems, *gems);
            } else {
                SceneReward(kRewardGems, *gems);
            }
            return;
        }
        case kRewardCards: OpenCards(boxType); return;
        case kRewardPower:
        case kRewardFreeBox:
        case kRewardGoldBox: SceneReward(rewardType, 0); return;
        default: return;
    }
}

void UIShop::OpenCards(int boxType) {
    const int row = boxType == kRewardGoldBox ? kGoldBox : boxType == kRewardFreeBox ? kFreeBox : boxType;
    List<int> ids = Ints(BoxInfo::CardID[row]);
    List<int> weights = Ints(BoxInfo::CardIDWeight[row]);
    GetCanGetCard(ids, weights);
    const List<int> exps = Ints(BoxInfo::CardExp[row]);
    const List<int> expWeights = Ints(BoxInfo::CardExpWeight[row]);
    // With every candidate filtered out, or no experience to give, the box holds no card.
    if (ids.empty() || exps.empty() || exps.size() != expWeights.size()) {
        Log::Error("Box row {} has no card that can be given now", row);
        return;
    }
    List<int> cards;
    List<int> cardExps;
    for (int i = 0; i < BoxInfo::CardNum[row]; ++i) {
        cards.push_back(ids[GetWeight(weights)]);
        cardExps.push_back(exps[GetWeight(expWeights)]);
    }
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main || !main->uiShop) return;
    if (!main->IsShown(main->uiShop->node)) main->BtnShop();
    main->uiShop->BoxShow(row, std::move(cards), std::move(cardExps), -1, 0);
}

/// The reward popup over the map's box; once it has shown, coins or gems fly from the box, or the next box is rolled.
/// Coins are an amount of minutes of income, read again when they fly.
void UIShop::SceneReward(int rewardType, double amount) {
    const Ref<ObjMgr> objects = ObjMgr::Current();
    if (!objects) return;
    const double shown = rewardType == kRewardCoins ? Data::saleMin * amount : amount;
    objects->ShowEffectBoxOpen(rewardType, shown);
    // The shop is usually closed for a map box, so this must not stop with the page's routines.
    Timer::After(this, kSceneEffectWait, [this, rewardType, amount] {
        switch (rewardType) {
            case kRewardCoins:
                EffectCtrl::Instance().ShowFlyCoinAnim(SceneBoxPosition(), Data::saleMin * amount, ItemGetType::Award);
                break;
            case kRewardGems:
                EffectCtrl::Instance().ShowFlyGemAnim(SceneBoxPosition(), amount, ItemGetType::Award);
                break;
            case kRewardPower:
                if (const Ref<ObjMgr> scene = ObjMgr::Current()) scene->Power();
                break;
            case kRewardFreeBox: GetRewardTypeRandom(kFreeBox, -1); break;
            case kRewardGoldBox: GetRewardTypeRandom(kGoldBox, -1); break;
            default: break;
        }
    });
}

}  // namespace fm
