/*
 * Drives the static AudioManager calls for sounds and music against a catalog written to a
 * temporary folder, with time moved by hand. A test asks for a key, usually steps one short frame
 * so the asynchronous load can arrive, then inspects the resulting sources. Checks placed before
 * that frame see the loading state, so moving a Frame call changes what is tested. Some tests
 * expect a null player at first, so they need to start with no players left over from another
 * test.
 */
#include "game/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/addressables.h"
#include "engine/services/temp_dir.h"
#include "engine/services/texture.h"
#include "game/core/test_support.h"

namespace {

using namespace Tolmek_HotFix;

// Silent placeholder clips by address: sounds of 0.5 s, music of 2 s.
class AudioTest : public kitchen_test::FrameworkTest {
protected:
    // The catalog has to be on disk and the placeholder lengths set before loading starts.
    // InitializeAsync is asynchronous, so the closing Frame gives it a step to complete before a
    // test body runs.
    AudioTest() {
        nlohmann::json entries = nlohmann::json::array();
        for (const char* k : {AudioNames::audio_common_click, AudioNames::audio_common_pop_open,
                              AudioNames::audio_guide_dream, AudioNames::bgm_day, AudioNames::bgm_night})
            entries.push_back({{"address", k}, {"kind", "audio"}});
        nlohmann::json cat = {{"id", "packed"}, {"version", "1"}, {"files", nlohmann::json::object()}, {"entries", entries}};
        engine::WriteFileBytes(dir / "catalog.json", cat.dump());
        engine::AudioClip::SetPlaceholderLength(AudioNames::audio_common_click, 0.5f);
        engine::AudioClip::SetPlaceholderLength(AudioNames::bgm_day, 2);
        engine::AudioClip::SetPlaceholderLength(AudioNames::bgm_night, 2);
        engine::Addressables::Configure({"", dir.path(), dir / "cache"});
        engine::Addressables::InitializeAsync();
        Frame();
    }
    // A destructor body runs before members are destroyed, so Addressables shuts down while the
    // folder held by dir still exists.
    ~AudioTest() override { engine::Addressables::Shutdown(); }

    // Returns borrowed pointers; the player keeps ownership. A key without a player gives an empty
    // list, which Playing then counts as 0.
    static std::vector<engine::AudioSource*> Sources(const std::string& key) {
        std::vector<engine::AudioSource*> out;
        if (AudioPlayer* p = AudioManager::soundPlayer(key))
            for (auto& s : p->Sources()) out.push_back(s.get());
        return out;
    }
    static int Playing(const std::string& key) {
        int n = 0;
        for (auto* s : Sources(key)) n += s && s->isPlaying();
        return n;
    }

