/*
 * Times the interface on a list of 500 buttons: a frame without changes, a frame in which a row
 * comes or goes, and a search for what lies under a point. BuildBusyScreen works on the current
 * engine, so each benchmark makes its Session first.
 */
#include <benchmark/benchmark.h>

#include "app/Session.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LineLayout.h"

namespace fm {
namespace {

/// A scrolling list of 50 rows with 10 buttons each. Gives the list's content.
Ref<Node> BuildBusyScreen() {
    const Ref<RectTransform> view = RectTransform::Create("view", Node::Create("canvas")->Add<Canvas>()->node);
    view->Fill();
    const Ref<RectTransform> content = RectTransform::Create("content", view->node);
    view->node->Add<ScrollView>()->content = content;
    // Content and rows both fit themselves to what they hold, so a change in one row can reach the
    // whole list.
    content->node->Add<ColumnLayout>()->fit = Fit::Both;
    for (int y = 0; y < 50; ++y) {
        const Ref<Node> row = RectTransform::Create("row", content->node)->node;
        row->Add<RowLayout>()->fit = Fit::Both;
        for (int x = 0; x < 10; ++x) RectTransform::Create("button", row)->node->Add<Image>()->node->Add<Button>();
    }
    // The first frame of all the new elements runs here and stays out of the timings.
    Engine::Current().Step(Time::kFrame);
    return content->node;
}

void UiIdleFrame(benchmark::State& state) {
    Session session;
    BuildBusyScreen();
    for (auto _ : state) session.GetEngine().Step(Time::kFrame);
}
BENCHMARK(UiIdleFrame)->Unit(benchmark::kMillisecond);

void UiFrameThatHidesARow(benchmark::State& state) {
    Session session;
    const Ref<Node> row = BuildBusyScreen()->Child(0);
    for (auto _ : state) {
        // Hides the row in one frame and shows it in the next, so the result is the mean of both.
        row->SetActive(!row->IsActive());
        session.GetEngine().Step(Time::kFrame);
    }
}
BENCHMARK(UiFrameThatHidesARow)->Unit(benchmark::kMillisecond);

void UiHitTestThatMisses(benchmark::State& state) {
    Session session;
    BuildBusyScreen();
    // The point lies outside the screen, so no hit can end the search early.
    for (auto _ : state) benchmark::DoNotOptimize(Pointers::UiAt({-1, -1}));
}
BENCHMARK(UiHitTestThatMisses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fm
