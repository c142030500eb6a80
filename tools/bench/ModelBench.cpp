/*
 * Builds a crowd of 400 animated villagers from markup and times two parts of its frame: the
 * engine's step, and the building of the draw list. Both benchmarks make a Session first and then
 * let StartCrowd set the figures walking, before their timed loops begin.
 */
#include <benchmark/benchmark.h>

#include "app/Session.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Markup.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace fm {
namespace {

constexpr std::string_view kCrowd = R"(<node>
    <node rot="45 135 0"><Camera size="2"/></node>
    <repeat count="400">
        <node pos="${rand(-0.7, 0.7)} 0 ${rand(-0.7, 0.7)}">
            <ModelView src="Models/villager${i % 8}"/>
            <Animator src="Models/personAnimator"/>
        </node>
    </repeat>
</node>)";

void StartCrowd(Session& session) {
    const Ref<Node> crowd = Template::Build(Markup::Parse(kCrowd));
    for (const Ref<Animator>& animator : crowd->GetAllInChildren<Animator>()) animator->SetBool("walk", true);
    // The crowd's first frame runs here, outside the timed loops.
    session.GetEngine().Step(Time::kFrame);
}

void AnimationFrameOf400People(benchmark::State& state) {
    Session session;
    StartCrowd(session);
    for (auto _ : state) session.GetEngine().Step(Time::kFrame);
}
BENCHMARK(AnimationFrameOf400People)->Unit(benchmark::kMillisecond);

/// What a drawn frame adds, before the renderer, with all of them on screen.
void Posing400People(benchmark::State& state) {
    Session session;
    StartCrowd(session);
    // No step runs between these calls, so the game's time stands still and just the building of
    // the list is timed.
    for (auto _ : state) benchmark::DoNotOptimize(&BuildDrawList());
}
BENCHMARK(Posing400People)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fm
