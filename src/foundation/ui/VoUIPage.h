#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/CellBase.h"
#include "foundation/ui/PageData.h"
#include "foundation/ui/PageKinds.h"

namespace fm {

class UIDate;

/// A screen: a plain object that owns one node, built from the template at `uiPath` when it is first shown. Pages go
/// with their world, and the next world makes new ones.
///
/// A page finds its widgets in `Awake`, binds its buttons in `InitEventListener`, and fills the widgets from `_data()`
/// in `Active`. It holds no rules: its buttons raise its feature's events.
class VoUIPage : public Object {
public:
    static constexpr int kNoTab = -1;

    /// Shows the one page of that class, which is made if need be.
    template <class T>
    static void ShowPage(int subPanelIdx = kNoTab) {
        ShowPage<T>(PageData{}, subPanelIdx);
    }
    template <class T>
    static void ShowPage(PageData pageData, int subPanelIdx = kNoTab) {
        const std::string& key = KeyOf<T>();
        std::shared_ptr<VoUIPage> page = Registered(key);
        ShowPage(key, page ? page : std::make_shared<T>(), std::move(pageData), subPanelIdx);
    }
    /// A page already registered under the name is used in place of `pageInstance`.
    static void ShowPage(const std::string& pageName, std::shared_ptr<VoUIPage> pageInstance, PageData pageData,
                         int subPanelIdx = kNoTab);

    template <class T>
    static void ClosePage() {
        CloseRegistered(KeyOf<T>(), "");
    }
    static void ClosePage(const std::string& pageName) { CloseRegistered(pageName, " "); }
    static void ClosePage(Ref<VoUIPage> target);
    /// The step back: closes the newest page and shows the one before it again.
    static void ClosePage();

    /// Null if it has not been shown in this world.
    template <class T>
    static Ref<T> GetPage() {
        return dynamic_cast<T*>(Registered(KeyOf<T>()).get());
    }
    static List<Ref<VoUIPage>> allPages();
    static void ClearAllPage();

    ~VoUIPage() override;

    /// The name of its class.
    std::string name() const { return TypeName(typeid(*this)); }
    bool isActive() const { return gameObject && isActived; }
    /// What it is being shown with; nothing once it has been told to hide.
    const PageData& _data() const { return m_data; }
    virtual std::string ToString() const;

    /// Once, when the node has been built.
    virtual void Awake(Ref<Node> /*go*/) {}
    /// Once, after `Awake`.
    virtual void InitEventListener() {}
    /// Once, after `InitEventListener`.
    virtual void Start() {}
    /// On every show. An override calls this first.
    virtual void Active();
    /// On every show, after `Active`.
    virtual void Refresh() {}
    /// On a fixed page, when another page is shown.
    virtual void HidePartNode() {}
    /// On a fixed page, when the last window has closed.
    virtual void ShowPartNode() {}
    /// From here until it is shown again, the page swallows touches. An override ends its timers, then calls this.
    virtual void Hide();
    virtual void UIOnDestroy();

    void BindSubPanel(int tabIdx, std::shared_ptr<VoUIPage> panel);

    /// Binds a handler once, however often it is called: `AddUIEventListener(backBtn, {this, &ShopPanel::Hide})`.
    static void AddUIEventListener(Ref<MyButton> btn, const Action& cb, bool isAuto = false, bool isGuide = false);
    static void RemoveUIEventListener(Ref<MyButton> btn, const Action& cb);

    /// The key under which it was last shown.
    std::string pageName;
    int id = -1;
    std::unique_ptr<UIDate> uiDate;
    UIType type;
    UIMode mode;
    UICollider collider;
    std::string uiPath;
    OrderedMap<int, std::shared_ptr<VoUIPage>> subPanels;

    // Null until it is first shown.
    Ref<Node> gameObject;
    Ref<RectTransform> rect;
    Ref<AlphaGroup> canvasGroup;

    bool needHideAnim;
    bool needShowAnim;
    /// Where it slides in from and out to.
    Vec3 showOffset{0, 250, 0};

protected:
    VoUIPage(UIType type, UIMode mode, UICollider collider);

    /// The template of a tab's page inside another page.
    struct TabPage {
        std::string path;
    };
    /// A tab's page: a sub-panel that comes and goes with its tab, without sliding, and takes no touches of its own.
    explicit VoUIPage(TabPage tab);

    // Depth first through the page's node.
    Ref<Node> Find(std::string_view childName) const;
    template <class T>
    Ref<T> Find(std::string_view childName) const {
        return gameObject ? gameObject->Descendant<T>(childName) : nullptr;
    }

    /// The active cell of that index, cloned from the sample when it is first asked for. Ask from 0 upwards.
    template <class T>
    Ref<T> GetCellItem(Ref<Node> itemSample, int itemIdx, Ref<Node> parent) {
        return GetCell(ComponentType::Of<T>(), itemSample, itemIdx, parent).template As<T>();
    }
    void HideAllCellItem(Ref<Node> itemSample);
    int GetCellItemCount(Ref<Node> itemSample) const;
    /// A list at once: a cell from the sample for each row, in order and refreshed with it, none left over from a
    /// longer list, and the parent laid out anew.
    template <class T, class Row>
    void ShowCellItems(Ref<Node> itemSample, const List<Row>& rows, Ref<Node> parent) {
        HideAllCellItem(itemSample);
        for (int i = 0; i < rows.Count(); ++i) {
            if (const Ref<T> cell = GetCellItem<T>(itemSample, i, parent)) cell->Refresh(rows[i]);
        }
        RebuildLayout(parent);
    }
    static void RebuildLayout(const Ref<Node>& content);

    bool isActived = false;

private:
    template <class T>
    static const std::string& KeyOf() {
        static const std::string key = TypeName(typeid(T));
        return key;
    }
    static std::shared_ptr<VoUIPage> Registered(const std::string& key);
    static void CloseRegistered(const std::string& key, std::string_view gap);
    static void ShowFixedPartsIfNoWindow();

    void Show(int subPanelIdx);
    void MoveToTop();
    void ShowTab(int subPanelIdx);
    bool Build();
    Ref<Node> FindParentNode(std::string_view templateName) const;
    Ref<Node> FindPlaceholder(std::string_view templateName) const;
    Tween Slide(float alpha, Vec3 position, Ease ease);
    void DoHide();
    bool NeedsBack() const;
    Ref<CellBase> GetCell(const ComponentType& cellType, Ref<Node> sample, int index, Ref<Node> parent);
    List<Ref<CellBase>> AllCells() const;

    /// By the instance id of their sample.
    OrderedMap<std::uint64_t, List<Ref<CellBase>>> cellMap;
    Tween sequence;
    PageData m_data;
    Ref<VoUIPage> parentPage_;
};

}  // namespace fm
