/*
 * Checks that shape markup becomes correct meshes and that model views draw them in the right
 * place and detail. Parse turns shape text into a model whose rest meshes are measured for volume,
 * bounds, triangles and normals. The tests with nodes and a camera go on to the draw list, where
 * posed parts, held models and the level of detail take effect.
 */
#include "engine/assets/Markup.h"
#include "engine/model/Model.h"
#include "engine/model/ModelView.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class ModelTest : public EngineTest {
protected:
    static Model Parse(const std::string& shapes) {
        return Model::Read(Markup::Parse("<model>" + shapes + "</model>"));
    }
    // Builds the draw list anew on each call, so a changed camera or model shows without running a
    // frame. It reads the first pass, so a camera must exist.
    static const std::vector<MeshInstance>& Drawn() { return BuildDrawList().Passes().front().meshes; }
};

/// Only a closed surface whose faces all look outwards gives its true volume, wherever it stands.
float Volume(const Model& model) {
    float volume = 0;
    for (const auto& [mesh, matrix] : model.RestMeshes()) {
        // The shift moves the model off the origin. Without it a missing face in a plane through
        // the origin would add nothing and go unnoticed: the 2 by 4 bottom of the first box lies
        // at y = 0, but shifted to y = 2 its absence changes the sum by 8 * 2 / 3.
        const auto corner = [&, &mesh = mesh, &matrix = matrix](int i) {
            return TransformPoint(matrix, mesh->Vertices()[mesh->Indices()[i]].position) + Vec3(1, 2, 3);
        };
        // Adds the signed volume of the tetrahedron between the origin and each triangle. Faces
        // turned away from the origin count as positive and the others as negative, so what lies
        // outside the model cancels out.
        for (int i = 0; i < mesh->TriangleCount() * 3; i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

int Triangles(const std::vector<MeshInstance>& instances) {
    int count = 0;
    for (const MeshInstance& instance : instances) count += instance.mesh->TriangleCount();
    return count;
}

TEST_F(ModelTest, ShapesAreClosedFaceOutwardsAndStandWhereTheyShould) {
    // Volumes follow from geometry: the L-shaped extrusion has an area of 4 and a depth of 2,
    // giving 8, and two copies mirrored make four unit boxes. Flat facets lie inside a round
    // shape, so the sphere is given 8.35 instead of the ideal 8.38. Boxes stand on y = 0 unless an
    // anchor or end points place them otherwise.
    const struct {
        const char* shape;
        float volume;
        Vec3 min, max;
    } cases[] = {
        {R"(<box size="2 1 4"/>)", 8, {-1, 0, -2}, {1, 1, 2}},
        {R"(<box size="2" bevel="0.5" anchor="top"/>)", 5.667f, {-1, -2, -1}, {1, 0, 1}},
        {R"(<box from="0 0 1" to="0 0 3" size="2 1"/>)", 4, {-1, -0.5, 1}, {1, 0.5, 3}},
        {R"(<wedge size="2 1 4" ridge="1"/>)", 4, {-1, 0, -2}, {1, 1, 2}},
        {R"(<roof size="2 1 2" eaves="1" thick="0.5"/>)", 8, {-2, -1, -2}, {2, 1.5, 2}},
        {R"(<cylinder r="1" h="2" axis="x" sides="200"/>)", 6.283f, {-1, -1, -1}, {1, 1, 1}},
        {R"(<cone r="1" h="3" sides="200"/>)", 3.142f, {-1, 0, -1}, {1, 3, 1}},
        {R"(<sphere r="1 2 1" sides="60" rings="40"/>)", 8.35f, {-1, -2, -1}, {1, 2, 1}},
        {R"(<dome r="1" sides="60" rings="20"/>)", 2.09f, {-1, 0, -1}, {1, 1, 1}},
        {R"(<torus r="1" thick="1" sides="80" rings="40"/>)", 4.91f, {-1.5, -0.5, -1.5}, {1.5, 0.5, 1.5}},
        {R"(<extrude axis="z" h="2" points="0 0, 0 2, 1 2, 1 1, 3 1, 3 0"/>)", 8, {0, 0, -1}, {3, 2, 1}},
        {R"(<band h="1" width="1" points="0 0, 2 0, 2 2"/>)", 4, {0, 0, -0.5}, {2.5, 1, 2}},
        {R"(<box size="1" pos="1 0 0" copies="2" step="0 2 0" mirror="x"/>)", 4, {-1.5, 0, -0.5}, {1.5, 3, 0.5}},
        {R"(<part pos="1 0 0" mirror="x"><box size="1" pos="1 0 0"/></part>)", 2, {-2.5, 0, -0.5}, {2.5, 1, 0.5}},
    };
    for (const auto& [shape, volume, min, max] : cases) {
        SCOPED_TRACE(shape);
        const Model model = Parse(shape);
        EXPECT_NEAR(Volume(model), volume, 0.02f);
        EXPECT_LT(Distance(model.GetBounds().min, min), 0.01f);
        EXPECT_LT(Distance(model.GetBounds().max, max), 0.01f);
    }
}

TEST_F(ModelTest, MergesShapesHidesFacesAndSharesEqualMeshes) {
    const std::string shapes = R"(<group hide="bottom"><box size="1"/><box size="1" rot="90 0 0"/></group>)";
    const auto meshes = Parse(shapes).RestMeshes();
    ASSERT_EQ(meshes.size(), 1u);
    // Two boxes have 24 triangles, and each loses the two of its bottom face. The second box is
    // turned inside the group, so the face to hide is the one that looks down after that turn.
    EXPECT_EQ(meshes[0].mesh->TriangleCount(), 20);
    for (const MeshVertex& vertex : meshes[0].mesh->Vertices()) EXPECT_GT(vertex.Normal().y, -0.5f);
    // Equal shapes parsed again must give the very same mesh object, not a copy.
    EXPECT_EQ(Parse(shapes).RestMeshes()[0].mesh, meshes[0].mesh);

    // Here hide belongs to the box and the turn to the group around it, so back is meant before
    // the turn: the face that ends up looking towards +z is gone.
    const auto turned = Parse(R"(<group rot="0 180 0"><box size="1" hide="back"/></group>)").RestMeshes();
    for (const MeshVertex& vertex : turned[0].mesh->Vertices()) EXPECT_LT(vertex.Normal().z, 0.5f);
}

TEST_F(ModelTest, RefusesMistakesWithTheirLine) {
    for (const char* shape : {R"(<blob/>)", R"(<box/>)", R"(<box size="1" colour="#FFFFFF"/>)", R"(<box size="-1"/>)",
                              R"(<cone r="1" h="1" sides="2"/>)", R"(<extrude points="0 0, 1 1"/>)",
                              R"(<box size="1" hide="under"/>)", R"(<part period="0"/>)"}) {
        EXPECT_NE(AssetErrorOf([&] { Parse(std::string("\n\n") + shape); }).find(":3: "), std::string::npos) << shape;
    }
    EXPECT_FALSE(Model::Find("Models/nothing"));
    EXPECT_NE(AssetErrorOf([] { Build(R"(<node><ModelView src="Models/nothing"/></node>)"); }), "");
}

TEST_F(ModelTest, AHeldModelFollowsThePosedPartAlsoInAClone) {
    Build(R"(<node><Camera/></node>)");
    const Ref<Node> original = Build(R"(<node pos="1 0 0">
        <Animator><clip><keys part="arm" rot="0 0 90"/></clip></Animator>
        <node><ModelView><part name="arm" pos="0 1 0"><part name="hand" pos="2 0 0"/></part></ModelView></node>
        <node pos="0.5 0 0"><ModelView attach="hand"><box size="0.1"/></ModelView></node>
    </node>)");
    // The clone must find the hand in its own model and follow its own animator, as the original
    // is destroyed before a frame runs.
    original->Clone();
    original->DestroyNow();
    RunFrames();
    ASSERT_EQ(Drawn().size(), 1u);
    // The arm at height 1 turns a quarter about z, so the hand's 2 and the held node's 0.5 along x
    // both point up: 1 + 2 + 0.5 = 3.5. The root adds x = 1. The parts have no shapes, so the held
    // box is the one mesh drawn.
    EXPECT_LT(Distance(Vec3(Drawn()[0].matrix[3]), {1, 3.5, 0}), 1e-4f);
}

TEST_F(ModelTest, PeopleKeepToTheirBudgetNearAndFar) {
    const Ref<Camera> camera = Build(R"(<node><Camera/></node>)")->Get<Camera>();
    const Ref<ModelView> view = Node::Create("person")->Add<ModelView>();
    for (int kind = 0; kind < 8; ++kind) {
        view->SetModel(Model::Find("Models/villager" + ToText(kind)));
        // A larger camera size makes the person smaller on screen, so at 2 the view must use a
        // coarser mesh, yet still draw something.
        camera->size = 1.2f;
        EXPECT_LT(Triangles(Drawn()), 320) << kind;
        camera->size = 2;
        EXPECT_LT(Triangles(Drawn()), 150) << kind;
        EXPECT_GT(Triangles(Drawn()), 0) << kind;
    }
}

}  // namespace
}  // namespace fm
