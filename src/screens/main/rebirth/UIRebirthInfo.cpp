/*
 * Fills a scrolling list for one world by copying sample nodes and placing them by hand. Open
 * stores which world and who asked, shows the node and calls UpdateItems, which first destroys the
 * copies of the last fill. It then adds the farm rows, works out from the grid's children where
 * the grades' heading goes, and lays out the grades below it; the y of the last grade sets the
 * content's height. Every copy is kept in itemsCrop, the one list the next fill clears. Here
 * sceneId counts from 0, while the world levels in the grade table count from 1.
 */
#include "screens/main/rebirth/UIRebirthInfo.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayout.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/EasyCode.h"
#include "foundation/util/SpriteMgr.h"
#include "foundation/util/SpriteUtil.h"
#include "scene/building/ItemBuildInfo.h"
#include "screens/farm/upgrade/ItemCropIcon.h"
#include "screens/main/rebirth/RebirthUIPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/FarmConfigs.h"
#include "state/config/records/WorldConfigs.h"

namespace fm {
namespace {

// The world's worldTrue is appended, not its place in the table: 2 gives UI/Rebirth/rebirth_info2.
constexpr const char* kInfoPicture = "UI/Rebirth/rebirth_info";
constexpr float kPercent = 100;

// The list's geometry, in the content's space, whose origin is its top edge: the grades' heading sits below the farm
// rows, each farm's heading above its grades, and the grades stand four to a row, centred on a content 1000 wide.
constexpr float kCropTitleBelowFarms = 60;
// Added to the title's y, not taken from it: the first farm heading lands at 140 - 200, so 60
// below the title, and its grades at 140 - 400, so 260 below.
constexpr float kFirstFarmBelowCropTitle = 140;
constexpr float kHeadingAboveGrades = 200;
// Taken off y once per farm, so it covers both the gap above the heading and the 200 between
// heading and grades.
constexpr float kGradesBelowHeading = 400;
constexpr float kRowPitch = 260;
constexpr int kColumns = 4;
constexpr float kColumnGap = 15;
constexpr float kFirstColumnX = -360;
constexpr float kContentWidth = 1000;
constexpr float kContentBelow = 200;

// The copy is switched on, so a hidden sample still gives a visible row.
Ref<Node> CopyUnder(const Ref<Node>& sample, const Ref<Node>& parent) {
    const Ref<Node> copy = sample->Clone(parent);
    copy->SetLocalScale(1);
    copy->SetActive(true);
    return copy;
}

void SetLocalXY(const Ref<Node>& node, float x, float y) {
    node->SetLocalPosition({x, y, 0});
}

// Cells are placed by local position, but the content is sized from the anchored y. The two can
// differ with the anchors, so the placed node is read back.
float AnchoredY(const Ref<Node>& node) {
    const Ref<RectTransform> rect = node->Get<RectTransform>();
    return rect ? rect->AnchoredPosition().y : node->LocalPosition().y;
}

}  // namespace

void UIRebirthInfo::Describe(Schema& schema) {
    schema.Field("btnClose", &UIRebirthInfo::btnClose);
    schema.Field("infoTittle", &UIRebirthInfo::infoTittle);
    schema.Field("infoText", &UIRebirthInfo::infoText);
    schema.Field("infoIcon", &UIRebirthInfo::infoIcon);
    schema.Field("addCrop", &UIRebirthInfo::addCrop);
    schema.Field("content", &UIRebirthInfo::content);
    schema.Field("addFarmGrid", &UIRebirthInfo::addFarmGrid);
    schema.Field("itemBuildInfo", &UIRebirthInfo::itemBuildInfo);
    schema.Field("itemFarmName", &UIRebirthInfo::itemFarmName);
    schema.Field("itemCropIcon", &UIRebirthInfo::itemCropIcon);
    schema.Method("BtnClose", &UIRebirthInfo::BtnClose);
}

void UIRebirthInfo::OnStart() {
    if (btnClose) btnClose->AddBtnEvent({this, &UIRebirthInfo::BtnClose});
}

void UIRebirthInfo::Open(int sceneId_, int isGuideUI_) {
    sceneId = sceneId_;
    isGuideUI = isGuideUI_;
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) {
        main->OpenUI(node);
    } else {
        node->SetActive(true);
    }
    UpdateItems();
}

