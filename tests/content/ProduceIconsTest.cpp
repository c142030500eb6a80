#include <algorithm>
#include <map>
#include <set>

#include "engine/model/Model.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "state/config/loading/CsvFile.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using ProduceIconsTest = EngineTest;

/// What tells one drawing of a model from another at a glance: its colours and how much there is of it.
struct Look {
    std::set<std::uint32_t> colors;
    int triangles = 0;

    bool operator==(const Look&) const = default;
};

Look LookOf(const Model& model) {
    Look look;
    for (const PlacedMesh& placed : model.RestMeshes()) {
        look.triangles += placed.mesh->TriangleCount();
        for (const MeshVertex& vertex : placed.mesh->Vertices()) look.colors.insert(vertex.color);
    }
    return look;
}

TEST_F(ProduceIconsTest, EveryGradeThatTheTablesNameIsDrawnFromAModelAndLooksUnlikeTheFarmsOtherGrades) {
    std::map<std::string, std::map<int, Look>> farms;
    CsvFile grades("tables/farmPriceGrade.csv", {"farmId", "grade", "icon", "id", "level", "curGradeMaxLv", "mutiple",
                                                 "mutipleshow", "shapan", "modelName", "name", "des"});
    while (grades.NextRow()) {
        const std::string& icon = grades.Cell(2);
        SCOPED_TRACE(icon);
        const Sprite sprite = Sprite::Find("Textures/" + icon);
        ASSERT_TRUE(sprite);
        ASSERT_TRUE(sprite.Source()->icon) << "it is not drawn from a model";
        const Model model = Model::Find(sprite.Source()->icon->model);
        ASSERT_TRUE(model);
        const Look look = LookOf(model);
        EXPECT_GT(look.triangles, 0);

        auto& farm = farms[grades.Cell(0)];
        for (const auto& [grade, other] : farm) EXPECT_FALSE(other == look) << "it looks like grade " << grade;
        farm.emplace(std::stoi(grades.Cell(1)), look);
    }
    ASSERT_EQ(farms.size(), 11u);
    for (const auto& [farm, looks] : farms) EXPECT_EQ(looks.size(), 12u) << "farm " << farm;
}

}  // namespace
}  // namespace fm
