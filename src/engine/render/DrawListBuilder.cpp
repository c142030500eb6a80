/*
 * Builds the list in one walk of the scene for each camera. Build sets what the whole frame
 * shares, then fills one pass per camera; Visit goes down the tree, and DrawNode calls the
 * drawables of a node. Drawables read and change the list's current pass and scope during the
 * walk, so both must be set before the first of them is called.
 */
#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"

namespace fm {

/// Walks the scene once for each camera. It keeps the list between frames for the sake of its memory.
class DrawListBuilder : public System {
public:
    const DrawList& Build() {
        const List<Ref<Camera>> cameras = Camera::All();
        list_.light_ = Lighting::Current();
        list_.screenSize_ = Screen::Size();
        list_.seconds_ = Time::Elapsed();
        list_.passes_.resize(cameras.size());
        list_.current_ = 0;
        for (const Ref<Camera>& camera : cameras) {
            BuildPass(*camera, list_.passes_[list_.current_]);
            // After the last camera this is past the end, so questions about the drawing camera
            // hold only during the walk.
            ++list_.current_;
        }
        return list_;
    }

private:
    void BuildPass(const Camera& camera, DrawPass& pass) {
        pass.overlay = camera.overlay;
        pass.worldToScreen = camera.WorldToScreenMatrix();
        pass.cameraRotation = camera.node->Rotation();
        pass.pixelsPerUnit = camera.PixelsPerUnit();
        pass.quads.clear();
        pass.meshes.clear();
        pass.overlayMeshes.clear();
        list_.scope_ = {.clip = {{0, 0}, list_.screenSize_}};

        for (const auto& top : Node::SceneRoot().ChildList()) Visit(*top, camera, false);
        // Stable, so quads of equal order stay in scene order. An overlay is not sorted, because
        // quadsBefore counts on the order of adding.
        if (!pass.overlay) std::ranges::stable_sort(pass.quads, {}, &ScreenQuad::order);
    }

    void Visit(const Node& node, const Camera& camera, bool inUi) {
        if (!node.IsActive()) return;
        inUi = inUi || node.Layer() == kUiLayer;
        if (inUi && !camera.overlay) return;

        // Restored at the end, so what a node sets reaches its children but not its siblings.
        const DrawList::Scope outer = list_.scope_;
        if (camera.Sees(inUi ? kUiLayer : node.Layer())) DrawNode(node);
        if (list_.scope_.alpha > 0 && !list_.scope_.clip.IsEmpty()) {
            for (const auto& child : node.ChildList()) Visit(*child, camera, inUi);
        }
        list_.scope_ = outer;
    }

    void DrawNode(const Node& node) {
        drawables_.clear();
        for (const auto& component : node.ComponentList()) {
            if (!component->IsRunning()) continue;
            if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawables_.push_back(drawable);
        }
        if (drawables_.empty()) return;
        Contain([&] { return node.Path(); },
                [&] {
                    // All prepare before one draws, so alpha or a clip from one component holds
                    // for the others whatever their order.
                    for (Drawable* drawable : drawables_) drawable->PrepareDraw(list_);
                    for (Drawable* drawable : drawables_) drawable->Draw(list_);
                });
    }

    DrawList list_;
    std::vector<Drawable*> drawables_;
};

const DrawList& BuildDrawList() {
    return SystemOf<DrawListBuilder>().Build();
}

}  // namespace fm
