/*
 * Checks that the models, pictures and scenes named in the configuration tables exist. CheckArt
 * makes one ArtChecker, which first reads the list of path prefixes to look at, and then passes it
 * through the farm tables and the world tables. Each name ends up in ArtChecker::Expect, which
 * builds the path, leaves out paths that no prefix covers and notes the rest as problems when
 * nothing is found. The problems collect in the shared ConfigChecker.
 */
#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/checks/ConfigChecker.h"
#include "state/config/loading/CsvFile.h"

namespace fm {
namespace {

/// Looks for the art that the tables name, in the folders that "checkedArt.csv" lists.
class ArtChecker {
public:
    // The prefixes must be read before the first check: with an empty list no path is covered, and
    // missing art would go unnoticed.
    explicit ArtChecker(ConfigChecker& check) : check_(check) {
        CsvFile file("tables/checkedArt.csv", {"prefix"});
        while (file.NextRow()) prefixes_.push_back(file.Cell(0));
    }

    void ExpectTemplate(std::string_view folder, std::string_view name, SourceLocation where) {
        Expect("template", folder, name, where, Template::Find);
    }
    void ExpectSprite(std::string_view folder, std::string_view name, SourceLocation where) {
        Expect("picture", folder, name, where, Sprite::Find);
    }
    // There is no folder here, so the prefixes are compared with the scene name itself.
    void ExpectScene(std::string_view name, SourceLocation where) { Expect("scene", "", name, where, Scenes::Exists); }

    // Takes the column as a pointer to a string member, so one loop serves any table, and each
    // problem points at the row that holds the name.
    template <class Row>
    void ExpectTemplates(std::string_view folder, const Table<Row>& table, std::string Row::*name) {
        for (const Row& row : table) ExpectTemplate(folder, row.*name, table.Where(row));
    }
    template <class Row>
    void ExpectTextures(const Table<Row>& table, std::string Row::*name) {
        for (const Row& row : table) ExpectSprite("Textures/", row.*name, table.Where(row));
    }

private:
    // The finder is a template parameter because the finders need not share a return type; the
    // result only has to convert to bool.
    void Expect(std::string_view kind, std::string_view folder, std::string_view name, SourceLocation where,
                auto find) {
        // An empty name is a problem even in a folder that the list leaves out, so columns that
        // may be blank must not be passed here.
        if (!check_.Expect(!name.empty(), where, fmt::format("the name of a {} is empty", kind))) return;
        const std::string path = fmt::format("{}{}", folder, name);
        // This compares plain text: a prefix "Prefabs/Farm" without the closing slash would also
        // cover "Prefabs/Farmer/".
        if (std::ranges::none_of(prefixes_, [&](const std::string& prefix) { return path.starts_with(prefix); }))
            return;
        check_.Expect(static_cast<bool>(find(path)), where, fmt::format("there is no {} \"{}\"", kind, path));
    }

    ConfigChecker& check_;
    List<std::string> prefixes_;
};

void CheckFarmArt(ArtChecker& art, const AllConfigInfo& all) {
    art.ExpectTemplates("Prefabs/Farm/", all.farmPriceGradeConfigs, &FarmPriceGradeConfig::modelName);
    art.ExpectTemplates("Prefabs/Farmer/", all.farmerConfigs, &FarmerConfig::modelName);
    art.ExpectTemplates("Prefabs/Customer/", all.customerConfigs, &CustomerConfig::modelName);
    art.ExpectTemplates("Prefabs/Crop/", all.cropConfigs, &CropConfig::seedlingModel);
    art.ExpectTemplates("Prefabs/Crop/", all.cropConfigs, &CropConfig::matureModel);
    for (const CropConfig& crop : all.cropConfigs) {
        // Only plants must name a seed and an immature model. For other crops these cells may stay
        // blank, which the check for empty names would otherwise report.
        if (crop.cropType != CropType::Plant) continue;
        art.ExpectTemplate("Prefabs/Crop/", crop.seedModel, all.cropConfigs.Where(crop));
        art.ExpectTemplate("Prefabs/Crop/", crop.immatureModel, all.cropConfigs.Where(crop));
    }
    art.ExpectTextures(all.farmConfigs, &FarmBaseConfig::iconName);
    art.ExpectTextures(all.farmPriceGradeConfigs, &FarmPriceGradeConfig::icon);
    art.ExpectTextures(all.cropConfigs, &CropConfig::flyIcon);
    // This table is built into the code and has no file to point at, so the place is made up from
    // its name and a row number counted from 1.
    for (int row = 0; row < ManagerExcel::kRows; ++row) {
        art.ExpectTemplate("Prefabs/Manager/", ManagerExcel::modelName[row], {"ManagerExcel", row + 1});
    }
}

void CheckWorldArt(ArtChecker& art, const AllConfigInfo& all) {
    for (const RebirthConfig& world : all.rebirthConfigs) {
        const SourceLocation where = all.rebirthConfigs.Where(world);
        art.ExpectScene(world.chassisModel, where);
        art.ExpectSprite("UI/Rebirth/", fmt::format("rebirth_info{}", world.worldTrue), where);
        for (int row = 0; row < FarmLittle::kRows; ++row) {
            // WorldIn counts worlds from 0 and the world ids from 1, so WorldIn 0 belongs to world
            // 1. The picture folder goes by worldTrue instead of the id.
            if (FarmLittle::WorldIn[row] + 1 != world.id) continue;
            art.ExpectSprite(fmt::format("UI/Common/{}/", world.worldTrue), FarmLittle::IconName[row], where);
        }
    }
    art.ExpectTemplates("Prefabs/ParkingLot/", all.parkingLotConfigs, &ParkingLotConfig::modelName);
    art.ExpectTemplates("Prefabs/Car/", all.carConfigs, &CarConfig::modelName);
    art.ExpectTemplates("Prefabs/Vending/", all.vendingConfigs, &VendingConfig::vendingModel);
    art.ExpectTemplates("Prefabs/Ship/", all.vipAdConfigs, &VipAdConfig::shipModelName);
    art.ExpectTemplates("Prefabs/VipNpc/", all.vipAdConfigs, &VipAdConfig::npcModelName);
    art.ExpectTextures(all.itemConfigs, &ItemConfig::iconName);
}

}  // namespace

void CheckArt(ConfigChecker& check) {
    ArtChecker art(check);
    CheckFarmArt(art, check.all);
    CheckWorldArt(art, check.all);
}

}  // namespace fm
