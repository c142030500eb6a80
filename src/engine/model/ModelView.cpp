/*
 * Draws a model part by part, working out each pose anew for the frame. `Draw` finds where the
 * model stands, chooses the near or far meshes, then goes through the parts in order, so that each
 * builds on its parent's matrix. A view with `attach` takes its place from a part of another view,
 * which it keeps in `holder_` and looks up again when that part is no longer found. An empty
 * matrix means hidden throughout, and passes on to whatever hangs from it.
 */
#include "engine/model/ModelView.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/model/ModelData.h"
#include "engine/model/Poser.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

/// Where a part is drawn, and whether it or anything that carries it moves.
struct PlacedPart {
    std::optional<Mat4> matrix;
    bool moving = false;
};

PlacedPart PlacePart(const ModelPart& part, const PlacedPart& parent, const Poser* poser) {
    if (!parent.matrix) return {};
    PartPose pose{.active = part.active};
    Mat4 matrix = *parent.matrix * part.rest;
    // The pose is applied inside the rest matrix, and the motion below inside the pose. A part
    // without a name cannot be asked for, so it stays at rest.
    if (poser && !part.name.empty()) {
        poser->PosePart(part.name, pose);
        matrix *= Compose(pose.position, pose.rotation, pose.scale);
    }
    // Tested after the poser has run, since it may show a part that rests hidden or hide one that
    // rests shown.
    if (!pose.active) return {};
    if (part.motion.IsStill()) return {matrix, parent.moving};
    return {matrix * part.motion.At(Time::Elapsed()), true};
}

bool IsFar(const ModelData& model, const DrawList& list) {
    if (list.IsOverlay() || std::isinf(model.FarFrom())) return false;
    // Half the height of the view in world units: 1080 pixels at 50 a unit give 10.8, which is far
    // for a model whose `far` is 10.
    const float cameraSize = Screen::Size().y / 2 / list.PixelsPerUnit(Mat4());
    return cameraSize >= model.FarFrom();
}

/// Leaves room for limbs that swing out.
Bounds Reach(const Bounds& rest) {
    // Half the diagonal on every side: a size of 3 by 4 by 0 has a diagonal of 5 and gains 2.5
    // each way.
    const Vec3 margin(glm::length(rest.Size()) / 2);
    return {rest.min - margin, rest.max + margin};
}

}  // namespace

void ModelView::Describe(Schema& schema) {
    schema.Field("src", &ModelView::model_);
    schema.Field("tint", &ModelView::tint);
    schema.Field("castsShadow", &ModelView::castsShadow);
    schema.Field("attach", &ModelView::attach);
    schema.Body(&ModelView::ReadBody);
}

void ModelView::ReadBody(const Element& element) {
    if (element.children.empty()) return;
    if (element.Has("src")) element.Fail("takes either src or shapes of its own");
    model_ = Model::ReadShapes(element.children);
}

void ModelView::Draw(DrawList& list) {
    if (!model_) return;
    const std::optional<Mat4> placement = Placement();
    if (!placement) return;
    const ModelData& model = model_.Data();
    const std::vector<ModelPart>& parts = model.Parts();
    // Part 0 takes no pose, so a model of that one part needs no poser.
    const Poser* poser = parts.size() > 1 ? node->GetInParents<Poser>().Get() : nullptr;
    const bool isFigure = poser && !std::isinf(model.FarFrom());
    // Only posed models that have a far version are tested as a whole here, before any part is
    // posed.
    if (isFigure && !list.IsVisible(Reach(model.RestBounds()).Transformed(*placement))) return;

    const auto& meshes = model.Meshes(IsFar(model, list));
    const auto add = [&](std::size_t part, const PlacedPart& placed) {
        for (const PartMesh& piece : meshes[part]) {
            list.AddMesh({piece.mesh.get(), *placed.matrix, tint, placed.moving, castsShadow && piece.castsShadow});
        }
    };
    add(0, {placement, isFigure || !attach.empty()});
    if (parts.size() == 1) return;

    std::vector<PlacedPart> placed(parts.size());
    // Part 0 is already added; this entry is what its children inherit. Under a poser they count
    // as moving even if the model has no far version, which part 0 itself does not.
    placed[0] = {placement, poser || !attach.empty()};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        placed[i] = PlacePart(parts[i], placed[parts[i].parent], poser);
        if (placed[i].matrix) add(i, placed[i]);
    }
}

std::optional<Mat4> ModelView::Placement() {
    if (attach.empty()) return node->WorldMatrix();
    const auto holdingPart = [&] { return holder_ && holder_->model_ ? holder_->model_.Data().FindPart(attach) : -1; };
    // The index is looked up each time, because `SetModel` may have given the holder a model with
    // other parts. Without any holder the view falls back to its node's own place.
    if (holdingPart() < 0) holder_ = FindHolder();
    if (!holder_) return node->WorldMatrix();
    const std::optional<Mat4> grip = holder_->PartMatrix(holdingPart());
    if (!grip) return std::nullopt;
    // The node's local pose is taken from the part instead of from the node's parent.
    return *grip * Compose(node->LocalPosition(), node->LocalRotation(), node->LocalScale());
}

Ref<ModelView> ModelView::FindHolder() const {
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        for (const Ref<ModelView>& view : above->GetAllInChildren<ModelView>(true)) {
            // Views that are attached themselves are passed over. That rules out finding this very
            // view, and lets `PartMatrix` start from the holder's own node.
            if (view->attach.empty() && view->model_ && view->model_.Data().FindPart(attach) >= 0) return view;
        }
    }
    return nullptr;
}

std::optional<Mat4> ModelView::PartMatrix(int index) {
    if (index == 0) return node->WorldMatrix();
    const ModelPart& part = model_.Data().Parts()[index];
    // Recurses up the parents until part 0 stands at the node, posing every part on the way as
    // `Draw` does. The index must be a valid one.
    return PlacePart(part, {PartMatrix(part.parent)}, node->GetInParents<Poser>().Get()).matrix;
}

}  // namespace fm
