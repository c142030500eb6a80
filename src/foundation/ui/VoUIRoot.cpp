/*
 * Sets up the node tree in which pages are placed: a root with a canvas, a camera and one layer
 * each for windows, fixed pages and pop-ups. The first call to `Instance` builds it, and
 * `OnDestroy` takes down the registered pages along with it, after which another call would build
 * a new one.
 */
#include "foundation/ui/VoUIRoot.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/util/GOUtil.h"

namespace fm {
namespace {

constexpr Vec2 kReferenceSize{1080, 1920};
constexpr float kMatchHeightFrom = 0.625f;
constexpr Vec3 kCameraPosition{0, 0, -3000};

// A node that already bears the name is taken over, not doubled.
Ref<Node> Adopt(std::string_view name, Ref<Node> parent) {
    const Ref<Node> node = GOUtil::FindOrCreate(name);
    node->SetLayer(kUiLayer);
    if (parent) node->SetParent(parent, false);
    return node;
}

Ref<Node> MakeLayer(std::string_view name, Ref<Node> root) {
    const Ref<Node> layer = Adopt(name, root);
    // Each layer goes last in turn, so the order of the calls in `InitRoot` sets the order of the
    // layers, even for nodes found in another order.
    layer->MoveToLastSibling();
    layer->GetOrAdd<RectTransform>()->Fill();
    layer->SetLocalScale(1);
    return layer;
}

Ref<Camera> MakeCamera(Ref<Node> root) {
    const Ref<Node> node = Adopt("UICamera", root);
    node->SetLocalPosition(kCameraPosition);
    const Ref<Camera> camera = node->GetOrAdd<Camera>();
    camera->overlay = true;
    camera->depth = 1;
    camera->size = Canvas::kWorldHeight / 2;
    return camera;
}

}  // namespace

VoUIRoot& VoUIRoot::Instance() {
    if (!m_Instance) InitRoot();
    return *m_Instance;
}

void VoUIRoot::InitRoot() {
    const Ref<Node> root = Adopt("UIRoot", nullptr);
    // Set before the rest is built, so a call to `Instance` on the way would not start over.
    m_Instance = root->GetOrAdd<VoUIRoot>();
    VoUIRoot& self = *m_Instance;
    self.root = root;
    self.rootRect = root->GetOrAdd<RectTransform>();
    self.uiCamera = MakeCamera(root);

    graphicRaycaster = root->GetOrAdd<Canvas>();
    graphicRaycaster->referenceSize = kReferenceSize;
    graphicRaycaster->matchHeightFrom = kMatchHeightFrom;

    self.normalRoot = MakeLayer("NormalRoot", root);
    self.fixedRoot = MakeLayer("FixedRoot", root);
    self.popupRoot = MakeLayer("PopupRoot", root);
}

void VoUIRoot::OnDestroy() {
    // Pages clean up while still registered, since clearing the registry may free them.
    for (const Ref<VoUIPage>& page : VoUIPage::allPages()) page->UIOnDestroy();
    VoUIPage::ClearAllPage();
    // Only now, so that a page which asks for the root on its way out does not build another.
    m_Instance = nullptr;
}

}  // namespace fm
