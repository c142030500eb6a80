/*
 * Splits a pass's meshes into merged scenery and loose ones, and draws both layer by layer with
 * variants of one lit shader. PrepareWorld must come before either way of drawing the world, since
 * it fills the shadow map, the batch and the instancer that both read. DrawWorld draws everything,
 * while DrawWorldOverKept takes the opaque scenery from a picture and draws only the rest.
 * DrawOverlay loads the same instancer with its own meshes, so the prepared world has to be drawn
 * before it.
 */
#include "host/render/world/MeshDrawer.h"

#include <string>

#include "engine/core/Strings.h"
#include "host/render/world/MeshShaders.h"

namespace fm {
namespace {

// Opaque meshes go first and fill the depth buffer, so that the blended layers are hidden behind
// them.
constexpr MeshLayer kVisibleLayers[] = {MeshLayer::Opaque, MeshLayer::Water, MeshLayer::Translucent};
/// The ripples repeat after this long.
constexpr double kWaterSeconds = 40;

// Each word becomes a define: "SHADOWED WATER" adds "#define SHADOWED" and "#define WATER", each
// on its own line.
GlProgram MeshProgram(const Gpu& gpu, std::string_view features) {
    std::string defines(kLookOffReach);
    if (gpu.thrifty) defines += "#define THRIFTY\n";
    for (const std::string& feature : Words(features)) defines += "#define " + feature + "\n";
    return {kMeshVertexShader, kMeshFragmentShader, defines};
}

void SetLight(const GlProgram& program, const Light& light) {
    // The shader takes the dot product of this with the normal, so it needs the way to the sun,
    // not the way the light travels.
    program.Set("towardsSun", -glm::normalize(light.sunDirection));
    program.Set("sunLight", light.Sunlight());
    program.Set("skyLight", light.Skylight());
    program.Set("wallLight", light.WallLight());
    program.Set("shadowStrength", light.shadowStrength);
}

void BeginLayer(MeshLayer layer) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    SetEnabled(GL_BLEND, layer != MeshLayer::Opaque);
    // The mask outlasts the layer and also holds back glClear, so whoever draws the translucent
    // layer turns it on again afterwards.
    glDepthMask(layer != MeshLayer::Translucent);
}

}  // namespace

MeshDrawer::MeshDrawer(Gpu& gpu)
    : gpu_(gpu),
      instancer_(gpu),
      shadows_(gpu),
      merged_(MeshProgram(gpu, "SHADOWED")),
      mergedWater_(MeshProgram(gpu, "SHADOWED WATER")),
      instanced_(MeshProgram(gpu, "SHADOWED INSTANCED")),
      instancedWater_(MeshProgram(gpu, "SHADOWED INSTANCED WATER")),
      surveyed_(MeshProgram(gpu, "SHADOWED SURVEY")) {}

void MeshDrawer::PrepareWorld(const DrawPass& pass, const WorldView& view) {
    loose_.clear();
    scenery_.Update(pass.meshes, view.axes, loose_);
    shadows_.Update(view, scenery_, loose_, instancer_);
    // Only after the shadows are drawn, because a mesh out of sight may still cast one into view.
    std::erase_if(loose_, [&](const MeshInstance* instance) {
        return !Overlap(RectAround(instance->mesh->GetBounds(), view.axes.toView * instance->matrix), view.seen);
    });
    batch_.Load(loose_);
    // The shadow pass has loaded this instancer with its casters, so the visible meshes go in
    // after it.
    instancer_.Load(loose_);
}

void MeshDrawer::DrawWorld(const DrawList& list, const WorldView& view) {
    for (const MeshLayer layer : kVisibleLayers) {
        BeginLayer(layer);
        UseForWorld(layer == MeshLayer::Water ? mergedWater_ : merged_, list, view);
        scenery_.Draw(gpu_, layer, {&view.seen, 1});
        DrawLoose(list, view, layer);
    }
    glDepthMask(true);
}

