/*
 * Draws a crowded world offscreen and reports the time of a frame along with counts of draw calls
 * and triangles. One function, DrawFrames, serves three benchmarks: a still camera, the same with
 * a window on top, and a panning camera. Each frame moves the camera, steps the engine and then
 * draws, and the time of the drawing alone is handed to the library by hand.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "app/Session.h"
#include "bench/Measure.h"
#include "engine/assets/Markup.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"
#include "host/render/OffscreenContext.h"
#include "host/render/Renderer.h"

namespace fm {
namespace {

/// A map of the game's size, seen at the widest zoom, with a crowd in view and a window over it.
constexpr std::string_view kBusyWorld = R"xml(<asset>
  <import path="Models/nature"/>
  <import path="Models/buildings"/>
  <node>
    <node name="camera" pos="0 7 -7" rot="45 0 0"><Camera size="2"/></node>
    <node><ModelView>
      <plane size="16 18" cells="32 36" mottle="0.02" color="${grass}" shadow="false"/>
      <pond points="-0.9 2.4, -0.1 2.5, 0 1.9, -0.8 1.8"/>
    </ModelView></node>
    <repeat count="26" as="z"><repeat count="23" as="x">
      <node pos="${x * 0.7 - 7.7} 0 ${z * 0.7 - 8.75}" scale="0.7" rot="0 ${(x + z * 3) * 50} 0"><ModelView>
        <house pos="-0.2 0 0.2"/>
        <barn pos="0.25 0 -0.2" scale="0.8"/>
        <oak pos="0.3 0 0.3" fruit="#EF5B4C"/>
        <oak pos="-0.4 0 -0.1"/>
        <pine pos="-0.3 0 -0.35"/>
        <bush pos="0 0 -0.4" bloom="#FFFFFF"/>
        <flowers pos="0.1 0 0.1"/>
        <flowers pos="-0.1 0 -0.2"/>
        <stall pos="0.1 0 0.45"/>
        <fence pos="-0.5 0 -0.5" length="1"/>
      </ModelView></node>
    </repeat></repeat>
    <repeat count="220">
      <node pos="${rand(-1.1, 1.1)} 0 ${rand(-2.7, 2.7)}" rot="0 ${rand(0, 360)} 0">
        <ModelView src="Models/villager${i % 8}"/>
        <Animator src="Models/personAnimator"/>
      </node>
    </repeat>
    <rect name="canvas"><Canvas/><include path="Samples/LanguageWindow"/></rect>
  </node>
</asset>)xml";

/// The triangles that lie on the screen, whichever way they face.
int CountTrianglesInView(const DrawList& list) {
    // Only the first pass is counted, the one with the world's meshes.
    const DrawPass& world = list.Passes().front();
    const Rect screen{{0, 0}, list.ScreenSize()};
    int count = 0;
    for (const MeshInstance& instance : world.meshes) {
        const Mat4 toScreen = world.worldToScreen * instance.matrix;
        const std::vector<std::uint32_t>& indices = instance.mesh->Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // Three indices make a triangle, and its first corner decides for all of it: a
            // triangle across the screen's edge counts if that corner is inside. The bool adds 0
            // or 1.
            count += screen.Contains(Vec2(TransformPoint(toScreen, instance.mesh->Vertices()[indices[i]].position)));
        }
    }
    return count;
}

/// Times the building and drawing of frames, while the camera moves by `pan` a frame, to and fro.
void DrawFrames(benchmark::State& state, bool window, float pan) {
    constexpr int kWarmUpFrames = 5;
    constexpr int kFramesEachWay = 40;
    Session session;
    // The canvas is part of the markup in every case and is switched on or off here, so the worlds
    // are otherwise built alike.
    Template::Build(Markup::Parse(kBusyWorld))->Child("canvas")->SetActive(window);
    // Made before the renderer, and so destroyed after it.
    const OffscreenContext context;
    Renderer renderer;
    const auto drawFrame = [&] {
        const Ref<Node> camera = Camera::Main()->node;
        // The frame number divided by 40 is even for frames 0 to 39 and odd for 40 to 79, so the
        // camera goes one way and then back. With a pan of 0.05 that is 2 units each way, and with
        // 0 it stays where it is.
        camera->SetPosition(camera->Position() + kRight * (Time::Frame() / kFramesEachWay % 2 ? -pan : pan));
        session.GetEngine().Step(Time::kFrame);
        // The step above is not timed. The library expects seconds, hence the division.
        return bench::MillisecondsOf([&] { renderer.DrawOffscreen(BuildDrawList()); }) / 1000;
    };

    // Costs that arise just in the first frames stay out of the best and worst times.
    for (int i = 0; i < kWarmUpFrames; ++i) drawFrame();
    std::vector<double> seconds;
    for (auto _ : state) state.SetIterationTime(seconds.emplace_back(drawFrame()));
    state.counters["bestMs"] = std::ranges::min(seconds) * 1000;
    state.counters["worstMs"] = std::ranges::max(seconds) * 1000;
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["trianglesSent"] = renderer.Stats().triangles;
    // Builds a list once more, after the timing, for the place where the camera ended.
    state.counters["trianglesInView"] = CountTrianglesInView(BuildDrawList());
}

// Twice kFramesEachWay, so a panning run holds as many frames one way as the other, wherever in
// the cycle it starts.
constexpr int kFrames = 80;

// UseManualTime makes the library take the times that DrawFrames sets, in place of its own clock
// around the loop.
BENCHMARK_CAPTURE(DrawFrames, World, false, 0)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrames, Window, true, 0)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrames, Panning, false, 0.05f)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fm
