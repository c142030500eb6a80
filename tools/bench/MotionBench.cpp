/*
 * Times engine steps and navigation mesh builds on scenes that are put together in code: walkers
 * among obstacles, a farm that comes and goes, tweens and trigger colliders. The navigation
 * benchmarks share BuildWorld for the ground and its obstacles, and BuildCrowd for the walkers.
 * The order counts: a Session comes first, then the world, then the crowd, because the crowd's
 * starting points are found by asking the navigation mesh. Setup stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include "app/Session.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Markup.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace fm {
namespace {

constexpr Vec3 kGround{13, 0, 18};
constexpr int kCrowd = 400;

/// The game's own people, each of the eight in turn, as the customers walk.
constexpr std::string_view kFigure = R"(<node name="figure">
    <ModelView src="Models/villager${model}"/>
    <Animator src="Models/personAnimator"/>
    <NavAgent speed="0.16" turnRate="400"/>
</node>)";
constexpr int kModels = 8;

// Spreads points around the origin, so the 13 by 18 ground gives x from -6.5 to 6.5 and z from -9
// to 9. The x is drawn in a statement of its own because C++ leaves the order of a call's
// arguments open, and a swap would change the points that a given random sequence yields.
Vec3 AnyPoint(Vec3 area) {
    const float x = Random::Game().Range(-0.5f, 0.5f);
    return area * Vec3(x, 0, Random::Game().Range(-0.5f, 0.5f));
}

/// Buildings and fences, scattered over an area.
Ref<Node> BuildObstacles(Vec3 area, int count) {
    const Ref<Node> group = Node::Create("obstacles");
    for (int i = 0; i < count; ++i) {
        const Ref<NavSource> source = Node::Create("obstacle", group)->Add<NavSource>();
        source->node->SetPosition(AnyPoint(area));
        source->node->SetEuler({0, i * 15.0f, 0});
        // Odd ones are cubes, even ones long thin slabs. With 15 degrees more for each, the
        // directions repeat after 24.
        source->size = i % 2 ? Vec3(0.3f) : Vec3(0.6f, 0.1f, 0.01f);
        source->blocks = true;
    }
    return group;
}

void BuildWorld() {
    Node::Create("ground")->Add<NavSource>()->size = kGround;
    BuildObstacles(kGround, 200);
}

/// Points in the open that can all be walked between.
std::vector<Vec3> OpenPoints(std::size_t count) {
    const Vec3 corner = kGround / 2.0f;
    std::vector<Vec3> points;
    while (points.size() < count) {
        const Vec3 point = AnyPoint(kGround);
        // Each point is tested both ways against one corner of the ground, so any two accepted
        // points are joined by a way through that corner. Rejected points are drawn again until
        // there are enough, so the corner itself must be reachable.
        if (NavMesh::CanWalk(corner, point) && NavMesh::CanWalk(point, corner)) points.push_back(point);
    }
    return points;
}

std::vector<Ref<NavAgent>> BuildCrowd() {
    std::vector<Element> figures;
    figures.reserve(kModels);
    for (int model = 0; model < kModels; ++model) {
        // The model number goes into the text before parsing. Eight parsed figures then serve all
        // 400 people, and the markup isn't parsed for each of them.
        figures.push_back(Markup::Parse(ReplaceAll(std::string(kFigure), "${model}", std::to_string(model))));
    }
    const Ref<Node> parent = Node::Create("crowd");
    // One point more than there are walkers: walker i starts at point i and heads for point i + 1,
    // so the last one, 399, needs point 400.
    const std::vector<Vec3> points = OpenPoints(kCrowd + 1);
    std::vector<Ref<NavAgent>> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        const Ref<Node> node = Template::Build(figures[i % kModels], parent);
        node->SetPosition(points[i]);
        node->Get<Animator>()->SetBool("walk", true);
        crowd.push_back(node->Get<NavAgent>());
        crowd.back()->SetDestination(points[i + 1]);
    }
    return crowd;
}

/// Everything but drawing that 400 walking people cost, with the search for a new way across the world whenever one
/// arrives.
void NavFrameOf400Walkers(benchmark::State& state) {
    // With 400 walkers, each one is looked at every 20 frames.
    constexpr std::size_t kAskedEachFrame = 20;
    Session session;
    BuildWorld();
    const auto crowd = BuildCrowd();
    session.GetEngine().Step(Time::kFrame);
    const std::vector<Vec3> goals = OpenPoints(1009);
    std::size_t next = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kAskedEachFrame; ++i) {
            NavAgent& agent = *crowd[next++ % crowd.size()];
            // 1009 and 400 have no common factor, so a walker is offered different goals on its
            // turns: walker 0 gets goal 1, then 401, 801 and 192.
            if (agent.RemainingDistance() < 0.25f) agent.SetDestination(goals[next % goals.size()]);
        }
        session.GetEngine().Step(Time::kFrame);
    }
}
BENCHMARK(NavFrameOf400Walkers)->Unit(benchmark::kMillisecond);

void NavFirstBuild(benchmark::State& state) {
    Session session;
    BuildWorld();
    NavSettings settings;
    for (auto _ : state) {
        // Other limits make another mesh.
        settings.size.x += 1;
        NavMesh::Rebuild(settings);
        benchmark::DoNotOptimize(NavMesh::CanWalk({}, {}));
    }
}
// The wall clock also counts work and waiting outside this thread, which the default CPU time
// leaves out.
BENCHMARK(NavFirstBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The farm lies on the corner of four tiles, which is the worst place.
void MeasureRebuildOfAFarm(benchmark::State& state, bool withCrowd) {
    Session session;
    BuildWorld();
    const Ref<Node> farm = BuildObstacles({2, 0, 2}, 12);
    if (withCrowd) BuildCrowd();
    const auto rebuild = [&] {
        // Switches the farm off and on in turn, so the obstacles differ at each rebuild and both
        // directions are timed equally.
        farm->SetActive(!farm->IsActive());
        NavMesh::Rebuild();
        benchmark::DoNotOptimize(NavMesh::CanWalk({}, {}));
        session.GetEngine().Step(Time::kFrame);
    };
    // One untimed round, so that the loop starts with a mesh that was already built once.
    rebuild();
    for (auto _ : state) rebuild();
}

void NavRebuildOfAFarm(benchmark::State& state) {
    MeasureRebuildOfAFarm(state, false);
}
BENCHMARK(NavRebuildOfAFarm)->Unit(benchmark::kMillisecond)->UseRealTime();

void NavRebuildOfAFarmUnder400Walkers(benchmark::State& state) {
    MeasureRebuildOfAFarm(state, true);
}
BENCHMARK(NavRebuildOfAFarmUnder400Walkers)->Unit(benchmark::kMillisecond)->UseRealTime();

void TweenFrameOf200(benchmark::State& state) {
    Session session;
    for (int i = 0; i < 200; ++i) Tween::ScaleY(Node::Create("hen"), 1.2f, 0.15f).SetYoyo();
    for (auto _ : state) session.GetEngine().Step(Time::kFrame);
}
BENCHMARK(TweenFrameOf200)->Unit(benchmark::kMillisecond);

void TriggerFrameOf11Among100Colliders(benchmark::State& state) {
    Session session;
    for (int i = 0; i < 100; ++i) {
        const Ref<BoxCollider> collider = Node::Create("box")->Add<BoxCollider>();
        collider->node->SetPosition(AnyPoint(kGround));
        // Boxes 0 to 10 are the triggers, and the other 89 are plain colliders for them to meet.
        collider->isTrigger = i < 11;
        collider->onTriggerStay.Add(collider, [](Ref<BoxCollider>) {});
    }
    for (auto _ : state) session.GetEngine().Step(Time::kFrame);
}
BENCHMARK(TriggerFrameOf11Among100Colliders)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fm
