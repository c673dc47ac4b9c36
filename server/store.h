#pragma once
// The server's SQLite store: players with their save documents, gift codes and who redeemed them.
// Every statement binds its values; no outside text is ever spliced into SQL. Writes go through one
// connection guarded by a mutex (the HTTP server answers on a pool of threads); lookups borrow
// read-only connections of their own, so they never queue behind a write's sync (the log lets
// readers see the last commit while a write is in progress).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kitchen_server {

struct PlayerRecord {
    std::string id;
    std::string openId;   // empty when unknown
    std::string regTime;  // "yyyy-MM-dd HH:mm:ss", UTC+8
    bool certified = false;
    std::optional<std::string> save;  // the last uploaded save document (JSON text), byte for byte
    int64_t updatedMs = 0;
};

struct GiftCode {
    std::string code;
    int codeType = 0;
    std::string codeDes;
    std::vector<std::string> startTime;  // validity windows, "yyyy-MM-dd-HH:mm:ss" in UTC+8
    std::vector<std::string> endTime;
    std::vector<std::string> rewards;  // "itemId:count"
    int maxUses = 0;                   // redemptions over all players; 0 = no limit
};

enum class SaveResult { Saved, NoPlayer, Failed };

enum class RedeemResult { Redeemed, AlreadyUsedByPlayer, Exhausted, Failed };

class Store {
public:
    // Opens (and creates) the store file. On failure returns null and sets error.
    static std::unique_ptr<Store> Open(const std::string& path, std::string* error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::optional<PlayerRecord> FindPlayer(const std::string& id);
    // The most recently saved player whose open id matches and who has a save; else the most recent
    // player with that open id.
    std::optional<PlayerRecord> FindPlayerByOpenId(const std::string& openId);
    bool CreatePlayer(const PlayerRecord& player, int64_t nowMs);
    bool SetOpenIdIfEmpty(const std::string& id, const std::string& openId, int64_t nowMs);
    // Saved once the save is on disk; NoPlayer when there is no such player (nothing is read
    // first: the write itself finds out); Failed when it was not kept (a failed write or commit, or
    // the store is closing). One writer thread takes every upload queued so far, writes
    // them in one transaction in the order they came and syncs once: no upload is answered before
    // its group's commit, and a failed commit fails every upload of the group.
    SaveResult StoreSave(const std::string& id, const std::string& openId, const std::string& saveJson,
                   int64_t nowMs);
    // Stops taking uploads: those already queued are written and answered first, later ones fail at
    // once. The destructor closes too.
    void CloseSaves();
    // Uploads waiting for the writer, not counting the group being written.
    size_t QueuedSaves();
    // Runs on the writer as each group of uploads commits, with the group's size; false fails the
    // commit, as a full disk would. For tests.
    void SetSaveCommitCheck(std::function<bool(size_t)> check);
    bool SetCertified(const std::string& id, int64_t nowMs);
    int64_t PlayerCount();

    bool UpsertGiftCode(const GiftCode& code);
    std::optional<GiftCode> FindGiftCode(const std::string& code);
    int64_t GiftCodeUses(const std::string& code);
    // Records the redemption in one transaction, checking per-player and total use.
    RedeemResult RedeemGiftCode(const GiftCode& code, const std::string& playerId, int64_t nowMs);

    const std::string& LastError() const { return lastError_; }

    // Checkpoints the log-folding thread has run so far, and a wait of at most `timeout` for the
    // count to reach `n` (for tests and tools); false when it did not.
    uint64_t CheckpointRuns();
    bool WaitForCheckpointRuns(uint64_t n, std::chrono::milliseconds timeout);

private:
    // The lookups, run on read-only connections.
    enum class Read { PlayerById, PlayerByOpenId, PlayerCount, GiftCode, GiftCodeUses, Count };
    // An upload waiting for the writer. The texts belong to the caller, who waits for the answer.
    struct SaveRequest {
        const std::string* id;
        const std::string* openId;
        const std::string* json;
        int64_t nowMs;
        SaveResult result = SaveResult::Failed;
        std::promise<SaveResult> answer;
    };
    class ReadLease;
    struct Reader;
    Store(sqlite3* db, std::string path);
    bool Exec(const char* sql);
    SaveResult WriteSave(const SaveRequest& r);
    void CommitSaves(std::vector<SaveRequest>& group, const std::function<bool(size_t)>& check);
    void WriteSaves();
    std::optional<PlayerRecord> QueryPlayer(Read query, const std::string& key);
    // Folds the log into the main file on a thread of its own, so no upload waits for that.
    void StartCheckpoints();
    void Checkpoints();
    static int OnCommit(void* store, sqlite3* db, const char* name, int frames);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::mutex mutex_;
    // Read-only connections not lent out now.
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Reader>> idleReaders_;
    std::string lastError_;
    sqlite3_stmt* saveStatement_ = nullptr;  // prepared once, used by the writer under mutex_
    // The upload queue and its writer.
    std::mutex saveQueueMutex_;
    std::condition_variable savesQueued_;
    std::vector<SaveRequest> pendingSaves_;
    bool savesClosed_ = false;
    std::function<bool(size_t)> saveCommitCheck_;
    std::thread saveWriter_;
    // The checkpointer: woken when the log has grown long enough.
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool checkpointDue_ = false;
    bool stopping_ = false;
    uint64_t checkpointRuns_ = 0;
    std::condition_variable checkpointRan_;
    std::thread checkpointer_;
};

}  // namespace kitchen_server
