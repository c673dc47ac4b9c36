#pragma once
// Stored preferences: a typed key-value store kept in one SQLite file under a folder (the user data
// folder by default). Every Set is its own committed transaction (WAL, synchronous=FULL), so a Set
// that returned survives a crash or a kill at any moment, and a value is never half-written.
// Save() checkpoints the log into the main file; it is not needed for durability. Closing folds it
// in too, but for the process-wide store (PlayerPrefs), which ends with the program: a checkpoint
// syncs the disk twice, so its log stays beside the file for the next opening (SQLite folds it in
// by itself once it is long).
//
// A value has one type; reading it as another type gives the caller's default, as does a missing key.
// Main-thread use is the norm, but calls are serialised by a mutex so a worker may write too.
//
// A Batch joins the writes made inside its scope into one transaction, committed (one durable write)
// when the scope ends: for a burst of writes inside one call that are only wanted together. While a
// batch is open, other threads' calls wait for it to end, so their writes keep the rule above.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
public:
    // Opens (or creates) "<folder>/prefs.db". A file that is not a readable store is moved aside with
    // its write-ahead log to "prefs.db.unreadable" (then ".unreadable.2", ... : every copy is kept),
    // logged as an error naming what failed, and a fresh store is started, so the game can run.
    explicit PreferenceStore(const std::string& folder);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    // Each returns false (and logs) when the write could not be committed.
    bool SetInt(std::string_view key, int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetDouble(std::string_view key, double value);
    bool SetString(std::string_view key, std::string_view value);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0);
    double GetDouble(std::string_view key, double defaultValue = 0);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Folds the write-ahead log into the main file.
    bool Save();

    // The number of stored keys (for tests and tools).
    int Count();

    // Batches nest; the outermost one commits. End it on the thread that began it.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };
    // Inside its scope, a write outside a batch is committed without waiting for the disk: it
    // survives a crash or a kill of the program (the log holds it before the call returns), not the
    // machine's loss of power, until the next durable commit, which syncs the log with every
    // earlier write in it, in order. For writes that the store can lose back to its last durable
    // state without harm (values made again from that state). A batch still commits durably.
    class Relaxed {
    public:
        explicit Relaxed(PreferenceStore& store);
        ~Relaxed();
        Relaxed(const Relaxed&) = delete;
        Relaxed& operator=(const Relaxed&) = delete;

    private:
        PreferenceStore& store_;
    };
    // Durable transactions committed so far (each plain write outside a batch and a relaxed scope is
    // one; tests count them).
    int64_t commits() const { return commits_; }

private:
    enum class Type : int { Int = 1, Float = 2, String = 3, Double = 4 };
    bool Open();
    bool Exec(const char* sql);
    bool Put(std::string_view key, Type type, const void* blob, size_t size, double real, int64_t integer);
    // Runs `fn(stmt)` when the key holds a value of `type`.
    template <typename Fn>
    bool Read(std::string_view key, Type type, Fn&& fn);
    void LogSqlError(const char* what);
    // After a write statement: one commit more unless a batch holds the transaction open.
    void Committed();

    std::string folder_, path_;
    std::string openError_;  // why the last Open failed
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    // Recursive: a batch holds it from its start to its end, and the writes inside lock it again.
    std::recursive_mutex mutex_;
    int batchDepth_ = 0;
    int relaxedDepth_ = 0;
    bool relaxed_ = false;  // synchronous=NORMAL while a relaxed scope outside a batch is open
    int64_t commits_ = 0;
};

// The process-wide store in the engine's vocabulary, opened on first use under
// Application::persistentDataPath (or the folder given to Open).
class PlayerPrefs {
public:
    static void Open(const std::string& folder);
    static void Close();
    static PreferenceStore& Store();

    static bool SetInt(std::string_view key, int32_t v) { return Store().SetInt(key, v); }
    static bool SetFloat(std::string_view key, float v) { return Store().SetFloat(key, v); }
    static bool SetDouble(std::string_view key, double v) { return Store().SetDouble(key, v); }
    static bool SetString(std::string_view key, std::string_view v) { return Store().SetString(key, v); }
    static int32_t GetInt(std::string_view key, int32_t d = 0) { return Store().GetInt(key, d); }
    static float GetFloat(std::string_view key, float d = 0) { return Store().GetFloat(key, d); }
    static double GetDouble(std::string_view key, double d = 0) { return Store().GetDouble(key, d); }
    static std::string GetString(std::string_view key, std::string_view d = {}) { return Store().GetString(key, d); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }
};

}  // namespace engine
