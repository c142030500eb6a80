#include <optional>
#include <string>

#include <fmt/core.h>

#include "drive/CommandCall.h"
#include "drive/Driver.h"
#include "drive/Probe.h"
#include "drive/Stage.h"
#include "screens/farm/management/FarmManagementEvent.h"

namespace fm {
namespace {

void Tutorial(Call& call) {
    call.arguments.End();
    call.driver.LetTutorialRun();
}

void WithDeveloperTools(Call& call) {
    call.arguments.End();
    call.driver.BringDeveloperTools();
}

void SideTutorials(Call& call) {
    call.arguments.End();
    call.driver.LetSideTutorialsRun();
}

void Grant(Call& call) {
    const auto balance = static_cast<Probe::Balance>(call.arguments.Choice("coins gems"));
    const double amount = call.Last(call.arguments.Number("an amount"));
    call.driver.Settle();
    Probe::Grant(balance, amount);
}

/// Two numbers written "A,B", such as a point `form` "X,Y" on the screen.
Vec2 ParsePoint(const std::string& text, std::string_view form) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) throw CommandError(fmt::format("\"{}\" is no point {}", text, form));
    return Vec2(std::stof(text.substr(0, comma)), std::stof(text.substr(comma + 1)));
}

void Fly(Call& call) {
    const auto balance = static_cast<Probe::Balance>(call.arguments.Choice("coins gems"));
    const double amount = call.arguments.Number("an amount");
    std::optional<Vec2> from;
    if (!call.arguments.IsEmpty()) {
        from = ParsePoint(call.Last(call.arguments.Word("a point X,Y")), "X,Y");
    } else {
        call.arguments.End();
    }
    call.driver.Settle();
    Probe::Fly(balance, amount, from);
}

void LoadWorld(Call& call) {
    const int world = call.Last(call.arguments.Count("a world"));
    call.driver.Settle();
    Probe::LoadWorld(world);
}

/// A command without arguments that calls up something of the game once the frame has settled.
template <void (*callUp)()>
void CallUp(Call& call) {
    call.arguments.End();
    call.driver.Settle();
    callUp();
}

void FarmPage(Call& call) {
    const int farmId = call.Last(call.arguments.Count("a farm's id"));
    call.driver.Settle();
    Probe::ShowFarmPage(farmId);
}

void Look(Call& call) {
    const Vec2 point = ParsePoint(call.Last(call.arguments.Word("a point X,Z on the ground")), "X,Z");
    call.driver.Settle();
    Probe::LookAt(point);
}

void Scene(Call& call) {
    call.driver.LoadScene(call.arguments.Phrase("a scene's name"));
}

void Show(Call& call) {
    Stage::Show(call.driver, call.arguments.Phrase("the path of an asset"));
}

void Sheet(Call& call) {
    const std::string folder = call.arguments.Word("a folder of assets");
    const int page = call.arguments.IsEmpty() ? 1 : call.Last(call.arguments.Count("a page"));
    call.answer["pages"] = Stage::ShowSheet(call.driver, folder, page);
}

void Sheets(Call& call) {
    call.answer["files"] = Stage::ShootSheets(call.driver, call.arguments.Phrase("a folder for the pictures"));
}

void MoveCamera(Call& call) {
    call.driver.Settle();
    do {
        Stage::MoveCamera(call.arguments);
    } while (!call.arguments.IsEmpty());
}

/// Opens the older farm management page on a tab, as its event does: nothing in the game opens it.
void Management(Call& call) {
    const int tab = call.Last(call.arguments.Choice("build finance ad")) + 1;
    call.driver.Settle();
    FarmManagementEvent::showFarmManagementPanel.Raise(static_cast<FarmManagementPanelTab>(tab));
}

constexpr Command kStageCommands[] = {
    // Assets on their own.
    {"show", Show},
    {"sheet", Sheet},
    {"sheets", Sheets},
    {"camera", MoveCamera},
    {"scene", Scene},
    // A game set up: balances, the world, the view, and what a test lets run.
    {"grant", Grant},
    {"fly", Fly},
    {"world", LoadWorld},
    {"look", Look},
    {"tutorial", Tutorial},
    {"dev", WithDeveloperTools},
    {"sidetutorials", SideTutorials},
    // Pages and offers called up for a picture.
    {"vip", CallUp<Probe::StartVipVisit>},
    {"busy", CallUp<Probe::ShowEveryOffer>},
    {"season", CallUp<Probe::StartSeasonalOffer>},
    {"farmpage", FarmPage},
    {"management", Management},
};

}  // namespace

std::span<const Command> StageCommands() {
    return kStageCommands;
}

}  // namespace fm
