#include "app/AssetChecks.h"

#include <set>

#include <fmt/format.h>

#include "engine/anim/ClipSet.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Markup.h"
#include "engine/audio/Sound.h"
#include "engine/model/Model.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/text/Font.h"
#include "foundation/names/GamePath.h"
#include "screens/main/rebirth/ItemCity.h"
#include "state/config/AllConfigInfo.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/checks/ConfigChecks.h"
#include "state/config/checks/TemplateTextChecks.h"

namespace fm {
namespace {

void LoadMarkup(const std::string& path) {
    const Element top = Markup::Load(path).value();
    if (top.tag == "node" || top.tag == "scene") {
        TemplateBuilder::Build(top).DestroyNow();
    } else if (top.tag == "model") {
        Model::Find(path).RestMeshes();
    } else if (top.tag == "animator") {
        ClipSet::Find(path);
    } else if (top.tag == "clip") {
        AnimationClip::Find(path);
    } else if (top.tag == "icon") {
        Sprite::Find(path);
    } else if (top.tag == "sound") {
        Sound::Find(path);
    } else if (top.tag == "font") {
        Font::Find(path);
    } else {
        top.Fail("this is no kind of asset");
    }
}

void CheckMarkup(AssetReport& report) {
    std::set<std::string> folders;
    for (const std::string& file : Assets::FilesBelow("", ".xml")) {
        const std::size_t slash = file.rfind('/');
        folders.insert(slash == std::string::npos ? "" : file.substr(0, slash));
    }
    // Folder by folder, because a broken library keeps its folder from being listed.
    for (const std::string& folder : folders) {
        report.Check(folder, [&] {
            for (const std::string& path : Markup::PathsIn(folder)) report.Check(path, [&] { LoadMarkup(path); });
        });
    }
}

void CheckPictures(AssetReport& report) {
    constexpr std::string_view kSvg = ".svg";
    for (const std::string& file : Assets::FilesBelow("", kSvg)) {
        report.Check(file, [&] { Sprite::Find(file.substr(0, file.size() - kSvg.size())); });
    }
}

void CheckTables(AssetReport& report) {
    const AllConfigInfo all = AllConfigInfo::Load();
    for (std::string& problem : CheckConfig(all)) report.Add(std::move(problem));
    for (const std::string& path : Markup::Paths()) {
        report.Check(path, [&] { CheckTemplateTexts(Markup::Load(path).value(), all.textConfigs, report); });
    }
}

int CountTagged(const Node& node, std::string_view tag) {
    int count = node.Tag() == tag ? 1 : 0;
    for (const auto& child : node.ChildList()) count += CountTagged(*child, tag);
    return count;
}

/// The places of each level's car park, by kind. Places keep their ids through a level-up only if no level has fewer
/// of a kind than the one before, and a lot without a place of a kind sends every such vehicle away.
void CheckParkingLotModels(AssetReport& report) {
    const AllConfigInfo all = AllConfigInfo::Load();
    const ParkingLotConfig* before = nullptr;
    int cars = 0;
    int bikes = 0;
    for (const ParkingLotConfig& row : all.parkingLotConfigs) {
        if (before && before->id / kParkingLotKeyStride != row.id / kParkingLotKeyStride) before = nullptr;
        const SourceLocation where = all.parkingLotConfigs.Where(row);
        const Template model = Template::Find("Prefabs/ParkingLot/" + row.modelName);
        if (!model) {
            report.Add(where, "there is no car park template Prefabs/ParkingLot/" + row.modelName);
            before = nullptr;
            continue;
        }
        const int carPlaces = CountTagged(model.Prototype(), "Space");
        const int bikePlaces = CountTagged(model.Prototype(), "bikeSpace");
        if (carPlaces == 0 || bikePlaces == 0) report.Add(where, row.modelName + " needs a car place and a bike place");
        if (before && (carPlaces < cars || bikePlaces < bikes)) {
            report.Add(where, row.modelName + " has fewer places of a kind than the level before");
        }
        before = &row;
        cars = carPlaces;
        bikes = bikePlaces;
    }
}

/// Each manager walks its farm as the figure that its row names.
void CheckManagerFigures(AssetReport& report) {
    for (int row = 0; row < ManagerExcel::kRows; ++row) {
        const std::string path = "Prefabs/Manager/" + std::string(ManagerExcel::modelName[row]);
        if (!Template::Find(path)) report.Add({"ManagerExcel", row + 1}, "there is no manager figure " + path);
    }
}

const Node* FindNamed(const Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.ChildList()) {
        if (const Node* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

/// The world map shows world i + 1 in its entry i, so it needs exactly one entry for each world record.
void CheckWorldMapEntries(AssetReport& report) {
    const AllConfigInfo all = AllConfigInfo::Load();
    const Template page = Template::Find(GamePath::RebirthUIPanel);
    const Node* content = page ? FindNamed(page.Prototype(), "worldMapContent") : nullptr;
    if (!content) {
        report.Add(fmt::format("{} has no worldMapContent to hold the worlds", GamePath::RebirthUIPanel));
        return;
    }
    int entries = 0;
    for (const auto& child : content->ChildList()) entries += child->Get<ItemCity>() ? 1 : 0;
    if (entries != all.rebirthConfigs.Count()) {
        report.Add(all.rebirthConfigs.Where(),
                   fmt::format("the world map has {} entries for {} worlds", entries, all.rebirthConfigs.Count()));
    }
}

/// A feature with assets of its own kind, or with rules that span assets, adds its check here.
constexpr void (*kChecks[])(AssetReport&) = {
    CheckMarkup, CheckPictures, CheckTables, CheckParkingLotModels, CheckManagerFigures, CheckWorldMapEntries,
};

}  // namespace

AssetReport CheckAssets() {
    AssetReport report;
    for (const auto check : kChecks) report.Check("the assets", [&] { check(report); });
    return report;
}

}  // namespace fm
