/*
 * Starts the engine on a save file that is not a database and checks that a readable notice
 * appears and later goes away.
 */
#include <filesystem>
#include <fstream>

#include "app/GameComponents.h"
#include "engine/text/Text.h"
#include "state/config/GameDataManager.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using SaveNoticesTest = EngineTest;

TEST_F(SaveNoticesTest, ThePlayerIsToldOfADamagedSaveForLongEnoughToReadIt) {
    EngineOptions options = DefaultOptions();
    options.saveDir = tempDir + "/save";
    std::filesystem::create_directory(options.saveDir);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // Restart opens the folder.
    std::ofstream(options.saveDir + "/save.db") << "rubbish";
    Restart(options);
    RegisterGameComponents();
    GameDataManager::Instance().Init();
    Build(R"(<node><Pool name="UI" folders="Prefabs/UI/UIPanel"/><SaveNotices/></node>)");

    // The tip must still be up after 7 seconds and be gone after 10.
    RunSeconds(7);
    const Ref<Node> tip = Node::Find("tipTxt");
    ASSERT_TRUE(tip);
    EXPECT_NE(tip->Get<Text>()->PlainContent().find("could not be restored"), std::string::npos);
    EXPECT_FALSE(tip->Get<Text>()->IsClipped());
    RunSeconds(3);
    EXPECT_FALSE(Node::Find("tipTxt"));
}

}  // namespace
}  // namespace fm
