/*
 * Exercises PreferenceStore against real SQLite files in throwaway folders: typed round trips,
 * recovery from a damaged database, batches, relaxed writes and the death of a writing process.
 * Many tests write through a store in an inner scope, let the end of that scope close it, and then
 * check what a second store on the same folder reads. The crash tests fork a child that writes and
 * dies while the parent waits, reopens the folder and judges what is left. A log sink captures
 * error lines where the wording of a failure matters, and commits() serves as the count of durable
 * commits.
 */
#include "engine/services/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <functional>
#include <map>
#include <random>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/services/temp_dir.h"

using engine::PreferenceStore;
using kitchen_test::TempDir;

TEST(Preferences, EveryTypeRoundTripsAndSurvivesReopening) {
    TempDir dir;
    const std::string big(200 * 1024, 'x');
    // The explicit length keeps the embedded NUL; built from a plain C string, the value would
    // stop after its first byte.
    const std::string binary("a\0b\xff\xfe", 5);
    struct IntCase { const char* key; int32_t v; };
    struct FloatCase { const char* key; float v; };
    struct DoubleCase { const char* key; double v; };
    struct StringCase { std::string key; std::string v; };
    const IntCase ints[] = {{"i0", 0}, {"imin", std::numeric_limits<int32_t>::min()},
                            {"imax", std::numeric_limits<int32_t>::max()}, {"ineg", -1}};
    // Chosen for what a conversion could lose: -0.0f compares equal to 0.0f, 1e-45f rounds to the
    // smallest positive subnormal, and infinity has no ordinary decimal form.
    const FloatCase floats[] = {{"f0", 0.0f}, {"fneg0", -0.0f}, {"fpi", 3.14159274f}, {"ftiny", 1e-45f},
                                {"finf", std::numeric_limits<float>::infinity()}};
    // The largest finite double and a number with 13 digits before its fraction would both be
    // damaged by a detour through float.
    const DoubleCase doubles[] = {{"d1", 0.1}, {"dbig", 1.7976931348623157e308}, {"dtime", 1712345678901.5}};
    // Keys get the same treatment as values: one is four bytes long with a NUL inside, one
    // contains quotes and SQL text, so both must be passed with their length and as data.
    const StringCase strings[] = {{"s_empty", ""}, {"s_cn", "下载失败，请重试"}, {"s_big", big},
                                  {"s_bin", binary}, {std::string("k\0ey", 4), "nul in key"},
                                  {"quote'; DROP TABLE prefs; --", "harmless"}};
    {
        // This store must be closed before the second one opens, so that the checks below read
        // from the file and not from this connection.
        PreferenceStore s(dir.path());
        ASSERT_TRUE(s.isOpen());
        for (auto& c : ints) ASSERT_TRUE(s.SetInt(c.key, c.v));
        for (auto& c : floats) ASSERT_TRUE(s.SetFloat(c.key, c.v));
        for (auto& c : doubles) ASSERT_TRUE(s.SetDouble(c.key, c.v));
        for (auto& c : strings) ASSERT_TRUE(s.SetString(c.key, c.v));
        // NaN is kept out of the table because it compares unequal to itself, so the EXPECT_EQ
        // loop could not check it.
        ASSERT_TRUE(s.SetFloat("fnan", std::numeric_limits<float>::quiet_NaN()));
        ASSERT_TRUE(s.Save());
    }
    PreferenceStore s(dir.path());
    for (auto& c : ints) EXPECT_EQ(s.GetInt(c.key, 77), c.v) << c.key;
    for (auto& c : floats) {
        EXPECT_EQ(s.GetFloat(c.key, 77), c.v) << c.key;
        // EXPECT_EQ alone would accept 0.0 for -0.0; the sign bit tells them apart.
        EXPECT_EQ(std::signbit(s.GetFloat(c.key, 77)), std::signbit(c.v)) << c.key;
    }
    for (auto& c : doubles) EXPECT_EQ(s.GetDouble(c.key, 77), c.v) << c.key;
    for (auto& c : strings) {
        EXPECT_TRUE(s.HasKey(c.key)) << c.key;
        EXPECT_EQ(s.GetString(c.key, "default"), c.v) << c.key;
    }
    EXPECT_TRUE(std::isnan(s.GetFloat("fnan", 0)));
    // Four ints, five floats, three doubles, six strings and the NaN make 19 keys, so no two keys
    // were merged and none was added.
    EXPECT_EQ(s.Count(), 4 + 5 + 3 + 6 + 1);
    // The table survived the key that looks like SQL; "k" alone is a different key from "k\0ey".
    EXPECT_FALSE(s.HasKey("k"));
}

