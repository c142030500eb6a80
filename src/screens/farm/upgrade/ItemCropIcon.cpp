/*
 * Pays out the gem of one grade and remembers that it was taken. The record is one saved integer
 * per world, farm and grade, so a cell needs its farmId and index set before its button is
 * pressed. A press goes through the same check as GemUnclaimed, clears the record, then brings
 * back the cell's colours and starts the flying gem. The first gem taken also sets a shared flag
 * and has the farm window refresh its pointing hand.
 */
#include "screens/farm/upgrade/ItemCropIcon.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/MatMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"

namespace fm {
namespace {

constexpr const char* kFingerKey = "Game_FarmUpFinger";

}  // namespace

void ItemCropIcon::Describe(Schema& schema) {
    schema.Field("lv", &ItemCropIcon::lv);
    schema.Field("icon", &ItemCropIcon::icon);
    schema.Field("mul", &ItemCropIcon::mul);
    schema.Field("bg", &ItemCropIcon::bg);
    schema.Field("coinIma", &ItemCropIcon::coinIma);
    schema.Field("btnGet", &ItemCropIcon::btnGet);
    schema.Field("gem", &ItemCropIcon::gem);
    schema.Method("BtnGet", &ItemCropIcon::BtnGet);
}

// World 1, farm 2, grade 3 gives "Game_UnlockCropGem1_2_3". The underscores keep farm 1, grade 12
// apart from farm 11, grade 2. Saves hold these keys, so a changed format would make gems already
// taken claimable again.
std::string ItemCropIcon::GemKey(int world, int farmId, int gradeIndex) {
    return "Game_UnlockCropGem" + std::to_string(world) + "_" + std::to_string(farmId) + "_" +
           std::to_string(gradeIndex);
}

bool ItemCropIcon::GemUnclaimed(int farmId, int gradeIndex) {
    // A key that was never saved reads as 1, so a grade starts unclaimed without anything being
    // written for it.
    return ISave::GetInt(GemKey(IGame::worldIdCur, farmId, gradeIndex), 1) == 1;
}

void ItemCropIcon::SetGrey(bool grey) {
    const Material material = grey ? Material::Grey : Material::Plain;
    SetMaterial(icon, material);
    SetMaterial(bg, material);
    SetMaterial(coinIma, material);
    SetMaterial(mul, material);
}

void ItemCropIcon::BtnGet() {
    // A second press finds 0 in the record and stops here, before the effect can run again.
    if (!GemUnclaimed(farmId, index)) return;
    ISave::SetInt(GemKey(IGame::worldIdCur, farmId, index), 0);
    SetGrey(false);
    btnGet->node->SetActive(false);
    gem->SetActive(false);
    bg->color = kWhite;
    EffectCtrl::Instance().ShowFlyGemAnim(icon->node->Position(), ValueClass::icongem[0], ItemGetType::Award);
    // This key names no world, farm or grade, so one gem taken anywhere settles it for all of
    // them.
    if (ISave::GetInt(kFingerKey, 0) != 0) return;
    ISave::SetInt(kFingerKey, 1);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && main->uiFarmUp) main->uiFarmUp->UpdateFinger();
}

}  // namespace fm
