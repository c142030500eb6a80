/*
 * Makes the engine's own component types known to the scene system, whatever game runs on it. The
 * Engine constructor calls it before the scene graph exists, and the game adds its types to the
 * same register later.
 */
#include "engine/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/model/ModelView.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/Wanderer.h"
#include "engine/particles/Particles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Pool.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/HollowMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/ScaleFitter.h"

namespace fm {

// Runs again for each engine made in the process. Only components belong here: assets such as
// Sound, Sprite, Model and Font are looked up through their own Find, and systems such as
// SceneGraph are installed in the engine instead.
void RegisterEngineComponents() {
    ComponentType::Register<Pool>();

    ComponentType::Register<SoundSource>();
    ComponentType::Register<SoundListener>();

    ComponentType::Register<Camera>();
    ComponentType::Register<Lighting>();
    ComponentType::Register<WorldSprite>();

    ComponentType::Register<BoxCollider>();
    ComponentType::Register<NavSource>();
    ComponentType::Register<NavAgent>();
    ComponentType::Register<ModelView>();
    // This is the component. A markup file whose top tag is animator is an asset and is looked up
    // as a ClipSet, so the two are found by different routes.
    ComponentType::Register<Animator>();
    ComponentType::Register<ClipPlayer>();
    ComponentType::Register<Particles>();
    ComponentType::Register<Wanderer>();

    ComponentType::Register<RectTransform>();
    ComponentType::Register<Canvas>();
    ComponentType::Register<Image>();
    ComponentType::Register<HitArea>();
    ComponentType::Register<HollowMask>();
    ComponentType::Register<AlphaGroup>();
    // The type from the ui folder, not the animation asset: a markup file whose top tag is clip is
    // looked up as an AnimationClip.
    ComponentType::Register<Clip>();
    ComponentType::Register<Button>();
    ComponentType::Register<Toggle>();
    ComponentType::Register<Dropdown>();
    ComponentType::Register<Slider>();
    ComponentType::Register<ScrollView>();
    ComponentType::Register<PointerTrigger>();
    // RowLayout, ColumnLayout and LayoutItem have no include of their own name; LineLayout.h is
    // included without a type called LineLayout being registered.
    ComponentType::Register<RowLayout>();
    ComponentType::Register<ColumnLayout>();
    ComponentType::Register<GridLayout>();
    ComponentType::Register<LayoutItem>();
    ComponentType::Register<ContentFitter>();
    ComponentType::Register<ScaleFitter>();

    // The game later registers MyText and ILocalText as further types, so this one stays available
    // under its own name.
    ComponentType::Register<Text>();
    ComponentType::Register<InputField>();
}

}  // namespace fm
