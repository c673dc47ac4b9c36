// Generic steps on a beginner line: what a replayed node keeps (the default shop name, the starting
// recipes) without showing anything, the dream sound started once per run, and the dialogue step
// that ends when the player continues its line.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_player.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/guide/guide_steps.h"
#include "game/guide/ui/guide_overlays.h"
#include "game/restaurant/recipe_manager.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/ui_type.h"
#include "tests/game/guide/guide_test_support.h"

namespace Tolmek_HotFix::guide_test {
namespace {

// Runs single guide steps through GuideManager on a graph that each test writes itself. The
// fixture injects small config tables, WriteSteps turns a list of step kinds into a graph file,
// SetGuideStep picks where the line resumes, and Start runs the line and a few frames. Tests then
// read what the step left behind: player data, open screens, sounds or the black overlay. A saved
// step of "0" runs nodes in full, while a saved node id makes the nodes up to and including it
// replay. gameRuns ties it together, since it rises only when the line hands control back.
class GuideStepsTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // R201 and R001 are listed in G014 below and R301 is not, so a test can tell a granted
        // starting recipe from one that is merely in the table.
        Configs::InjectCacheData("Recipe", "##Header##|id|name|type\r\n##Type##|string|string|int\r\nR201|r201|2\r\nR001|r001|0\r\nR301|r301|3\r\n");
        Configs::InjectCacheData("Global", "##Header##|id|param2\r\n##Type##|string|string[]\r\nG014|R201^R001\r\n");
        Configs::InjectCacheData("Language", "##Header##|id|Chinese\r\n##Type##|string|string\r\nline_hi|你好\r\n");
        Manager();
        Frames(2);
    }
    // One guide node per entry ("101", "102" ...), each with one step of that kind and fields, then "125".
    void WriteSteps(const std::vector<std::pair<std::string, std::string>>& steps) {
        std::string nodes;
        int id = 101;
        for (auto& [kind, fields] : steps) {
            std::string g = std::to_string(id++);
            // The node for the first entry becomes g101 with guideId "101" and points at its step
            // s101. Each object ends with a comma, which is valid only because the end node is
            // appended after the loop.
            nodes += "{\"id\":\"g" + g + "\",\"kind\":\"GuideNodeBase\",\"fields\":{\"guideId\":\"" + g + "\"},\"out\":{\"OutPut\":[\"s" + g +
                     "\"]}},{\"id\":\"s" + g + "\",\"kind\":\"" + kind + "\",\"fields\":{" + fields + "}},";
        }
        nodes += R"({"id":"g125","kind":"GuideNodeBase","fields":{"guideId":"125"},"out":{"OutPut":["s125"]}},{"id":"s125","kind":"GuideEndNode"})";
        WriteGraph("GuideGraph", "{\"graph\":\"GuideGraph\",\"nodes\":[" + nodes + "]}");
    }
    void Start() {
        GuideManager::instance()->TryGuide([this] { ++gameRuns; });
        Frames(3);
    }
    // The looked-up entry is dereferenced directly, so ask only for ids that the injected Recipe
    // table holds.
    static bool Owned(const char* id) { return RecipeManager::instance()->GetRecipeItemData(id)->isUnlock; }
    // Adds up over all Start calls of one test, so a second completed run is expected to read 2,
    // not 1.
    int gameRuns = 0;
};

TEST_F(GuideStepsTest, AReplayedNodeKeepsTheShopNameAndTheStartingRecipesWithoutShowingAnything) {
    WriteSteps({{"SetNameStep", ""}, {"Show6DishesStep", ""}});
    PlayerData::instance().SetUserName(std::nullopt);
    // Checked up front so that owning R201 later proves the replay granted it.
    ASSERT_FALSE(Owned("R201"));
    SetGuideStep("102");  // stopped at the dishes, after the naming
    Start();
    EXPECT_EQ(PlayerData::data().userName.value_or(""), NameUI::DefaultShopName());
    EXPECT_TRUE(Owned("R201"));
    EXPECT_TRUE(Owned("R001"));
    EXPECT_FALSE(Owned("R301"));
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::NameUI), nullptr);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::Show6DishesUI), nullptr);
    EXPECT_EQ(gameRuns, 1);
    // A name already given stays.
    PlayerData::instance().SetUserName(std::string("小馆"));
    SetGuideStep("102");
    Start();
    EXPECT_EQ(PlayerData::data().userName.value_or(""), "小馆");
}

