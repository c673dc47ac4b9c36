// The shell's own sound: music on two sources, sounds in turn on sixteen, clips parked and reused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/runtime.h"
#include "shell/audio/audio_manager_main.h"
#include "shell/shell_test_support.h"

namespace {

using Tolmek_Main::AudioManagerMain;
using AM = AudioManagerMain;

class AudioManagerMainTest : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        savedContent = engine::Application::streamingAssetsPath;
        // Packed clips without files are silent clips of their length.
        std::ofstream(dir + "/catalog.json") << R"({"id": "packed", "version": "1", "files": {}, "entries": [
            {"address": "bgm", "kind": "audio"}, {"address": "theme", "kind": "audio"},
            {"address": "pop", "kind": "audio"}, {"address": "click", "kind": "audio"}]})";
        engine::Application::streamingAssetsPath = dir;
    }
    void TearDown() override {
        engine::Application::streamingAssetsPath = savedContent;
        ShellTest::TearDown();
    }
    engine::Runtime rt;
    std::string savedContent;
};

TEST_F(AudioManagerMainTest, MusicPlaysPausesAndParksItsClipsForReuse) {
    AM::PlayBgm();
    ASSERT_NE(engine::GameObject::Find("AudioManager"), nullptr);
    engine::AudioSource* bgm = AM::bgm();
    ASSERT_NE(bgm->clip, nullptr);
    EXPECT_EQ(bgm->clip->name, "bgm");
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->loop);
    AM::PauseBGM();
    EXPECT_TRUE(bgm->isPaused());
    auto clip = bgm->clip;
    AM::PlayBgm();  // the clip it holds goes on
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_EQ(bgm->clip, clip);

    // The second music source parks its clip when stopped; the next play of the name reuses it,
    // and a play after that (queue emptied) still finds the packed clip.
    AM::PlayViceBgm("theme");
    auto theme = AM::vicebgm()->clip;
    ASSERT_NE(theme, nullptr);
    AM::StopViceBGM();
    EXPECT_EQ(AM::vicebgm()->clip, nullptr);
    EXPECT_EQ(AM::ParkedCount("theme"), 1u);
    AM::PlayViceBgm("theme");
    EXPECT_EQ(AM::vicebgm()->clip, theme);
    EXPECT_EQ(AM::ParkedCount("theme"), 0u);
    AM::PlayViceBgm("bgm");  // theme is parked, and the bgm queue is empty: the packed clip plays
    ASSERT_NE(AM::vicebgm()->clip, nullptr);
    EXPECT_EQ(AM::vicebgm()->clip->name, "bgm");
    EXPECT_EQ(AM::ParkedCount("theme"), 1u);
    AM::PlayViceBgm("missing");  // nothing packed: plays nothing, keeps what it had
    EXPECT_EQ(AM::vicebgm()->clip->name, "bgm");

    // Music off pauses both and refuses new music; on plays both again.
    AM::PlaySound("pop");
    AM::enable(false);
    EXPECT_TRUE(bgm->isPaused());
    EXPECT_FALSE(AM::sound(0)->isPlaying());
    AM::PlayViceBgm("theme");
    EXPECT_EQ(AM::vicebgm()->clip->name, "bgm");
    AM::enable(true);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(AM::vicebgm()->isPlaying());
}

TEST_F(AudioManagerMainTest, SoundsTakeTheSourcesInTurnAndCanInterruptTheirOwn) {
    for (int i = 0; i < AM::kSoundSources; ++i) AM::PlaySound(i % 2 ? "pop" : "click");
    EXPECT_EQ(AM::index(), 0);
    EXPECT_EQ(AM::sound(15)->clip->name, "pop");
    EXPECT_EQ(AM::ParkedCount("click"), 0u);
    AM::PlaySound("pop", false, true);  // wraps round: the first source's clip is parked
    EXPECT_EQ(AM::index(), 1);
    EXPECT_EQ(AM::sound(0)->clip->name, "pop");
    EXPECT_TRUE(AM::sound(0)->loop);
    EXPECT_EQ(AM::ParkedCount("click"), 1u);

    AM::PlaySound("click", true);  // restarts the first source holding it, takes no new one
    EXPECT_EQ(AM::index(), 1);
    EXPECT_TRUE(AM::sound(2)->isPlaying());
    AM::PlaySound("missing", false);  // nothing packed: no source taken
    EXPECT_EQ(AM::index(), 1);

    AM::ClearSound("click");  // every source holding it stops; each clip is parked and stays
    for (int i = 2; i < AM::kSoundSources; i += 2) {
        EXPECT_FALSE(AM::sound(i)->isPlaying());
        EXPECT_EQ(AM::sound(i)->clip->name, "click");
    }
    EXPECT_EQ(AM::ParkedCount("click"), 1u + 7u);

    AM::enableSound(false);
    EXPECT_FALSE(AM::sound(1)->isPlaying());
    AM::PlaySound("pop");
    EXPECT_EQ(AM::index(), 1);  // refused
    AM::enableSound(true);
    EXPECT_TRUE(AM::sound(1)->isPlaying());
    EXPECT_TRUE(AM::sound(2)->isPlaying());  // every source holding a clip restarts
}

}  // namespace