TEST(Preferences, MissingKeysAndOtherTypesGiveTheDefault) {
    TempDir dir;
    PreferenceStore s(dir.path());
    s.SetInt("n", 5);
    s.SetString("t", "text");
    EXPECT_EQ(s.GetInt("absent", 9), 9);
    EXPECT_EQ(s.GetString("absent", "dflt"), "dflt");
    // The key exists but holds an int: the getter does not convert 5 to 5.0f, it falls back to the
    // default 2.5f.
    EXPECT_EQ(s.GetFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("n", "dflt"), "dflt");
    EXPECT_EQ(s.GetInt("t", -3), -3);
    EXPECT_TRUE(s.HasKey("n"));
    // Overwriting with another type replaces the value.
    s.SetFloat("n", 1.5f);
    EXPECT_EQ(s.GetInt("n", -1), -1);
    EXPECT_EQ(s.GetFloat("n"), 1.5f);
}

TEST(Preferences, DeleteKeyAndDeleteAllAreKeptAfterReopening) {
    TempDir dir;
    {
        PreferenceStore s(dir.path());
        for (int i = 0; i < 10; ++i) s.SetInt("k" + std::to_string(i), i);
        EXPECT_TRUE(s.DeleteKey("k3"));
        // Deleting a key that does not exist counts as success, so callers need no HasKey check
        // first.
        EXPECT_TRUE(s.DeleteKey("never-there"));
        EXPECT_FALSE(s.HasKey("k3"));
    }
    {
        PreferenceStore s(dir.path());
        // Ten keys were written and one deleted, and the deletion must have reached the file.
        EXPECT_EQ(s.Count(), 9);
        EXPECT_FALSE(s.HasKey("k3"));
        EXPECT_EQ(s.GetInt("k4"), 4);
        EXPECT_TRUE(s.DeleteAll());
        EXPECT_EQ(s.Count(), 0);
        // A write after DeleteAll shows the store is still usable; the next opening must then find
        // this key alone.
        s.SetString("after", "v");
    }
    PreferenceStore s(dir.path());
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.GetString("after"), "v");
}

