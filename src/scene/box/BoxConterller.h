#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Sequence.h"

namespace fm {

/// The treasure box that stands on the map: a wood, copper or gold one, its floating panel, and its opening. A tap on
/// a wood or copper box opens it; the gold one is opened through the lucky wheel. `ObjMgr` decides when a box comes
/// and what it pays.
class BoxConterller : public Component {
public:
    static constexpr int kWood = 0;
    static constexpr int kCopper = 1;
    static constexpr int kGold = 2;

    static void Describe(Schema& schema);

    /// The base and the lid; the lid swings open.
    Ref<Node> render0;
    Ref<Node> render1;
    /// The look of the base and of the lid for each kind of box, in kind order. Only the kind out shows.
    List<Ref<Node>> mesh0;
    List<Ref<Node>> mesh1;
    /// Child 0 is where the box stands.
    Ref<Node> boxPos;
    /// The burst of light when the box opens.
    Ref<Node> effectOpen;
    /// A box is out.
    bool isBox = false;
    /// The kind out; 0 when none.
    int boxType = 0;
    /// The floating panel over the box, made on first use and kept.
    Template boxWarning;
    Ref<Node> ui;
    /// Hides the box once it has opened.
    Sequence boxTween;
    /// The panel's offset over the box, in canvas units.
    Vec3 add{0, 150, 0};

    /// Opens a wood or copper box; the gold box waits for the wheel. Nothing without a box.
    void OpenBox();
    /// Puts a box of that kind out; logs and does nothing when one is out already.
    void ShowBox(int type);
    /// The box opens and goes.
    void Hidden();
    /// The box goes without opening.
    void HiddenCurrent();
    /// Makes the floating panel if it is not there yet.
    void InitUI();

private:
    void OnLateUpdate() override;
    void ShowKind(int type);
    void PlayOpening();
};

}  // namespace fm
