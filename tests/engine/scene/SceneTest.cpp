/*
 * Follows nodes and components through creation, frames, loading, cloning, pooling and
 * destruction. A Witness writes each hook it receives into a shared journal, and the tests compare
 * that text, so the exact order of calls is what is checked. Taken empties the journal as it reads
 * it, which means each comparison covers only what happened since the one before. A test can also
 * hang its own action on the hooks, to destroy or fail in the middle of one.
 */
#include "engine/assets/Markup.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

// Shared by all witnesses, since those built from markup cannot be handed a place to write to. The
// fixture clears it, so that nothing is carried over from one test to the next.
std::string journal;

/// Writes each of its hooks into the journal.
struct Witness : Component {
    static void Describe(Schema& schema) {
        schema.OptionalField("friend", &Witness::other);
        schema.OptionalField("row", &Witness::row);
        schema.Field("onUse", &Witness::onUse);
        schema.Method("Rate", &Witness::Rate);
    }

    void Note(const char* hook) {
        // Noted before the action runs, so the entry is there even if the action throws or
        // destroys this component.
        journal += node->Name() + '.' + hook + ' ';
        if (act) act(hook);
    }
    void Rate(int value) { stars = value; }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool) override { Note("focus"); }
    void OnPause(bool) override { Note("pause"); }
    void OnQuit() override { Note("quit"); }

    std::function<void(std::string_view)> act;
    Ref<Node> other;
    List<Ref<Witness>> row;
    Binding onUse;
    int stars = 0;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        ComponentType::Register<Witness>();
        journal.clear();
    }

    static std::string Taken() { return std::exchange(journal, ""); }
};

TEST_F(SceneTest, HooksRunInOrderFromFirstActivationToDestruction) {
    const Ref<Node> node = Build(R"(<node name="a" active="false"><Witness/></node>)");
    RunFrames();
    // An inactive node gets no hooks at all, not even create.
    EXPECT_EQ(Taken(), "");
    node->SetActive(true);
    EXPECT_EQ(Taken(), "a.create a.enable ");
    RunFrames();
    EXPECT_EQ(Taken(), "a.start a.update a.late ");

    node->SetActive(false);
    node->SetActive(true);
    node->Destroy();
    // Destroy only marks the node: it still lives through the next frame's update and late update,
    // and goes at the end of it. DestroyNow does not wait.
    ASSERT_TRUE(node);
    RunFrames();
    // Being switched off and on repeats disable and enable, but neither create nor start.
    EXPECT_EQ(Taken(), "a.disable a.enable a.update a.late a.disable a.destroy ");
    EXPECT_FALSE(node);
    EXPECT_THROW(node->Name(), Fault);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndItsParentFromItsOwnHooks) {
    const Ref<Node> top = Build(R"(<node name="top"><node name="a"><Witness/></node></node>)");
    const Ref<Witness> witness = top->GetInChildren<Witness>();
    // Holds a plain pointer to itself, because a reference would already be empty after
    // DestroyNow.
    witness->act = [top, self = witness.Get()](std::string_view hook) {
        if (hook == "update") self->node->DestroyNow();
        if (hook == "destroy") top->DestroyNow();
        // Written after the component has been destroyed, so its memory, and this very function,
        // must last until the hook returns.
        self->stars = 1;
    };
    RunFrames(2);
    EXPECT_EQ(Taken(), "a.create a.enable a.start a.update a.disable a.destroy ");
    EXPECT_FALSE(top || witness);
}