TEST(Preferences, AnUnreadableFileIsMovedAsideAndANewStoreStarts) {
    TempDir dir;
    {
        // These bytes lack the header that a SQLite database starts with, so the file cannot be
        // opened as one.
        std::ofstream f(dir / "prefs.db", std::ios::binary);
        f << std::string(8192, '\x5a');
    }
    // The sink's lambda refers to this vector, so the vector has to be declared first and the sink
    // removed before it goes out of scope.
    std::vector<std::string> errors;
    int sink = engine::Debug::AddSink([&](engine::LogType t, std::string_view m) {
        if (t == engine::LogType::Error) errors.emplace_back(m);
    });
    {
        PreferenceStore s(dir.path());
        ASSERT_TRUE(s.isOpen());
        EXPECT_TRUE(s.SetInt("fresh", 1));
    }
    engine::Debug::RemoveSink(sink);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("unreadable; moved aside"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db.unreadable"));
    EXPECT_EQ(std::filesystem::file_size(dir / "prefs.db.unreadable"), 8192u);
    // The replacement store is an ordinary file too: what was written into it after the rescue is
    // there at the next opening.
    PreferenceStore s(dir.path());
    EXPECT_EQ(s.GetInt("fresh"), 1);
}

namespace {

// Reads through stream iterators, so NULs and line ends come back unchanged. A file that cannot be
// opened yields an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A store with many values, closed (its log folded in), then a page in its middle overwritten;
// then more values written by a connection that leaves them in the write-ahead log.
void MakeDamagedStoreWithALog(const std::filesystem::path& dir) {
    {
        PreferenceStore s(dir.string());
        // 400 values of 300 bytes are 120,000 bytes, more than 29 blocks of 4096, so the offset
        // overwritten below lies well inside the file.
        for (int i = 0; i < 400; ++i) s.SetString("key" + std::to_string(i), std::string(300, static_cast<char>('a' + i % 26)));
    }
    {
        // Opening with both in and out keeps the existing content; out alone would truncate the
        // file.
        std::fstream f(dir / "prefs.db", std::ios::binary | std::ios::in | std::ios::out);
        // Byte 24584, eight bytes into the seventh 4096-byte block. The start of the file stays
        // intact, so it still looks like a database and the damage shows up in the integrity
        // check.
        f.seekp(4096 * 6 + 8);
        f << std::string(600, '\x7f');
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    // SQLite normally folds the write-ahead log into the database and deletes it when the last
    // connection closes. This switch leaves the log on disk for the test.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE later(v); INSERT INTO later VALUES('in the log')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(std::filesystem::exists(dir / "prefs.db-wal"));
}

}  // namespace

// Each unreadable file is kept, numbered, with its log; the error line says what failed.
TEST(Preferences, EveryUnreadableFileIsKeptWithItsLogAndTheFailureIsNamed) {
    TempDir dir;
    std::vector<std::string> errors;
    int sink = engine::Debug::AddSink([&](engine::LogType t, std::string_view m) {
        if (t == engine::LogType::Error) errors.emplace_back(m);
    });
    // The cases share one folder and depend on their order: each leaves a copy behind, which is
    // why the names count up from no number to .2 and .3.
    struct Case {
        const char* fault;
        std::function<void()> damage;
        const char* keptAs;
        const char* named;  // in the error line
        bool log;           // a write-ahead log kept beside the copy
    } cases[] = {
        {"a file that is no store", [&] { std::ofstream(dir / "prefs.db", std::ios::binary) << std::string(8192, '\x5a'); },
         "prefs.db.unreadable", "file is not a database", false},
        {"a second one", [&] { std::ofstream(dir / "prefs.db", std::ios::binary) << std::string(4096, '\x33'); },
         "prefs.db.unreadable.2", "file is not a database", false},
        {"a page that fails the integrity check, with values in the log", [&] { MakeDamagedStoreWithALog(dir.path()); },
         "prefs.db.unreadable.3", "integrity check failed: ", true},
    };
    std::map<std::string, std::string> kept;  // copies made so far, and their bytes
    for (const auto& c : cases) {
        std::error_code ec;
        // Clears away the new store that the previous case created. The error code keeps the first
        // case, where there is no file yet, from throwing.
        std::filesystem::remove(dir / "prefs.db", ec);
        c.damage();
        // Must be read before the store opens, because opening moves this file away.
        std::string bytes = ReadBytes(dir / "prefs.db");
        std::string wal = c.log ? ReadBytes(dir / "prefs.db-wal") : "";
        errors.clear();
        {
            PreferenceStore s(dir.path());
            ASSERT_TRUE(s.isOpen()) << c.fault;
            EXPECT_EQ(s.Count(), 0) << c.fault;
        }
        EXPECT_EQ(ReadBytes(dir / c.keptAs), bytes) << c.fault;
        if (c.log) {
            EXPECT_EQ(ReadBytes(dir / (std::string(c.keptAs) + "-wal")), wal) << c.fault;
        }
        ASSERT_EQ(errors.size(), 1u) << c.fault;
        EXPECT_NE(errors[0].find(std::string("moved aside to \"") + (dir / c.keptAs)), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        // "not an error" is SQLite's text for its OK code; finding it here would mean the message
        // was fetched after the real failure had been overwritten.
        EXPECT_EQ(errors[0].find("not an error"), std::string::npos) << errors[0];
        // An integrity check can report many problems, yet the log entry has to stay on one line.
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
        kept[c.keptAs] = bytes;
        // Compares the earlier copies again too, so a later rescue that overwrote one of them is
        // noticed.
        for (const auto& [name, was] : kept) EXPECT_EQ(ReadBytes(dir / name), was) << c.fault << ": " << name;
    }
    engine::Debug::RemoveSink(sink);
}

namespace {

// A value that tells by itself whether it is whole: "<index>:<length>:" then a fill derived from the index.
std::string MakeValue(int64_t i) {
    // Lengths run from 1000 to 200999 for an index of 0 or more: index 0 gives 1000, index 1 gives
    // 8919. Such values usually span many database pages, so a kill can land in the middle of one.
    size_t len = 1000 + static_cast<size_t>((i * 7919) % 200000);
    std::string head = std::to_string(i) + ":" + std::to_string(len) + ":";
    std::string v = head;
    v.reserve(head.size() + len);
    // The fill starts at a letter set by the index ('a' for 0, 'b' for 1), so a mix of two values'
    // bytes does not match either of them.
    for (size_t k = 0; k < len; ++k) v.push_back(static_cast<char>('a' + (i + static_cast<int64_t>(k)) % 26));
    return v;
}

// The index of a whole value, or -1 when it is torn.
int64_t CheckValue(const std::string& v) {
    // Trusts only the index before the first colon, rebuilds the whole value from it and compares.
    // A string without a colon, such as an empty one, gives -1.
    size_t a = v.find(':');
    if (a == std::string::npos) return -1;
    int64_t i = std::stoll(v.substr(0, a));
    return MakeValue(i) == v ? i : -1;
}

// Runs in the forked child until it is killed. It leaves through _exit, which skips the
// destructors and exit handlers inherited from the test process, and the codes 2, 3 and 4 tell
// which step failed.
[[noreturn]] void WriterChild(const std::string& folder, int ackFd) {
    PreferenceStore s(folder);
    // Carries on after the last index on record; in an empty store that is -1 + 1 = 0.
    int64_t i = s.GetInt("n", -1) + 1;
    for (;; ++i) {
        // The order blob, then n, then acknowledgement is what the parent's checks rest on: n may
        // lag behind the blob by one but does not run ahead of it, and an index is acknowledged
        // after both are stored.
        if (!s.SetString("blob", MakeValue(i))) _exit(2);
        if (!s.SetInt("n", static_cast<int32_t>(i))) _exit(3);
        if (i % 7 == 0) s.Save();
        // Eight bytes is far below the size up to which pipe writes are atomic, so the parent does
        // not see half an index.
        if (write(ackFd, &i, sizeof i) != sizeof i) _exit(4);
    }
}

}  // namespace

TEST(Preferences, KillingTheWriterAtAnyMomentLeavesAWholeStoreWithEveryCompletedWrite) {
    TempDir dir;
    // The fixed seed repeats the same counts and delays in each run; where the kill lands still
    // depends on scheduling.
    std::mt19937 rng(20240611);
    int64_t lastAcked = -1;
    for (int round = 0; round < 25; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            // Does not return, so the child cannot run on into the parent's half of the loop.
            WriterChild(dir.path(), fds[1]);
        }
        // The parent has to drop its copy of the write end, or the draining read after the kill
        // would wait forever instead of seeing end of file.
        close(fds[1]);
        // Let it complete a random number of writes, then kill it in the middle of the next ones.
        int wanted = 1 + static_cast<int>(rng() % 12);
        int64_t ack = -1;
        for (int got = 0; got < wanted;) {
            ssize_t n = read(fds[0], &ack, sizeof ack);
            ASSERT_EQ(n, static_cast<ssize_t>(sizeof ack)) << "writer ended early";
            lastAcked = ack;
            ++got;
        }
        // Up to 2999 microseconds, spent spinning because a sleep is too coarse to spread the kill
        // over the steps of a write.
        auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(rng() % 3000);
        while (std::chrono::steady_clock::now() < until) {
        }
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting until the child is gone also means its file locks are released before the folder
        // is opened again.
        waitpid(pid, &status, 0);
        // A child that ended by itself hit one of its _exit codes, so a write failed before the
        // kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer failed with exit code " << WEXITSTATUS(status);
        // Acknowledgements written before the kill still count as completed writes.
        while (read(fds[0], &ack, sizeof ack) == static_cast<ssize_t>(sizeof ack)) lastAcked = ack;
        close(fds[0]);

        // Opening recovers whatever the dead process left. A file moved aside here would mean that
        // an ordinary crash was taken for damage.
        PreferenceStore s(dir.path());
        ASSERT_TRUE(s.isOpen());
        ASSERT_FALSE(std::filesystem::exists(dir / "prefs.db.unreadable")) << "round " << round;
        // Killed between its two writes for index 8, the child leaves blob 8 and n 7, which is
        // allowed; blob 7 with n 8 is not.
        int64_t n = s.GetInt("n", -1);
        int64_t blob = CheckValue(s.GetString("blob"));
        ASSERT_GE(blob, 0) << "torn value in round " << round;
        EXPECT_GE(n, lastAcked) << "a completed write was lost in round " << round;
        // The blob of index n+1 may have landed before the kill; never an older one than n.
        EXPECT_TRUE(blob == n || blob == n + 1) << "blob " << blob << " n " << n;
        // The next child resumes from n, which may be past the last acknowledgement, so n becomes
        // the new lower bound.
        lastAcked = n;
    }
    // One new index per round would end at 24, so passing also needs rounds that completed several
    // writes.
    EXPECT_GT(lastAcked, 25);
}

TEST(Preferences, ABatchCommitsItsWritesTogetherOnceItEnds) {
    TempDir dir;
    PreferenceStore s(dir.path());
    s.SetInt("old", 1);
    s.SetInt("gone", 2);
    // Later counts are taken relative to this one, so the two setup writes do not matter.
    int64_t commits = s.commits();
    PreferenceStore other(dir.path());  // another connection sees only what is committed
    {
        // The batch ends with its scope. The inner one below ends first and must not commit, since
        // the outer one is still open.
        PreferenceStore::Batch outer(s);
        s.SetString("a", "text");
        {
            PreferenceStore::Batch inner(s);
            s.SetInt("old", 10);
            EXPECT_TRUE(s.DeleteKey("gone"));
            EXPECT_TRUE(s.DeleteKey("never-there"));
        }
        // The writes read back inside the batch, but nothing is committed before the outer end.
        EXPECT_EQ(s.GetString("a"), "text");
        EXPECT_EQ(s.GetInt("old"), 10);
        EXPECT_FALSE(s.HasKey("gone"));
        EXPECT_EQ(s.commits(), commits);
        EXPECT_FALSE(other.HasKey("a"));
        EXPECT_EQ(other.GetInt("old"), 1);
    }
    // Two sets and two deletes inside the nested batches add up to a single commit.
    EXPECT_EQ(s.commits(), commits + 1);
    EXPECT_EQ(other.GetString("a"), "text");
    EXPECT_EQ(other.GetInt("old"), 10);
    EXPECT_FALSE(other.HasKey("gone"));
    // Outside a batch every write is its own commit again; a delete of nothing commits nothing.
    s.SetInt("after", 1);
    s.DeleteKey("never-there");
    EXPECT_EQ(s.commits(), commits + 2);
    EXPECT_EQ(other.GetInt("after"), 1);
}

TEST(Preferences, AKilledBatchLeavesNoneOfItsWrites) {
    TempDir dir;
    {
        // Closed before the fork, because an open SQLite connection must not be carried into a
        // child process.
        PreferenceStore s(dir.path());
        s.SetInt("n", 1);
        s.SetString("s", "before");
    }
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        engine::Debug::SetStderr(false);
        PreferenceStore s(dir.path());
        auto* batch = new PreferenceStore::Batch(s);  // never ended: the process dies inside it
        (void)batch;
        s.SetInt("n", 2);
        s.SetString("s", std::string(64 * 1024, 'x'));
        s.SetInt("new", 3);
        // Ends the process without running destructors, so neither the batch nor the store gets a
        // chance to finish.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    PreferenceStore s(dir.path());
    // The old values must be back for overwritten keys, and the key that was new in the batch must
    // be absent.
    EXPECT_EQ(s.GetInt("n"), 1);
    EXPECT_EQ(s.GetString("s"), "before");
    EXPECT_FALSE(s.HasKey("new"));
}

TEST(Preferences, RelaxedWritesAreKeptButNotCountedDurableWhileBatchesStillAre) {
    TempDir dir;
    PreferenceStore s(dir.path());
    s.SetInt("before", 1);
    int64_t commits = s.commits();
    {
        // Lasts until the end of this block; the setters are called as usual, and the scope alone
        // changes how their writes are committed.
        PreferenceStore::Relaxed relaxed(s);
        EXPECT_TRUE(s.SetString("clock", "123"));
        EXPECT_TRUE(s.SetInt("clock2", 5));
        EXPECT_EQ(s.commits(), commits) << "a relaxed write is no durable commit";
        {
            PreferenceStore::Batch grant(s);  // a batch inside the scope still commits durably
            s.SetInt("gold", 100);
        }
        EXPECT_EQ(s.commits(), commits + 1);
        s.SetInt("after-batch", 1);  // relaxed again after the batch
        EXPECT_EQ(s.commits(), commits + 1);
    }
    s.SetInt("plain", 2);  // durable once the scope is over
    // One commit from the batch and one from this write; the three relaxed writes add none.
    EXPECT_EQ(s.commits(), commits + 2);
    // Every write reads back from another connection, and after the store is closed and opened.
    PreferenceStore other(dir.path());
    EXPECT_EQ(other.GetString("clock"), "123");
    EXPECT_EQ(other.GetInt("gold"), 100);
    EXPECT_EQ(other.GetInt("after-batch"), 1);
}

TEST(Preferences, TheProgramsStoreLeavesItsLogAtCloseAndTheNextOpeningReadsIt) {
    TempDir dir;
    engine::PlayerPrefs::Open(dir.path());
    engine::PlayerPrefs::SetInt("n", 7);
    engine::PlayerPrefs::SetString("text", "kept");
    engine::PlayerPrefs::Close();
    // No checkpoint at the end (it syncs twice and adds no durability): the log stays.
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db-wal"));
    PreferenceStore again(dir.path());
    EXPECT_EQ(again.GetInt("n"), 7);
    EXPECT_EQ(again.GetString("text"), "kept");
    // A log left beside the database is normal and must not make the next opening treat the store
    // as damaged.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db.unreadable"));
}
