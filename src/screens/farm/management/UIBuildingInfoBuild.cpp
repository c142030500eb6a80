// The build list: a row a farm, with a buy button on the next one to open.

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/EasyCode.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/building/ItemBuildInfo.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kBuyEarlierFarmTextId = "24";
constexpr const char* kOpensInWorldTextId = "532";
// The affordable and unaffordable faces of a buy button.
constexpr int kAffordableFace = 0;
constexpr int kUnaffordableFace = 4;

/// The row's buy button, whose tutorial step points at farm 1's.
constexpr int kGuideRow = 1;

}  // namespace

/// Gives a buy button the face that says whether the coins cover the price.
void ShowAffordable(const Ref<MyButton>& button, double price) {
    // Only the button's picture changes here; whether a purchase goes through is decided
    // elsewhere. A missing button, sprite list, face or image leaves the old picture.
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    if (!button || !sprites) return;
    const int face = PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, price) ? kAffordableFace : kUnaffordableFace;
    if (face >= sprites->btnState.Count()) return;
    if (const Ref<Image> image = button->node->Get<Image>()) image->SetSprite(sprites->btnState[face]);
}

void UIBuildingInfo::UpdateBuildList() {
    const auto& farms = GameDataManager::Instance().GetAllFarmBaseConfigs();
    // Rows are cloned only while the grid is empty, so later calls just refresh them. The template
    // has to live outside gridBuild, or the grid would never count as empty.
    if (gridBuild && itemBuildInfo && gridBuild->ChildCount() == 0) {
        for (int i = 0; i < farms.Count(); ++i) {
            const Ref<Node> row = itemBuildInfo->Clone(gridBuild);
            row->SetActive(true);
            row->SetLocalPosition(Vec3(0));
            row->SetLocalScale(1);
            // Pushed without a check, because position i in itemsBuild must stay farm i; the loop
            // below skips null entries.
            itemsBuild.push_back(row->Get<ItemBuildInfo>());
        }
    }
    // Farms open in order of id, so the number open is also the id of the next one: with farms 0
    // to 2 open, it is 3.
    const int open = Data::openList.Count();
    const int world = IGame::worldIdCur;
    const Ref<SceneObjMgr> sites = SceneObjMgr::Current();
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    for (int i = 0; i < itemsBuild.Count() && i < farms.Count(); ++i) {
        const Ref<ItemBuildInfo> row = itemsBuild[i];
        if (!row) continue;
        const FarmBaseConfig& farm = farms[i];
        const Ref<FarmInfo> info = FarmGridMgr::Instance().GetFarmInfoByFarmId(i);
        const bool bought = info && info->isBuy;
        row->farmId = i;
        if (row->icon && sprites && i < sprites->farmIcon.Count()) row->icon->SetSprite(sprites->farmIcon[i]);
        if (row->buildName) row->buildName->SetText(farm.nameId);
        const bool site = sites && sites->isBuilding(i);
        const bool here = FarmGridMgr::Instance().CheckIsCurWorldFarm(i);
        if (row->btnIsBuildingObj) row->btnIsBuildingObj->node->SetActive(site);
        // The button needs all four: not bought, next in order, belonging to this world, and no
        // building site at work there.
        if (row->btnBuy) row->btnBuy->node->SetActive(!bought && i == open && here && !site);
        if (row->hasBuy) row->hasBuy->SetActive(bought);
        if (row->needPrice) row->needPrice->SetContent(UnitUtils::ConvertToUnit(farm.buyCostNum, 2));
        ShowAffordable(row->btnBuy, farm.buyCostNum);

        // Rows are reused, so the old tip goes first; the ways out below that show none rely on
        // this.
        if (row->tipBg) row->tipBg->SetActive(false);
        const auto showTip = [&row](const std::string& id, const std::string& argument = "") {
            if (row->tip) row->tip->SetText(id, argument);
            if (row->tipBg) row->tipBg->SetActive(true);
        };
        // Without a readable list of worlds the row keeps its other contents and gets no tip.
        const std::optional<List<int>> homes = EasyCode::TryGetInts(farm.worldIds, ',');
        if (!homes) continue;
        if (homes->Contains(world)) {
            // With 3 farms open, farm 3 has the next turn and needs no tip, while farm 4 is told
            // to wait for the earlier ones.
            if (i > open) showTip(kBuyEarlierFarmTextId);
            continue;
        }
        // Names the first listed world past the current one. In world 3 a list of 2,4 skips 2 and
        // takes 4, which is worlds[3] because world ids count from 1. A list with no later world
        // shows no tip.
        for (const int later : *homes) {
            if (later <= world) continue;
            const Ptr<const RebirthConfig> laterWorld = worlds.Count() >= later ? &worlds[later - 1] : nullptr;
            if (laterWorld) showTip(kOpensInWorldTextId, ILocal::GetById(laterWorld->nameId));
            break;
        }
    }
    // The tutorial gets this button's node at every refresh, whether or not the button is showing.
    if (kGuideRow < itemsBuild.Count() && itemsBuild[kGuideRow] && itemsBuild[kGuideRow]->btnBuy) {
        UIGuide::ComeUpgradeFarm2(itemsBuild[kGuideRow]->btnBuy->node);
    }
}

}  // namespace fm
