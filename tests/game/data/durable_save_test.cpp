// A process killed at any moment of a whole save leaves the previous or the new document on the
// device, never a torn one, and a restart continues from the last completed save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "game/data/player_data.h"
#include "game/data/save_test_support.h"

using namespace Tolmek_HotFix;

namespace {

using DurableSave = save_test::SaveTest;

// The child: saves for ever, reporting each completed whole save on the pipe.
[[noreturn]] void SaveForever(const std::string& dir, int fd, int64_t base) {
    engine::PlayerPrefs::Open(dir);
    PlayerData::ResetForTests();
    engine::Runtime rt;
    PlayerData& p = PlayerData::instance();
    p.SetID("p1");
    std::string filler(150 * 1024, 'A');  // a late-game sized document
    for (int64_t i = 1;; ++i) {
        int64_t value = base + i;
        SensitiveData& s = *PlayerData::data().sensitiveData;
        s.totalAD = static_cast<int32_t>(value % 1'000'000'000);
        p.SetOfflineTime(value);
        filler[static_cast<size_t>(i) % filler.size()] = static_cast<char>('A' + i % 26);
        PlayerData::data().PB_MergeData = filler;
        s.Save();
        int64_t before = PlayerData::wholeSaveCount;
        while (PlayerData::wholeSaveCount == before) rt.Step(0.02f);
        if (write(fd, &value, sizeof value) != sizeof value) _exit(3);
    }
}

TEST_F(DurableSave, KillNineDuringWholeSavesNeverLosesTheLastCompletedSave) {
    std::mt19937 rng(7);
    runtime.reset();
    engine::PlayerPrefs::Close();
    int completedRounds = 0;
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        int64_t base = static_cast<int64_t>(round + 1) * 1'000'000;
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveForever(dir, fds[1], base);
        }
        close(fds[1]);
        usleep(20'000 + static_cast<useconds_t>(rng() % 150'000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        int64_t last = 0, v = 0;
        while (read(fds[0], &v, sizeof v) == sizeof v) last = v;
        close(fds[0]);

        // A restart: the device copy is newer than an empty server copy and is adopted.
        engine::PlayerPrefs::Open(dir);
        PlayerData::ResetForTests();
        {
            engine::Runtime rt;
            PlayerData::cachedPlayerData = PlayerData::FromReply(R"({"cloudConfig":{},"_data":{},"error":null})");
            std::string text = PlayerData::GetString("_data").value_or(std::string());
            ASSERT_FALSE(text.empty()) << "round " << round;
            auto doc = CloudPlayerData::Parse(text);  // never torn
            int64_t saved = SensitiveData::FromJson(*doc->sensitiveDataStr)->totalAD;
            if (last > 0) {
                ++completedRounds;
                EXPECT_GE(saved, last) << "round " << round;
                EXPECT_LE(saved, last + 1) << "round " << round;
                PlayerData::instance().Init();
                EXPECT_EQ(PlayerData::data().sensitiveData->totalAD, saved) << "round " << round;
            }
            PlayerData::ResetForTests();
        }
        engine::PlayerPrefs::Close();
    }
    EXPECT_GE(completedRounds, 6);
    engine::PlayerPrefs::Open(dir);
    runtime = std::make_unique<engine::Runtime>();
}

}  // namespace
