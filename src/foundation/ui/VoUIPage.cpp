/*
 * Runs the life of one page from template to destruction. The first successful show goes through
 * `Build`, which spawns the node and runs the one-time hooks; `Active` then brings the page up,
 * and `Hide` ends in `DoHide`, at once or when the slide is over. `isActived` turns false as soon
 * as hiding begins, and so decides whether a slide is due. The tabs in `subPanels` and the cells
 * in `cellMap` are hidden and destroyed with the page.
 */
#include "foundation/ui/VoUIPage.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/ui/ExtraEngine.h"
#include "foundation/ui/UIDate.h"
#include "foundation/ui/VoUIBind.h"
#include "foundation/ui/VoUIRoot.h"

namespace fm {
namespace {

constexpr float kSlideSeconds = 0.3f;

// These three are indexed by the enum's value, so their order has to follow the enums in
// PageKinds.h.
constexpr Array kTypeNames{"Normal", "Fixed", "PopUp", "None", "SubPanel"};
constexpr Array kModeNames{"DoNothing", "HideOther", "NeedBack", "NoNeedBack"};
constexpr Array kColliderNames{"None", "Normal", "WithBg"};

}  // namespace

// `needShowAnim` copies `needHideAnim`, which works because the header declares `needHideAnim`
// first: members are initialized in order of declaration.
VoUIPage::VoUIPage(UIType type, UIMode mode, UICollider collider)
    : type(type), mode(mode), collider(collider), needHideAnim(type != UIType::SubPanel), needShowAnim(needHideAnim) {
    VoUIBind::Bind();
}

VoUIPage::VoUIPage(TabPage tab) : VoUIPage(UIType::SubPanel, UIMode::DoNothing, UICollider::None) {
    uiPath = std::move(tab.path);
}

VoUIPage::~VoUIPage() = default;

std::string VoUIPage::ToString() const {
    return fmt::format(">Name:{},ID:{},Type:{},ShowMode:{},Collider:{}", name(), id, kTypeNames[static_cast<int>(type)],
                       kModeNames[static_cast<int>(mode)], kColliderNames[static_cast<int>(collider)]);
}

// Each failure returns before `gameObject` is set, so the next show tries again from the start.
bool VoUIPage::Build() {
    // The part after the last slash: "a/b/Shop" gives "Shop". Without a slash, `rfind` returns
    // `npos`, which wraps to 0 when 1 is added, and the whole path is used.
    const std::string templateName = uiPath.substr(uiPath.rfind('/') + 1);
    const Ref<Pool> pool = Pool::Find("UI");
    if (!pool || !pool->Has(templateName)) {
        Log::Error("[UI] Cant sync load your ui prefab. ({}{})", uiPath, pool ? "" : ", there is no pool \"UI\"");
        return false;
    }
    const Ref<Node> parent = FindParentNode(templateName);
    // Only a sub-panel insists on a parent; for `UIType::None` a null parent is expected.
    if (type == UIType::SubPanel && !parent) {
        Log::Error("[UI] {} has no active node named {} to sit in", name(), templateName);
        return false;
    }

    const Ref<Node> node = pool->Spawn(templateName, parent);
    node->SetName(templateName);
    // Set before the hooks run, because `Find`, which `Awake` relies on, searches below
    // `gameObject`.
    gameObject = node;
    rect = node->Get<RectTransform>();
    canvasGroup = node->GetOrAdd<AlphaGroup>();
    Awake(node);
    InitEventListener();
    Start();
    return true;
}

Ref<Node> VoUIPage::FindParentNode(std::string_view templateName) const {
    const VoUIRoot& root = VoUIRoot::Instance();
    switch (type) {
        case UIType::Normal: return root.normalRoot;
        case UIType::Fixed: return root.fixedRoot;
        case UIType::PopUp: return root.popupRoot;
        case UIType::SubPanel: return FindPlaceholder(templateName);
        case UIType::None: break;
    }
    return nullptr;
}

// With a parent page the search stays inside that page's node, so equal names in other pages do
// not matter. Without one, it goes by name alone.
Ref<Node> VoUIPage::FindPlaceholder(std::string_view templateName) const {
    if (!parentPage_) return Node::Find(templateName);
    const Ref<Node> parent = parentPage_->gameObject;
    if (!parent) return nullptr;
    // The panel's own node bears the same name, so it is passed over.
    return parent->FindFirst(false, [&](Node& node) {
        return &node != parent.Get() && &node != gameObject.Get() && node.Name() == templateName;
    });
}

void VoUIPage::Active() {
    if (uiDate) uiDate->Reflesh();
    gameObject->SetActive(true);
    gameObject->MoveToLastSibling();
    canvasGroup->interactable = true;
    // A page that is already up gets no second slide, only the steps above. One that is still
    // sliding out counts as not active and comes in afresh.
    if (!isActived) {
        // Also for a page that shows at once: a hide still under way must not take it down.
        sequence.Kill();
        if (needShowAnim) {
            canvasGroup->alpha = 0;
            if (rect) rect->SetAnchoredPosition(showOffset);
            Slide(1, {}, Ease::OutBack);
        } else if (needHideAnim) {
            // An earlier slide out left the page faded and at `showOffset`, so both are put back.
            // With neither animation nothing has moved it, and its template's place stands.
            canvasGroup->alpha = 1;
            if (rect) rect->SetAnchoredPosition({});
        }
    }
    isActived = true;
}

void VoUIPage::Hide() {
    if (!gameObject) return;
    canvasGroup->interactable = false;
    if (isActived && needHideAnim) {
        // The node stays active during the slide, and `DoHide` waits for its end; the lines below
        // do not wait.
        Slide(0, showOffset, Ease::InBack).OnComplete([this] { DoHide(); });
    } else {
        DoHide();
    }
    isActived = false;
    m_data = {};
    if (uiDate) uiDate->ClearDate();
}

Tween VoUIPage::Slide(float alpha, Vec3 position, Ease ease) {
    // One slide at a time: a new one replaces the old, whose completion must not run any more.
    sequence.Kill();
    return sequence = Sequence::Create(this)
                          .Append(Tween::Fade(canvasGroup, alpha, kSlideSeconds))
                          .Join(Tween::AnchoredMove(rect, position, kSlideSeconds).SetEase(ease));
}

void VoUIPage::DoHide() {
    // Needed when `Hide` comes here directly: the page must not count itself as an open window in
    // `ShowFixedPartsIfNoWindow` below.
    isActived = false;
    gameObject->SetActive(false);
    // A tab that was never shown has no node, and its `Hide` returns at once.
    for (const auto& [tab, panel] : subPanels) panel->Hide();
    for (const Ref<CellBase>& cell : AllCells()) cell->Hide();
    ShowFixedPartsIfNoWindow();
}

void VoUIPage::UIOnDestroy() {
    for (const auto& [tab, panel] : subPanels) panel->UIOnDestroy();
    subPanels.Clear();
    for (const Ref<CellBase>& cell : AllCells()) cell->UIOnDestroy();
    cellMap.Clear();
    // The sequence works on this page and its node, so it ends before the node goes.
    sequence.Kill();
    if (gameObject) gameObject->Destroy();
}

// The first panel bound to an index stays; a second is logged and dropped. The link to the parent
// must be set before the tab is first shown, since `FindPlaceholder` uses it.
void VoUIPage::BindSubPanel(int tabIdx, std::shared_ptr<VoUIPage> panel) {
    if (subPanels.Contains(tabIdx)) {
        Log::Error("已包含该子界面，tabIdx为： {}", tabIdx);
        return;
    }
    panel->parentPage_ = this;
    subPanels[tabIdx] = std::move(panel);
}

void VoUIPage::AddUIEventListener(Ref<MyButton> btn, const Action& cb, bool isAuto, bool isGuide) {
    if (btn) ExtraEngine::Bind(btn, cb, isAuto, isGuide);
}

void VoUIPage::RemoveUIEventListener(Ref<MyButton> btn, const Action& cb) {
    if (btn) ExtraEngine::UnBind(btn, cb);
}

Ref<Node> VoUIPage::Find(std::string_view childName) const {
    return gameObject ? gameObject->Descendant(childName) : nullptr;
}

// Cells are kept per sample and used again, so a list shown a second time clones only the rows it
// lacks. With three cells, index 1 returns the second one, and index 3 clones a fourth.
Ref<CellBase> VoUIPage::GetCell(const ComponentType& cellType, Ref<Node> sample, int index, Ref<Node> parent) {
    if (!sample) return nullptr;
    List<Ref<CellBase>>& cells = cellMap[sample->InstanceId()];
    if (!cells.HasIndex(index)) {
        const Ref<Node> copy = sample->Clone(parent);
        copy->SetName(sample->Name() + ToText(index));
        cells.push_back(copy->Add(cellType).As<CellBase>());
    }
    // One call adds at most one cell, so an index beyond the next free one gets the cell just
    // added, not one at that position.
    const Ref<CellBase> cell = cells.HasIndex(index) ? cells[index] : cells.back();
    cell->SetId(index);
    // A cell used before may have been switched off by `HideAllCellItem`.
    cell->node->SetActive(true);
    return cell;
}

void VoUIPage::HideAllCellItem(Ref<Node> itemSample) {
    if (GetCellItemCount(itemSample) == 0) return;
    for (const Ref<CellBase>& cell : cellMap.At(itemSample->InstanceId())) {
        if (cell) cell->node->SetActive(false);
    }
}

void VoUIPage::RebuildLayout(const Ref<Node>& content) {
    if (content) Layout::Rebuild(*content);
}

int VoUIPage::GetCellItemCount(Ref<Node> itemSample) const {
    const auto cells = itemSample ? cellMap.Find(itemSample->InstanceId()) : nullptr;
    return cells ? cells->Count() : 0;
}

// Gathers the cells of all samples in a list of its own, leaving out references that have become
// null.
List<Ref<CellBase>> VoUIPage::AllCells() const {
    List<Ref<CellBase>> all;
    for (const auto& [sample, cells] : cellMap) {
        std::ranges::copy_if(cells, std::back_inserter(all), [](const auto& cell) { return static_cast<bool>(cell); });
    }
    return all;
}

}  // namespace fm