bool MeshDrawer::DrawWorldOverKept(const DrawList& list, const WorldView& view, FrameTarget& target) {
    // The picture's survey is read through a texture of floating-point numbers.
    if (!gpu_.thrifty || target.IsMultisampled() || !gpu_.floatTargets) return false;
    // Loose meshes and their shadows are not part of the key, as they are added to the picture
    // afresh in each frame.
    const KeptScenery::Key key{.worldToClip = view.worldToClip,
                               .size = target.Size(),
                               .light = list.GetLight(),
                               .scenery = scenery_.Version(),
                               .shadows = shadows_.StillVersion()};
    if (!kept_.Use(key)) return false;
    if (kept_.IsStale()) {
        DrawKept(list, view);
    } else {
        scenery_.Keep(view.seen);
    }
    kept_.CopyToMeshes(target);

    // Where the shadows of what moves may fall, the picture is shaded anew.
    const std::vector<Rect> shaded = kept_.Shaded(shadows_.LooseShadows(), shadows_.Size()).Rects();
    kept_.Reshade(gpu_, shaded, shadows_.Texture(false), shadows_.Texture(true), list.GetLight().Sunlight());

    BeginLayer(MeshLayer::Opaque);
    UseForWorld(merged_, list, view);
    DrawLoose(list, view, MeshLayer::Opaque);
    for (const MeshLayer layer : {MeshLayer::Water, MeshLayer::Translucent}) {
        BeginLayer(layer);
        UseForWorld(layer == MeshLayer::Water ? mergedWater_ : merged_, list, view);
        scenery_.Draw(gpu_, layer, {&view.seen, 1});
        DrawLoose(list, view, layer);
    }
    glDepthMask(true);
    KeptScenery::EndMeshes(target);
    return true;
}

void MeshDrawer::DrawKept(const DrawList& list, const WorldView& view) {
    kept_.BeginDrawing(list.GetLight().background, shadows_.WorldToMap(), shadows_.LookOff());
    BeginLayer(MeshLayer::Opaque);
    // Loose shadows are left out, or a moving mesh's shadow would stay in the picture after it had
    // gone.
    UseForWorld(surveyed_, list, view, false);
    scenery_.Draw(gpu_, MeshLayer::Opaque, {&view.seen, 1});
    kept_.EndDrawing(gpu_, shadows_.Texture(false));
}

// The batch is drawn with the program the caller has set, which must be a merged one; afterwards
// an instanced program is in use.
void MeshDrawer::DrawLoose(const DrawList& list, const WorldView& view, MeshLayer layer) {
    batch_.Draw(gpu_, layer);
    UseForWorld(layer == MeshLayer::Water ? instancedWater_ : instanced_, list, view);
    instancer_.Draw(layer);
}

void MeshDrawer::DrawOverlay(std::span<const MeshInstance* const> instances, const Mat4& worldToClip,
                             Quat cameraRotation) {
    Light light = Light::Studio();
    // Turning the light with the camera keeps it falling from the same side of the screen.
    light.sunDirection = cameraRotation * light.sunDirection;
    // The program of the world's figures, which an overlay's meshes share rather than take the memory of a program of
    // their own. No map is bound for them, and with no strength of shadow nothing that it reads there takes light.
    instanced_.Use();
    instanced_.Set("worldToClip", worldToClip);
    SetLight(instanced_, light);
    // This has to follow SetLight, which writes the same uniform. UseForWorld sets it again, so
    // the zero does not reach the world.
    instanced_.Set("shadowStrength", 0.0f);
    glBindTexture(GL_TEXTURE_2D, 0);
    instancer_.Load(instances);
    for (const MeshLayer layer : kVisibleLayers) {
        BeginLayer(layer);
        instancer_.Draw(layer);
    }
    glDepthMask(true);
}

void MeshDrawer::UseForWorld(const GlProgram& program, const DrawList& list, const WorldView& view,
                             bool withLooseShadows) const {
    program.Use();
    program.Set("worldToClip", view.worldToClip);
    // At 50 seconds this is 0.25. The shader multiplies the phase by whole numbers within waves of
    // period 1, so the jump back to 0 does not show.
    program.Set("phase", static_cast<float>(std::fmod(list.Seconds() / kWaterSeconds, 1)));
    SetLight(program, list.GetLight());
    shadows_.Apply(program, withLooseShadows);
}

}  // namespace fm
