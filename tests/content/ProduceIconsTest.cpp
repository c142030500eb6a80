/*
 * Checks the produce pictures twice: as table data, where each grade's icon must come from a model
 * that looks different from the farm's other grades, and in a running game, where the first crop
 * seen flying must carry the wheat picture. The first test follows each table row from icon to
 * sprite to model and reduces the model to a Look for comparison.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/model/Model.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/WorldSprite.h"
#include "farm/crops/FlyCropUIView.h"
#include "state/config/loading/CsvFile.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace fm {
namespace {

using ProduceIconsTest = EngineTest;
using ProduceFlightTest = GameTest;

/// What tells one drawing of a model from another at a glance: its colours and how much there is of it.
struct Look {
    // A set, so a colour counts once however many vertices carry it.
    std::set<std::uint32_t> colors;
    int triangles = 0;

    // Both parts must match: the same colours with a different triangle count make a different
    // look.
    bool operator==(const Look&) const = default;
};

// Vertex positions are left out, so a model that is merely moved or turned still counts as the
// same look.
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
    // The cell numbers used below follow the order of this list: 0 is farmId, 1 is grade and 2 is
    // icon.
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
        // Compares before adding, so a grade never meets itself.
        for (const auto& [grade, other] : farm) EXPECT_FALSE(other == look) << "it looks like grade " << grade;
        farm.emplace(std::stoi(grades.Cell(1)), look);
    }
    ASSERT_EQ(farms.size(), 11u);
    // The looks are keyed by grade, so a repeated grade number adds nothing and leaves the farm
    // short of 12.
    for (const auto& [farm, looks] : farms) EXPECT_EQ(looks.size(), 12u) << "farm " << farm;
}

TEST_F(ProduceFlightTest, TheFirstHarvestIsSeenFlyingToItsBuyerAsTheFarmsProduce) {
    Do("ready");
    // At most 4500 frames, so the test fails instead of running forever if no crop flies.
    constexpr int kLongestFrames = 150 * 30;
    Ref<FlyCropUIView> flying;
    for (int frame = 0; frame < kLongestFrames && !flying; ++frame) {
        RunFrames();
        for (const Ref<FlyCropUIView>& view : Node::FindComponents<FlyCropUIView>()) {
            // Looked at after every frame, since a flight is brief and the view counts only while
            // it is shown.
            if (view->isShow) flying = view;
        }
    }
    ASSERT_TRUE(flying) << "no produce was seen in the air";
    ASSERT_TRUE(flying->_cropIcon);
    EXPECT_EQ(flying->_cropIcon->sprite.Path(), "Textures/Produce/wheat_1");
    EXPECT_TRUE(flying->node->IsActiveInHierarchy());
    // The flight must also end in a sale soon after.
    Do("until sales > 0 within 3");
}

}  // namespace
}  // namespace fm