// The map is hidden before the guide's next step runs; with no map page, neither happens.
void UIRebirthInfo::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) {
        main->CloseUI(node);
    } else {
        node->SetActive(false);
    }
    const int opener = isGuideUI;
    if (opener == kByPlayer) return;
    // Cleared before the map is hidden, so a second press does not hide the map or run the guide
    // step again; opener keeps the old value for the test below.
    isGuideUI = kByPlayer;
    const Ref<RebirthUIPanel> map = VoUIPage::GetPage<RebirthUIPanel>();
    if (!map) return;
    map->Hide();
    if (opener == kByFirstRebirthGuide) UIGuide::GuideGuideZhuansheng3();
}

// The rows must be gone at once, because UpdateItems counts the grid's children later in the same
// call.
void UIRebirthInfo::ClearItems() {
    for (const Ref<Node>& row : itemsCrop) {
        if (row) row->DestroyNow();
    }
    itemsCrop.clear();
}

void UIRebirthInfo::UpdateItems() {
    ClearItems();
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    // The old rows are already destroyed here, so an index outside the table leaves an empty list
    // under the picture and texts last set.
    if (!worlds.HasIndex(sceneId)) {
        // "No world at this place of the world table"
        Log::Error("the world table has no world {}", sceneId);
        return;
    }
    const RebirthConfig& world = worlds[sceneId];
    infoIcon->SetSprite(Sprite::Find(kInfoPicture + std::to_string(world.worldTrue)));
    infoTittle->SetText(world.nameId);
    infoText->SetText(world.description);

    AddFarmRows(world.farm);
    const Ref<Node> grid = addFarmGrid->node;
    const float rowHeight = addFarmGrid->cellSize.y + addFarmGrid->spacing.y;
    // ChildCount takes in the rows just added, so AddFarmRows must run first, and one row per
    // child means a grid one column wide. With the grid at -500, cells of 200, spacing 20 and 3
    // children: -500 - 660 - 60 = -1220.
    const float y = grid->LocalPosition().y - rowHeight * static_cast<float>(grid->ChildCount()) - kCropTitleBelowFarms;
    const Vec3 title = addCrop->LocalPosition();
    addCrop->SetLocalPosition({title.x, y, title.z});

    const float lastY = AddGrades(y + kFirstFarmBelowCropTitle);
    if (const Ref<RectTransform> rect = content->Get<RectTransform>()) {
        // y runs down from the content's top, so lastY is normally negative: -1480 gives a height
        // of 200 + 1480 = 1680. The zero position set next brings the list back to its top.
        rect->SetSize({kContentWidth, kContentBelow - lastY});
        rect->SetAnchoredPosition({0, 0});
    }
}

void UIRebirthInfo::AddFarmRows(const std::string& farms) {
    const auto ids = EasyCode::TryGetInts(farms, ',');
    if (!ids) {
        // "The world's farm list cannot be read"
        Log::Error("the world's farm list cannot be read: {}", farms);
        return;
    }
    const auto& farmConfigs = GameDataManager::Instance().GetAllFarmBaseConfigs();
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    for (const int farmId : *ids) {
        // An unknown id costs only its own row; the other farms still show.
        if (!farmConfigs.HasIndex(farmId)) {
            // "No farm with this id"
            Log::Error("no farm {}", farmId);
            continue;
        }
        const FarmBaseConfig& farm = farmConfigs[farmId];
        const Ref<Node> row = CopyUnder(itemBuildInfo, addFarmGrid->node);
        SetLocalXY(row, 0, 0);
        // Kept before the cell is looked up, so a row without an ItemBuildInfo is also destroyed
        // by the next fill.
        itemsCrop.push_back(row);
        const Ref<ItemBuildInfo> cell = row->Get<ItemBuildInfo>();
        if (!cell) continue;
        cell->farmId = farmId;
        if (cell->icon && sprites && sprites->farmIcon.HasIndex(farmId))
            cell->icon->SetSprite(sprites->farmIcon[farmId]);
        if (cell->buildName) cell->buildName->SetText(farm.nameId);
        if (cell->buildInfo) cell->buildInfo->SetText(farm.des);
    }
}