TEST_F(GuideStepsTest, TheDreamSoundStartsOncePerRun) {
    WriteSteps({{"PlayDreamClipStep", "\"Play\":true"}, {"PlayDreamClipStep", "\"Play\":true"}, {"PlayDreamClipStep", "\"Play\":false"}});
    // The play count is compared as a difference, so plays counted before this test do not matter.
    int before = AudioManager::playCount(PlayDreamClipStep::kClip);
    SetGuideStep("0");
    Start();
    // Two steps ask for the sound, yet the count rises by one: the second finds hasPlay already
    // set.
    EXPECT_EQ(AudioManager::playCount(PlayDreamClipStep::kClip) - before, 1);
    EXPECT_TRUE(PlayDreamClipStep::hasPlay);
    // The last step, with Play cleared, stopped the looping sound.
    AudioPlayer* dream = AudioManager::soundPlayer(PlayDreamClipStep::kClip);
    ASSERT_NE(dream, nullptr);
    // Without this check an empty source list would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(dream->Sources().empty());
    for (const auto& source : dream->Sources()) EXPECT_FALSE(source && source->isPlaying());
    // All three nodes run again from the start. The sound was stopped by then, so it is hasPlay,
    // not a sound still playing, that holds the count at one.
    SetGuideStep("0");
    Start();
    EXPECT_EQ(AudioManager::playCount(PlayDreamClipStep::kClip) - before, 1) << "not again in this run of the app";
}

TEST_F(GuideStepsTest, TheDialogueStepEndsWhenThePlayerContinuesAndShowsNothingOnAReplay) {
    WriteSteps({{"GuideDialogStep", R"("LanID":"line_hi","dialogRole":{"roleID":"NPC_boss"})"}});
    SetGuideStep("0");
    Start();
    auto* ui = UIManager::GetShowInstance<DialogueUI>(eUIType::DialogueUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->data->leftRoleID, "NPC_boss");
    Frames(30);
    EXPECT_EQ(ui->LeftPrinter->text(), "你好");
    // The text is fully printed here and the step is still open: printing alone does not end it,
    // the key press below does.
    EXPECT_EQ(gameRuns, 0);
    engine::Input::QueueKey(engine::KeyCode::Space, true);
    Frames(1);
    engine::Input::QueueKey(engine::KeyCode::Space, false);
    Frames(30);
    EXPECT_EQ(gameRuns, 1);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::DialogueUI), nullptr);
    // Saving the node's own id makes it replay, so the line completes without a key press and
    // gameRuns goes from 1 to 2.
    SetGuideStep("101");
    Start();
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::DialogueUI), nullptr);
    EXPECT_EQ(gameRuns, 2);
}

}  // namespace
}  // namespace Tolmek_HotFix::guide_test

namespace Tolmek_HotFix::guide_test {
namespace {

TEST_F(GuideStepsTest, TheSwitchStepSetsEveryLayerAndTheLastReplayedOneWins) {
    std::vector<bool> mainShown;
    GuideParamSetStep::showMainUI = [&](bool on) { mainShown.push_back(on); };
    // The second step names none of the three switches, and a missing field counts as false. The
    // overlay and click block therefore end up off, and the main screen hook receives true and
    // then false.
    WriteSteps({{"GuideParamSetStep", R"("blackScreen":true,"blockClick":true,"showMain":true)"},
                {"GuideParamSetStep", R"("enableDrag":false)"}});
    SetGuideStep("102");  // both replayed
    Start();
    ASSERT_NE(BlackUI::Instance.get(), nullptr);
    EXPECT_FALSE(BlackUI::Instance->black100percent->activeSelf()) << "the last one cleared the overlay";
    EXPECT_FALSE(BlackUI::Instance->blockAll->activeSelf());
    EXPECT_EQ(mainShown, (std::vector<bool>{true, false}));
    // This overwrites the same GuideGraph file with a single step, so no later step clears the
    // switches and their on state can be observed.
    WriteSteps({{"GuideParamSetStep", R"("blackScreen":true,"blockClick":true,"showMain":true)"}});
    engine::Addressables::Configure({"", content, dir + "/cache"});  // a fresh asset system reads the new file
    SetGuideStep("0");
    Start();
    EXPECT_TRUE(BlackUI::Instance->black100percent->activeSelf());
    EXPECT_TRUE(BlackUI::Instance->blockAll->activeSelf());
    EXPECT_EQ(mainShown.back(), true);
}

TEST_F(GuideStepsTest, TheTaskHighlightEndsAfterASecondWithoutATap) {
    WriteSteps({{"FocusTaskStep", ""}});
    SetGuideStep("0");
    Start();
    EXPECT_NE(UIManager::GetShowInstance(eUIType::DigHoleUI), nullptr);
    // Start already ran 3 frames, so the highlight must survive 53 frames and be over by 73. The
    // later 20 frames leave the mask time to close after the line has moved on.
    Frames(50);
    EXPECT_EQ(gameRuns, 0);
    Frames(20);
    EXPECT_EQ(gameRuns, 1);
    Frames(20);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::DigHoleUI), nullptr);
}

}  // namespace
}  // namespace Tolmek_HotFix::guide_test
