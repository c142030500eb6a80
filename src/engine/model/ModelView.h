#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/model/Model.h"
#include "engine/render/Drawable.h"

namespace fm {

class Poser;

/// Shows a model at its node, in the world or in the UI: the one at `src`, or the shapes written inside the element.
/// Its parts are not nodes, and are posed only when it is drawn.
class ModelView : public Drawable {
public:
    static void Describe(Schema& schema);

    /// Multiplies the model's colours.
    Color tint;
    bool castsShadow = true;
    /// The name of a part of a model on or below an ancestor. If set, the node's local pose counts from that part
    /// when it is drawn, which is how a hand holds a tool. The node itself does not move.
    std::string attach;

    const Model& GetModel() const { return model_; }
    void SetModel(Model model) { model_ = std::move(model); }

    void Draw(DrawList& list) override;

private:
    void ReadBody(const Element& element);

    /// Where the model is drawn; nothing while the part that holds it is hidden.
    std::optional<Mat4> Placement();
    Ref<ModelView> FindHolder() const;
    /// The world matrix of a part as it is posed now; nothing while it is hidden.
    std::optional<Mat4> PartMatrix(int part);

    Model model_;
    Ref<ModelView> holder_;
};

}  // namespace fm