    kitchen_test::TempDir dir;
};

TEST_F(AudioTest, SoundKeepsOneSourcePerOverlappingPlayAndReusesIdleOnes) {
    const std::string click = AudioNames::audio_common_click;
    AudioManager::PlaySound(click);
    // The step delivers the clip but uses only 0.01 s of its 0.5 s, so the first sound still
    // overlaps the next play.
    Frame(0.01f);
    EXPECT_EQ(Playing(click), 1);
    AudioManager::PlaySound(click);  // the first still sounds: a second source
    Frame(0.01f);
    EXPECT_EQ(Sources(click).size(), 2u);
    EXPECT_EQ(Playing(click), 2);
    // One second in steps of 0.05 s outlasts both 0.5 s clips, leaving two idle sources.
    runtime->RunFor(1.0, 0.05f);
    EXPECT_EQ(Playing(click), 0);
    AudioManager::PlaySound(click);  // both idle: the first is reused, nothing loads
    // No frame is needed here: the reused source already holds its clip and starts inside the
    // call.
    EXPECT_EQ(Playing(click), 1);
    EXPECT_EQ(Sources(click).size(), 2u);
    EXPECT_TRUE(Sources(click)[0]->isPlaying());
    // Two sources made one load each; a third load would show that reuse had failed.
    EXPECT_EQ(engine::Addressables::Instance().LoadCount(click), 2);
    // The sources live on a node named after the key under the audio root.
    EXPECT_EQ(Sources(click)[0]->gameObject()->name, click);
    EXPECT_EQ(Sources(click)[0]->transform()->parent(), AudioManager::root()->transform());
}

TEST_F(AudioTest, SecondPlayWhileTheClipLoadsIsOnePlayback) {
    const std::string click = AudioNames::audio_common_click;
    AudioManager::PlaySound(click);
    AudioManager::PlaySound(click);
    EXPECT_EQ(Sources(click).size(), 1u);
    Frame(0.01f);
    EXPECT_EQ(Playing(click), 1);
}

TEST_F(AudioTest, SoundStoppedWhileLoadingArrivesSilentAndPlaysNextTime) {
    const std::string click = AudioNames::audio_common_click;
    AudioManager::PlaySound(click);
    AudioManager::StopSound(click);
    Frame(0.01f);
    ASSERT_EQ(Sources(click).size(), 1u);
    // Stopping cancels the pending playback but not the load. The clip stays on the source, so the
    // next play starts without a frame.
    EXPECT_NE(Sources(click)[0]->clip, nullptr);
    EXPECT_EQ(Playing(click), 0);
    AudioManager::PlaySound(click);
    EXPECT_EQ(Playing(click), 1);
    EXPECT_EQ(Sources(click).size(), 1u);
    AudioManager::StopSound("never_played");  // nothing to stop
}

TEST_F(AudioTest, SoundSwitchStopsLoopingSoundsAndRestartsNothing) {
    const std::string dream = AudioNames::audio_guide_dream;
    AudioManager::PlaySound(dream, true);
    Frame(0.01f);
    runtime->RunFor(3.0, 0.1f);
    EXPECT_EQ(Playing(dream), 1);  // looping
    AudioManager::enableSound(false);
    EXPECT_EQ(Playing(dream), 0);
    AudioManager::PlaySound(AudioNames::audio_common_click);  // refused, not remembered
    // A refused play returns without creating a player, so nothing is left to start when sound is
    // switched on again.
    EXPECT_EQ(AudioManager::soundPlayer(AudioNames::audio_common_click), nullptr);
    AudioManager::enableSound(true);
    // Gives a delayed restart the chance to show before the count is checked.
    Frame(0.01f);
    EXPECT_EQ(Playing(dream), 0);
}

TEST_F(AudioTest, TipsAndPopOpenShareOnePlayer) {
    AudioManager::PlaySound(AudioNames::audio_common_tips);
    AudioManager::PlaySound(AudioNames::audio_common_pop_open);
    EXPECT_EQ(Sources(AudioNames::audio_common_pop_open).size(), 1u);
}

TEST_F(AudioTest, MusicSameKeyDoesNotRestartAndNewKeyHandsTheOldClipBack) {
    AudioManager::PlayBgm(AudioNames::bgm_day);
    Frame(0.01f);
    BgmAudioPlayer* bgm = AudioManager::bgmPlayer();
    ASSERT_NE(bgm, nullptr);
    engine::AudioSource* source = bgm->Source();
    ASSERT_TRUE(source && source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->gameObject()->name, "bgm");
    runtime->RunFor(0.5, 0.1f);
    // About 0.5 s into a 2 s clip, so the loop has not wrapped. A restart would put the time back
    // to 0, and no frame runs before the comparison below.
    float t = source->time();
    EXPECT_GT(t, 0.3f);
    AudioManager::PlayBgm(AudioNames::bgm_day);  // already playing: nothing happens
    AudioManager::enableMusic(true);             // already on: nothing happens
    EXPECT_FLOAT_EQ(source->time(), t);

    AudioManager::enableMusic(false);
    EXPECT_FALSE(source->isPlaying());
    AudioManager::PlayBgm(AudioNames::bgm_night);  // refused while off
    // The refused key must not replace the stored one, since switching music on again starts the
    // clip named here.
    EXPECT_EQ(bgm->clipName, AudioNames::bgm_day);
    AudioManager::enableMusic(true);  // the music that was playing, from its beginning
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);

    AudioManager::PauseBGM();
    // Matching the key alone is not enough to skip a play; the source must also be playing.
    AudioManager::PlayBgm(AudioNames::bgm_day);  // same key while stopped: plays again
    EXPECT_TRUE(source->isPlaying());

    AudioManager::PlayBgm(AudioNames::bgm_night);
    // Checked before the frame: the old clip is released within the PlayBgm call, without waiting
    // for the new one. The same source then carries the new clip.
    EXPECT_EQ(engine::Addressables::Instance().LoadCount(AudioNames::bgm_day), 0);
    Frame(0.01f);
    EXPECT_EQ(source->clip->name, AudioNames::bgm_night);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, MusicOffAtStartMakesNoPlayerUntilSwitchedOnAndAskedAgain) {
    AudioManager::enableMusic(false);
    AudioManager::PlayBgm(AudioNames::bgm_day);
    EXPECT_EQ(AudioManager::bgmPlayer(), nullptr);
    AudioManager::enableMusic(true);
    // With no player made earlier, the switch has nothing to resume, and the refused request was
    // not queued.
    EXPECT_EQ(AudioManager::bgmPlayer(), nullptr);
    AudioManager::PlayBgm(AudioNames::bgm_day);
    Frame(0.01f);
    ASSERT_NE(AudioManager::bgmPlayer(), nullptr);
    EXPECT_TRUE(AudioManager::bgmPlayer()->Source()->isPlaying());
}

}  // namespace