TEST_F(SceneTest, AFaultStopsOnlyItsOwnCallback) {
    Node::Create("a")->Add<Witness>()->act = [](std::string_view hook) {
        // An empty reference throws a Fault when used. It ends the update of "a" alone: "b" is
        // still updated, and "a" still gets its late update.
        if (hook == "update") Ref<Node>()->Name();
    };
    Node::Create("b")->Add<Witness>();
    RunFrames();
    EXPECT_TRUE(Taken().ends_with("a.update b.update a.late b.late "));
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(SceneTest, QuittingLosesFocusPausesAndThenGoesBackwards) {
    Node::Create("a")->Add<Witness>();
    // Moving "b" to the front tells creation order from sibling order. Focus and pause still go to
    // "a" first, and quit runs in the reverse of creation order.
    Node::Create("b")->Add<Witness>()->node->SetSiblingIndex(0);
    Taken();
    engine->Quit();
    EXPECT_TRUE(Taken().starts_with("a.focus b.focus a.pause b.pause b.quit a.quit "));
}

TEST_F(SceneTest, ALoadWaitsForItsReleaseAndSparesWhatIsKept) {
    WriteAsset("worlds/next.xml",
               R"(<scene><node name="a"><Witness friend="b"/></node><node name="b"><Witness/></node></scene>)");
    const Ref<Node> old = Node::Create("old");
    const Ref<Node> kept = Node::Create("kept");
    kept->KeepAcrossLoads();
    Scenes::OnLoaded().Add(kept, [](const std::string& name) { journal += name + ' '; });

    const Ref<SceneLoad> load = Scenes::LoadAsync("next");
    // Holds the finished load back: five frames pass while the old scene stays and no new hook
    // runs.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_TRUE(old && Taken().empty());
    load->allowActivation = true;
    RunFrames();
    // The loaded event comes after all nodes of the new scene are enabled and before the first of
    // them starts. "a" names "b" as its friend although "b" comes later in the file.
    EXPECT_TRUE(Taken().starts_with("a.create a.enable b.create b.enable next a.start b.start a.update"));
    EXPECT_TRUE(kept && !old && !load);
}

TEST_F(SceneTest, ACloneRefersToItsOwnParts) {
    const Ref<Node> original = Build(R"xml(<node name="top"><Witness/>
        <node name="friend"/>
        <node name="row"><node><Witness onUse="top:Rate(3)"/></node><node><Witness/></node></node></node>)xml");
    const Ref<Witness> copy = original->Clone()->Get<Witness>();
    // The markup leaves "friend" and "row" out, so they are filled from the children with those
    // names: one node, and the witnesses below the other. In the copy they have to be the copy's
    // children.
    EXPECT_EQ(copy->other->Path(), "top(Clone)/friend");
    ASSERT_EQ(copy->row.Count(), 2);
    // The binding calls Rate with 3 on the node called "top". It must find the copy's top, though
    // that is now named "top(Clone)", and leave the original at 0.
    copy->row[0]->onUse();
    EXPECT_EQ(copy->stars, 3);
    EXPECT_EQ(original->Get<Witness>()->stars, 0);
}

TEST_F(SceneTest, ABrokenTemplateIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Wutness/>", "no such component"},
        {"<Witness colour='red'/>", "no such field"},
        {"<Witness friend='nobody'/>", "no such node"},
        {"<Witness onUse='Explode'/>", "declares that method"},
        {"<Witness onUse='Rate(many)'/>", "whole number"},
        {"<node pos='1 2'/>", "3 numbers"},
    };
    for (const auto& [inner, problem] : cases) {
        const std::string error = AssetErrorOf([&] { Build(std::string("<node>\n") + inner + "</node>"); });
        EXPECT_TRUE(error.starts_with("(text):2: ") && error.find(problem) != std::string::npos) << error;
    }
}

TEST_F(SceneTest, SearchesSeeInactiveNodesOnlyWhenAsked) {
    Build(R"(<node name="Mesh"><node name="Ad" active="false" tag="t"><node name="tip"/></node></node>)");
    // "tip" is not switched off itself, but its parent is, and that hides it from a plain search
    // too.
    EXPECT_FALSE(Node::Find("Mesh/Ad/tip") || Node::Find("tip") || Node::FindWithTag("t"));
    EXPECT_TRUE(Node::FindEvenInactive("Mesh/Ad/tip"));
    // A search below a given node does see inactive ones.
    EXPECT_TRUE(Node::Find("Mesh")->Descendant("tip"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesAZeroScale) {
    const Ref<Node> parent = Build(R"(<node pos="1 0 0" rot="0 90 0" scale="2"/>)");
    const Ref<Node> child = Build(R"(<node pos="3 0 0"/>)");
    child->SetParent(parent);
    // The child is 2 away along x, which is forward for a parent turned by 90 degrees. Divided by
    // the parent's scale of 2, that leaves one unit.
    EXPECT_LT(Distance(child->LocalPosition(), kForward), 1e-5f);
    EXPECT_EQ(child->WorldScale(), Vec3(1));

    parent->SetLocalScale({1, 0, 1});
    child->SetPosition({2, 5, 0});
    // With a height scale of 0 no local y can reach 5, so the height stays at the parent's 0, and
    // the division by zero must not spoil x and z.
    EXPECT_LT(Distance(child->Position(), {2, 0, 0}), 1e-5f);
}

TEST_F(SceneTest, APoolReusesItsCopiesButNeverADestroyedOne) {
    WriteAsset("Things/car.xml", "<node><Witness/></node>");
    // The first folder has no such template, so the search has to go on to the second.
    Build(R"(<node><Pool name="Game" folders="Nothing, Things"/></node>)");
    const Ref<Pool> pool = Pool::Find("Game");
    const Ref<Node> car = pool->Spawn("car");
    EXPECT_EQ(car->Name(), "car(Clone)001");
    car->SetName("renamed");
    // The pool knows its copies by the node and not by the name, so the renamed one is taken back,
    // but only once.
    EXPECT_TRUE(pool->Despawn(car));
    EXPECT_FALSE(pool->Despawn(car));
    EXPECT_EQ(pool->Spawn("car"), car);

    pool->Despawn(car);
    car->DestroyNow();
    // The copy was destroyed while it lay in the pool, so a new one has to be made.
    EXPECT_TRUE(pool->Spawn("car"));
    EXPECT_FALSE(pool->Spawn("boat"));
}

}  // namespace
}  // namespace fm
