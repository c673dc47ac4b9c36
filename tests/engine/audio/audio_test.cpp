/*
 * Drives an audio source through the runtime's clock and checks its play state, the calls an
 * installed output receives and the clip lengths read from files. The fixture tests share one
 * source with a half-second silent clip, and time passes for it only in runtime steps. The file
 * tests first write tiny WAV and Ogg files to the temporary directory, then load them directly or
 * by key. The installed output, the streaming path and the clip cache outlive a single test, so
 * the tests that change them put them back or clear them.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

#ifdef KITCHEN_HAS_SDL
#include "engine/backends/sdl/audio_sdl.h"
#endif

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Low byte first whatever the host's byte order, as WAV and Ogg both want: 0x01020304 goes out as
// 04 03 02 01.
void Put32(std::vector<unsigned char>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// A 16-bit PCM WAV of silence.
void WriteWav(const fs::path& p, float seconds, int rate = 8000, int channels = 1) {
    // Samples are counted per channel: 0.75 s at 8000 Hz gives 6000, which in 16-bit mono is 12000
    // data bytes.
    uint32_t samples = static_cast<uint32_t>(seconds * rate);
    uint32_t dataSize = samples * channels * 2;
    std::vector<unsigned char> b;
    for (char c : std::string("RIFF")) b.push_back(c);
    // The RIFF size leaves out its own eight leading bytes, so the 44-byte header adds 36 to the
    // data.
    Put32(b, 36 + dataSize);
    for (char c : std::string("WAVEfmt ")) b.push_back(c);
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, rate);
    Put32(b, rate * channels * 2);
    Put16(b, static_cast<uint16_t>(channels * 2));
    Put16(b, 16);
    for (char c : std::string("data")) b.push_back(c);
    Put32(b, dataSize);
    b.resize(b.size() + dataSize, 0);
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The two Ogg pages the length reader looks at: the codec header and the last position.
void WriteOggHeaderOnly(const fs::path& p, uint32_t rate, uint64_t lastGranule) {
    std::vector<unsigned char> b;
    // Writes one page holding one packet. The packet's size goes into a single length byte, where
    // 255 would mean that the packet continues, so a packet must stay below 255 bytes.
    auto page = [&](uint64_t granule, const std::string& packet) {
        for (char c : std::string("OggS")) b.push_back(c);
        b.push_back(0);
        b.push_back(0);
        Put32(b, static_cast<uint32_t>(granule));
        Put32(b, static_cast<uint32_t>(granule >> 32));
        Put32(b, 1);
        Put32(b, 0);
        Put32(b, 0);
        b.push_back(1);
        b.push_back(static_cast<unsigned char>(packet.size()));
        for (char c : packet) b.push_back(static_cast<unsigned char>(c));
    };
    // The length is given because the packet type byte and the six letters make exactly seven
    // bytes.
    std::string id("\x01vorbis", 7);
    std::string head = id;
    head += std::string(4, '\0');  // version
    head += '\x02';                // channels
    for (int i = 0; i < 4; ++i) head += static_cast<char>(rate >> (8 * i));
    head += std::string(13, '\0');
    page(0, head);
    // The packet's content is filler; the page matters for its position. Position divided by
    // sample rate is the length: 132300 / 44100 = 3 seconds.
    page(lastGranule, std::string(20, 'x'));
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Writes each call as a line of text into a log the test owns, so a single comparison checks the
// calls and their order. The log must live as long as calls can still arrive.
struct FakeOutput : AudioOutput {
    std::vector<std::string>* log;
    explicit FakeOutput(std::vector<std::string>* l) : log(l) {}
    int next = 1;
    int Play(const AudioClip& clip, bool loop, float volume) override {
        // The volume is logged as a whole percentage with the fraction cut off, so 0.5 reads as
        // 50.
        log->push_back("play " + clip.name + (loop ? " loop " : " once ") + std::to_string(static_cast<int>(volume * 100)));
        return next++;
    }
    void Stop(int v) override { log->push_back("stop " + std::to_string(v)); }
    void Pause(int v) override { log->push_back("pause " + std::to_string(v)); }
    void Resume(int v) override { log->push_back("resume " + std::to_string(v)); }
    void SetVolume(int v, float vol) override {
        log->push_back("volume " + std::to_string(v) + " " + std::to_string(static_cast<int>(vol * 100)));
    }
    // Every voice counts as running, so a logged stop cannot be the answer to a voice that ended
    // by itself.
    bool IsVoiceActive(int) const override { return true; }
};

class AudioTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        AudioOutput::Install(nullptr);
        go = GameObject::Create("AudioManager");
        src = go->AddComponent<AudioSource>();
        src->clip = AudioClip::CreateSilent("audio_common_click", 0.5f);
    }
    void TearDown() override { AudioOutput::Install(nullptr); }
    // Built before SetUp runs, so the runtime already exists when the object and its source are
    // created.
    Runtime rt;
    GameObject* go = nullptr;
    AudioSource* src = nullptr;
};

TEST_F(AudioTest, IsPlayingTurnsFalseWhenTheClipEnds) {
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    rt.RunFor(0.4, 0.1f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.4f, 1e-4);
    rt.Step(0.1f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioSource::PlayingCount(), 0);

    src->Play();  // a finished source plays again from the start
    rt.RunFor(0.3, 0.1f);
    src->Play();  // and a playing one restarts
    // 0.6 s have passed since the earlier start, more than the clip's 0.5 s, so the source can
    // only still be playing because the second Play went back to 0.
    rt.RunFor(0.3, 0.1f);
    EXPECT_TRUE(src->isPlaying());
    rt.RunFor(0.2, 0.1f);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, SoundKeepsRealTimeAtTimeScaleZero) {
    // Game time stands still at scale 0, so only real time can carry the clip to its end.
    rt.SetTimeScale(0);
    src->Play();
    rt.RunFor(0.5, 0.1f);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, LoopPauseUnpauseAndStop) {
    src->loop = true;
    src->Play();
    // 1.2 s wrap twice round the 0.5 s clip and leave the position at 0.2.
    rt.RunFor(1.2, 0.1f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.2f, 1e-3);
    // With looping off, the remaining 0.3 s can run out after the pause: 0.2 s more reaches 0.4,
    // and the last step reaches the end.
    src->loop = false;
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    rt.RunFor(2.0, 0.1f);
    EXPECT_NEAR(src->time(), 0.2f, 1e-3);
    src->UnPause();
    rt.RunFor(0.2, 0.1f);
    EXPECT_TRUE(src->isPlaying());
    rt.RunFor(0.1, 0.1f);
    EXPECT_FALSE(src->isPlaying());

    src->Play();
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    go->SetActive(false);  // a disabled source stops
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, TheOutputHearsPlaysStopsPausesAndVolume) {
    std::vector<std::string> log;
    AudioOutput::Install(std::make_unique<FakeOutput>(&log));
    src->volume = 0.5f;
    src->Play();
    src->Pause();
    src->UnPause();
    // Muting reaches the output as volume 0 on the voice already playing, not as a stop or a new
    // play.
    src->mute = true;
    rt.Step(0.1f);
    rt.RunFor(0.5, 0.1f);  // ends: the voice is stopped
    EXPECT_EQ(log, (std::vector<std::string>{"play audio_common_click once 50", "pause 1", "resume 1", "volume 1 0",
                                            "stop 1"}));
}

TEST(AudioClipTest, LengthsFromWavAndOggAndPlaceholdersByKey) {
    // The process id keeps test runs going on at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("kitchen_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir / "audio");
    WriteWav(dir / "audio" / "audio_merge_knock.wav", 0.75f);
    WriteOggHeaderOnly(dir / "audio" / "bgm_day.ogg", 44100, 44100 * 3);
    // Carries the RIFF and WAVE tags but no format or data chunk, so loading it by key must fall
    // back to a placeholder.
    std::ofstream(dir / "audio" / "broken.wav") << "RIFF....WAVEjunk";

    auto wav = AudioClip::LoadFile((dir / "audio" / "audio_merge_knock.wav").string());
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->name, "audio_merge_knock");
    EXPECT_NEAR(wav->length, 0.75f, 1e-4);
    EXPECT_EQ(wav->frequency, 8000);
    auto ogg = AudioClip::LoadFile((dir / "audio" / "bgm_day.ogg").string());
    ASSERT_TRUE(ogg);
    EXPECT_NEAR(ogg->length, 3, 1e-4);
    EXPECT_EQ(ogg->channels, 2);

    Runtime rt;
    std::string saved = Application::streamingAssetsPath;
    Application::streamingAssetsPath = dir.string();
    // Clips kept from an earlier path must not answer for these keys; the clearing at the end does
    // the same for later tests.
    AudioClip::ClearCache();
    AudioClip::SetPlaceholderLength("audio_common_LvUp", 2.5f);
    // Unknown keys and unreadable files give a one-second placeholder unless a length was set for
    // the key. The last key would lead to the real three-second file if its path were followed, so
    // a length of 1 shows that it was not.
    struct Case {
        const char* key;
        bool placeholder;
        float length;
    } cases[] = {
        {"audio_merge_knock", false, 0.75f}, {"bgm_day", false, 3},     {"audio_common_LvUp", true, 2.5f},
        {"audio_unknown", true, 1},          {"broken", true, 1},       {"../audio/bgm_day", true, 1},
    };
    for (auto& c : cases) {
        auto clip = AudioClip::Load(c.key);
        ASSERT_TRUE(clip) << c.key;
        EXPECT_EQ(clip->isPlaceholder(), c.placeholder) << c.key;
        EXPECT_NEAR(clip->length, c.length, 1e-4) << c.key;
        EXPECT_EQ(clip->name, c.key);
    }
    EXPECT_EQ(AudioClip::Load("bgm_day"), AudioClip::Load("bgm_day"));
    Application::streamingAssetsPath = saved;
    AudioClip::ClearCache();
    fs::remove_all(dir);
}

#ifdef KITCHEN_HAS_SDL
TEST(SdlAudioTest, PlaysAndStopsThroughTheMixer) {
    // Has to be set before the output opens, since SDL picks its driver then; the dummy driver
    // needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto out = sdl::SdlAudioOutput::Open();
    if (!out) GTEST_SKIP() << "no SDL audio driver here";
    fs::path p = fs::temp_directory_path() / ("kitchen_sdl_" + std::to_string(::getpid()) + ".wav");
    // Five seconds, long enough that the voice does not run out before the checks on it.
    WriteWav(p, 5.0f, 22050, 1);
    auto clip = AudioClip::LoadFile(p.string());
    ASSERT_TRUE(clip);
    int voice = out->Play(*clip, false, 1);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(out->IsVoiceActive(voice));
    out->Pause(voice);
    out->Resume(voice);
    out->Stop(voice);
    EXPECT_FALSE(out->IsVoiceActive(voice));
    EXPECT_EQ(out->Play(*AudioClip::CreateSilent("x", 1), false, 1), 0);  // a placeholder is silent
    // The output goes before the file, so nothing still has the clip open for playing when it is
    // removed.
    out.reset();
    fs::remove(p);
}
#endif

}  // namespace