// Starting from y = 0, the first heading stands at -200 and its grades at -400; a fifth grade
// opens a row at -660, and the next farm's heading follows at -860. With no grade for this world,
// the starting y is returned.
float UIRebirthInfo::AddGrades(float y) {
    const Ref<RectTransform> sample = itemCropIcon->Get<RectTransform>();
    // A sample 225 wide gives a step of 240 and columns at -360, -120, 120 and 360.
    const float step = (sample ? sample->Width() : 0) + kColumnGap;
    const auto& farmConfigs = GameDataManager::Instance().GetAllFarmBaseConfigs();
    const auto& grades = GameDataManager::Instance().GetAllFarmPriceGradeConfig();
    std::set<int> headed;
    float lastY = y;
    int i = 0;
    for (int gradeIndex = 0; gradeIndex < grades.Count(); ++gradeIndex) {
        const FarmPriceGradeConfig& grade = grades[gradeIndex];
        if (grade.shapan != sceneId + 1) continue;
        // A farm gets one heading per fill, so the layout relies on the table keeping a farm's
        // grades together.
        if (headed.insert(grade.farmId).second) {
            const Ref<Node> heading = CopyUnder(itemFarmName, content);
            if (const Ref<MyText> text = heading->Get<MyText>(); text && farmConfigs.HasIndex(grade.farmId)) {
                text->SetText(farmConfigs[grade.farmId].nameId);
            }
            SetLocalXY(heading, 0, y - kHeadingAboveGrades);
            itemsCrop.push_back(heading);
            y -= kGradesBelowHeading;
            i = 0;
        }
        // A new heading has already moved y for its first row, hence i > 0.
        if (i > 0 && i % kColumns == 0) y -= kRowPitch;
        AddGrade(gradeIndex, step * static_cast<float>(i % kColumns) + kFirstColumnX, y);
        // AddGrade stores its copy before any step that can be skipped, so back() is the grade
        // just placed.
        lastY = AnchoredY(itemsCrop.back());
        ++i;
    }
    return lastY;
}

void UIRebirthInfo::AddGrade(int gradeIndex, float x, float y) {
    const FarmPriceGradeConfig& grade = GameDataManager::Instance().GetAllFarmPriceGradeConfig()[gradeIndex];
    const Ref<Node> copy = CopyUnder(itemCropIcon, content);
    itemsCrop.push_back(copy);
    const Ref<ItemCropIcon> cell = copy->Get<ItemCropIcon>();
    if (cell) {
        cell->SetGrey(false);
        if (cell->btnGet) cell->btnGet->node->SetActive(false);
        if (cell->gem) cell->gem->SetActive(false);
        if (cell->lv) cell->lv->SetContent(std::to_string(grade.level));
        if (cell->icon) cell->icon->SetSprite(SpriteUtil::GetSpriteByName(grade.icon));
        // The factor is shown as a percentage: 1.5 reads as 150 percent.
        if (cell->mul) cell->mul->SetContent("x" + ToText(grade.mutipleshow * kPercent) + "%");
        cell->index = gradeIndex;
        cell->farmId = grade.farmId;
    }
    SetLocalXY(copy, x, y);
}

}  // namespace fm
