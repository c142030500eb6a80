// The registry of pages and the order in which they were shown.

#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {
namespace {

// `m_allPages` shares ownership of the pages; the other list only refers to them. Tabs shown by
// `ShowTab` join that list too, though they are not registered here.
struct Pages : System {
    OrderedMap<std::string, std::shared_ptr<VoUIPage>> m_allPages;
    /// Newest last. A hidden page stays on it; only `ClosePage` takes one off.
    List<Ref<VoUIPage>> m_currentPageNodes;
};

List<Ref<VoUIPage>>& Nodes() {
    return SystemOf<Pages>().m_currentPageNodes;
}

// Returns a separate list, so a page's hook may change the order of shown pages while a caller
// walks the result.
List<Ref<VoUIPage>> ShownNewestFirst(UIType type) {
    List<Ref<VoUIPage>> shown;
    for (const Ref<VoUIPage>& page : std::views::reverse(Nodes())) {
        if (page && page->isActive() && page->type == type) shown.push_back(page);
    }
    return shown;
}

}  // namespace

void VoUIPage::ShowPage(const std::string& pageName, std::shared_ptr<VoUIPage> pageInstance, PageData pageData,
                        int subPanelIdx) {
    if (pageName.empty() || !pageInstance) {
        Log::Error("[UI] show page error with :{} maybe null instance.", pageName);
        return;
    }
    std::shared_ptr<VoUIPage>& registered = SystemOf<Pages>().m_allPages[pageName];
    // The first instance under a name stays; a later one is dropped, but its data is still taken
    // over below.
    if (!registered) registered = std::move(pageInstance);
    registered->m_data = std::move(pageData);
    registered->pageName = pageName;
    registered->Show(subPanelIdx);
}

// The data must be in place already, as `Active` and `Refresh` read it. If `Build` fails, the page
// does not enter the list.
void VoUIPage::Show(int subPanelIdx) {
    if (!gameObject && !Build()) return;
    Active();
    Refresh();
    MoveToTop();
    if (subPanelIdx != kNoTab && subPanels.Contains(subPanelIdx)) ShowTab(subPanelIdx);
}

void VoUIPage::MoveToTop() {
    // Taking the page off first keeps it from being listed twice: showing A in A, B, C gives B, C,
    // A. It also keeps a fixed page from hiding its own parts.
    Nodes().Remove(this);
    const List<Ref<VoUIPage>> fixedBelow = ShownNewestFirst(UIType::Fixed);
    Nodes().emplace_back(this);
    for (const Ref<VoUIPage>& page : fixedBelow) page->HidePartNode();
}

// The chosen tab gets a copy of the parent's data before it is shown. Its `Show` puts it on the
// list after the parent, which `Show` has already moved to the top.
void VoUIPage::ShowTab(int subPanelIdx) {
    subPanels.At(subPanelIdx)->m_data = m_data;
    for (const auto& [tab, panel] : subPanels) {
        if (tab == subPanelIdx) {
            panel->Show(kNoTab);
        } else {
            panel->Hide();
        }
    }
}

// Only active pages of type `Normal` count as windows; an open pop-up does not keep the fixed
// parts hidden.
void VoUIPage::ShowFixedPartsIfNoWindow() {
    if (!ShownNewestFirst(UIType::Normal).empty()) return;
    for (const Ref<VoUIPage>& page : ShownNewestFirst(UIType::Fixed)) page->ShowPartNode();
}

void VoUIPage::CloseRegistered(const std::string& key, std::string_view gap) {
    if (const std::shared_ptr<VoUIPage> page = Registered(key)) return ClosePage(page.get());
    Log::Error("{}{}havnt show yet!", key, gap);
}

void VoUIPage::ClosePage(Ref<VoUIPage> target) {
    if (!target) return;
    const bool isShown = target->isActive();
    const bool isNewest = !Nodes().empty() && Nodes().back() == target;
    // A shown page that is neither newest nor `NeedsBack` is hidden but stays listed. With A, B
    // shown, closing A leaves A, B if its mode is `DoNothing`, and just B if it is a `HideOther`
    // window.
    if (!isShown || isNewest || target->NeedsBack()) Nodes().Remove(target);
    if (isShown) target->Hide();
}

void VoUIPage::ClosePage() {
    // With fewer than two pages there is nothing to go back to, so the last one stays.
    if (Nodes().Count() < 2) return;
    const Ref<VoUIPage> closing = Nodes().back();
    Nodes().pop_back();
    // It keeps its view data: showing it with none would leave it nothing to fill its widgets from.
    Nodes().back()->Show(kNoTab);
    // Hidden after the earlier page is up. If that is a window, `ShowFixedPartsIfNoWindow` finds
    // it and leaves the fixed parts hidden.
    closing->Hide();
}

bool VoUIPage::NeedsBack() const {
    return (type == UIType::Normal || type == UIType::SubPanel) &&
           (mode == UIMode::HideOther || mode == UIMode::NeedBack);
}

std::shared_ptr<VoUIPage> VoUIPage::Registered(const std::string& key) {
    const auto page = SystemOf<Pages>().m_allPages.Find(key);
    return page ? *page : nullptr;
}

List<Ref<VoUIPage>> VoUIPage::allPages() {
    List<Ref<VoUIPage>> pages;
    for (const auto& [key, page] : SystemOf<Pages>().m_allPages) pages.emplace_back(page.get());
    return pages;
}

// Only lets go of the pages. `UIOnDestroy` has to be called on them beforehand, while `allPages`
// can still list them.
void VoUIPage::ClearAllPage() {
    Nodes().clear();
    SystemOf<Pages>().m_allPages.Clear();
}

}  // namespace fm
