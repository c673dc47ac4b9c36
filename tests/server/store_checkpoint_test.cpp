// The store's log-folding thread: it folds the log into the file once the log is long, it stops
// with the store and leaves nothing in the log, and a kill at any moment of it loses no commit.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "server/store.h"
#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kPlayers = 30;

// A late-game sized document (about 200 KB, some fifty pages of the log) that names its upload.
std::string Document(int n) { return "{\"n\":" + std::to_string(n) + ",\"pad\":\"" + std::string(200'000, 'x') + "\"}"; }

int NumberOf(const std::string& doc) { return std::stoi(doc.substr(5, doc.find(',') - 5)); }

class StoreCheckpoints : public kitchen_test::Test {
protected:
    std::string Path() const { return (dir.path() / "store.db").string(); }
    std::unique_ptr<Store> OpenStore() {
        std::string error;
        auto s = Store::Open(Path(), &error);
        EXPECT_TRUE(s) << error;
        return s;
    }
    static void CreatePlayers(Store& s) {
        for (int p = 0; p < kPlayers; ++p)
            ASSERT_TRUE(s.CreatePlayer({"p" + std::to_string(p), "", "2024-06-01 08:00:00", false, {}, 0}, 1));
    }
    // One upload per player: some 1500 pages, past the length that starts a checkpoint.
    static void UploadRound(Store& s, int round) {
        for (int p = 0; p < kPlayers; ++p)
            ASSERT_EQ(s.StoreSave("p" + std::to_string(p), "", Document(round * kPlayers + p), 10 + round),
                      SaveResult::Saved);
    }
    uintmax_t SizeOf(const std::string& suffix) const {
        std::error_code ec;
        uintmax_t n = fs::file_size(Path() + suffix, ec);
        return ec ? 0 : n;
    }
    TempDir dir;
};

TEST_F(StoreCheckpoints, ALongLogIsFoldedIntoTheFileAndKeptShort) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    CreatePlayers(*store);
    const uintmax_t emptyFile = SizeOf("");
    // Uploads one after another, never waiting for the thread: some 15000 pages (60 MB) through
    // the log, which without a restart would be as long.
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) UploadRound(*store, round);
    ASSERT_TRUE(store->WaitForCheckpointRuns(1, 60s));
    // The uploads now live in the file itself, and the log was reused from its start instead of
    // growing by every upload: it stays within a few checkpoints' length (4 KB pages).
    EXPECT_GT(SizeOf(""), emptyFile + 4'000'000);
    EXPECT_LT(SizeOf("-wal"), uintmax_t{8000} * (4096 + 24));
    for (int p = 0; p < kPlayers; ++p) {
        auto rec = store->FindPlayer("p" + std::to_string(p));
        ASSERT_TRUE(rec && rec->save);
        EXPECT_EQ(NumberOf(*rec->save), (kRounds - 1) * kPlayers + p);
    }
}

TEST_F(StoreCheckpoints, ClosingStopsTheThreadAndLeavesEverythingInTheFile) {
    struct Case {
        const char* name;
        int rounds;  // 0: the thread never had work; 1: a checkpoint is due or running at the close
    } cases[] = {{"idle", 0}, {"checkpoint due", 1}, {"after several", 3}};
    for (const Case& c : cases) {
        {
            auto store = OpenStore();
            ASSERT_TRUE(store) << c.name;
            if (!store->FindPlayer("p0")) CreatePlayers(*store);
            for (int round = 0; round < c.rounds; ++round) UploadRound(*store, round);
        }  // closed here: the thread is stopped and joined before the connection goes
        EXPECT_FALSE(fs::exists(Path() + "-wal")) << c.name << ": the last connection folded and removed the log";
        auto store = OpenStore();
        ASSERT_TRUE(store) << c.name;
        for (int p = 0; p < kPlayers; ++p) {
            auto rec = store->FindPlayer("p" + std::to_string(p));
            ASSERT_TRUE(rec) << c.name;
            if (c.rounds > 0) {
                ASSERT_TRUE(rec->save) << c.name;
                EXPECT_EQ(NumberOf(*rec->save), (c.rounds - 1) * kPlayers + p) << c.name;
            }
        }
    }
}

// The child: uploads for ever, round after round, reporting each upload once it returned.
[[noreturn]] void UploadForever(const std::string& path, int fd) {
    std::string error;
    auto store = Store::Open(path, &error);
    if (!store) _exit(2);
    for (int p = 0; p < kPlayers; ++p)
        if (!store->FindPlayer("p" + std::to_string(p)) &&
            !store->CreatePlayer({"p" + std::to_string(p), "", "2024-06-01 08:00:00", false, {}, 0}, 1))
            _exit(3);
    for (int n = 1;; ++n) {
        if (store->StoreSave("p" + std::to_string(n % kPlayers), "", Document(n), n) != SaveResult::Saved) _exit(4);
        int64_t runs = static_cast<int64_t>(store->CheckpointRuns());
        int64_t report[2] = {n, runs};
        if (write(fd, report, sizeof report) != sizeof report) _exit(5);
    }
}

TEST_F(StoreCheckpoints, AKillWhileTheLogIsFoldedLosesNoCommittedUpload) {
    // Killed at different points of the checkpoints: the last reported upload of every player, or
    // one newer, is what a restart reads.
    for (int killAfter : {60, 97, 151, 203}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            UploadForever(Path(), fds[1]);
        }
        close(fds[1]);
        std::map<int, int> reported;  // player -> last upload number that returned
        int64_t report[2] = {0, 0};
        int64_t runs = 0;
        while (read(fds[0], report, sizeof report) == sizeof report) {
            reported[static_cast<int>(report[0] % kPlayers)] = static_cast<int>(report[0]);
            runs = report[1];
            if (report[0] >= killAfter) break;
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);
        ASSERT_GE(report[0], killAfter);
        EXPECT_GE(runs, 1) << "kill after " << killAfter << ": the log was folded at least once before";

        auto store = OpenStore();
        ASSERT_TRUE(store) << "kill after " << killAfter;
        for (const auto& [player, n] : reported) {
            auto rec = store->FindPlayer("p" + std::to_string(player));
            ASSERT_TRUE(rec && rec->save) << "kill after " << killAfter << ", p" << player;
            int stored = NumberOf(*rec->save);
            EXPECT_TRUE(stored == n || stored == n + kPlayers) << "kill after " << killAfter << ", p" << player
                                                               << ": " << stored << " stored, " << n << " returned";
        }
    }
}

}  // namespace
}  // namespace kitchen_server::testing
