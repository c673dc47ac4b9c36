#include "server/store.h"

#include <sqlite3.h>

#include <array>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

namespace kitchen_server {

namespace {

// A prepared statement that finalises itself. Bind indexes start at 1, as in SQLite.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    // A statement kept prepared elsewhere: left reset and unbound for its next use.
    explicit Statement(sqlite3_stmt* kept) : stmt_(kept), kept_(true) {}
    ~Statement() {
        if (!kept_) {
            sqlite3_finalize(stmt_);
        } else if (stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& Bind(int i, const std::string& v) {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& BindNull(int i) {
        sqlite3_bind_null(stmt_, i);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    bool Run() { return Step() == SQLITE_DONE; }

    std::string Text(int col) const {
        const unsigned char* p = sqlite3_column_text(stmt_, col);
        int n = sqlite3_column_bytes(stmt_, col);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
    }
    bool IsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
    int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool kept_ = false;
};

std::vector<std::string> StringList(const std::string& json) {
    std::vector<std::string> out;
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array()) return out;
    for (const auto& v : parsed)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

std::string ListJson(const std::vector<std::string>& list) {
    return nlohmann::json(list).dump();
}

#define KITCHEN_PLAYER_COLUMNS "id, open_id, reg_time, certified, save, updated_ms"

// The lookups, each kept prepared on every read-only connection: preparing one costs more than
// running it.
const char* const kReadSql[] = {
    "SELECT " KITCHEN_PLAYER_COLUMNS " FROM players WHERE id = ?1",
    "SELECT " KITCHEN_PLAYER_COLUMNS
    " FROM players WHERE open_id = ?1 AND open_id <> ''"
    " ORDER BY (save IS NOT NULL) DESC, updated_ms DESC, rowid DESC LIMIT 1",
    "SELECT COUNT(*) FROM players",
    "SELECT code, code_type, code_des, start_time, end_time, rewards, max_uses FROM gift_codes WHERE code = ?1",
    "SELECT COUNT(*) FROM gift_redemptions WHERE code = ?1",
};
#undef KITCHEN_PLAYER_COLUMNS

// Readers kept open for the next lookup; more than this many at once are closed when returned.
constexpr size_t kIdleReaders = 64;
// The log length (in pages) at which a checkpoint is started, as SQLite's own default.
constexpr int kCheckpointFrames = 1000;
// The log length at which a checkpoint also makes the next write start the log again.
constexpr int kRestartFrames = 4 * kCheckpointFrames;

// SQLite counts every allocation of every connection under one process-wide mutex unless told
// not to before its first use; with a reader per request that mutex is where lookups and the
// writer queue. Nothing here reads those counts.
void ConfigureSqliteOnce() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

// A read-only connection with its lookups prepared as they are first used.
struct Store::Reader {
    static_assert(std::size(kReadSql) == static_cast<size_t>(Read::Count));
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, static_cast<size_t>(Read::Count)> statements{};
    ~Reader() {
        for (sqlite3_stmt* st : statements) sqlite3_finalize(st);
        sqlite3_close(db);
    }
};

// A read-only connection for one lookup, returned to the store afterwards. When none can be
// opened the lookup runs on the writing connection, under its mutex, as it would without readers.
class Store::ReadLease {
public:
    explicit ReadLease(Store& store) : store_(store) {
        {
            std::lock_guard lock(store_.readersMutex_);
            if (!store_.idleReaders_.empty()) {
                reader_ = std::move(store_.idleReaders_.back());
                store_.idleReaders_.pop_back();
            }
        }
        if (!reader_) reader_ = OpenReader(store_.path_);
        if (!reader_) writer_.emplace(store_.mutex_);
    }
    ~ReadLease() {
        sqlite3_finalize(once_);
        if (!reader_) return;
        std::lock_guard lock(store_.readersMutex_);
        if (store_.idleReaders_.size() < kIdleReaders) store_.idleReaders_.push_back(std::move(reader_));
    }
    ReadLease(const ReadLease&) = delete;
    ReadLease& operator=(const ReadLease&) = delete;

    // The lookup's statement, reset after use by the Statement that borrows it; null when it
    // cannot be prepared. A lease runs one lookup.
    sqlite3_stmt* Prepare(Read query) {
        const char* sql = kReadSql[static_cast<size_t>(query)];
        if (!reader_) {
            sqlite3_prepare_v2(store_.db_, sql, -1, &once_, nullptr);
            return once_;
        }
        sqlite3_stmt*& kept = reader_->statements[static_cast<size_t>(query)];
        if (!kept) sqlite3_prepare_v3(reader_->db, sql, -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr);
        return kept;
    }

private:
    static std::unique_ptr<Reader> OpenReader(const std::string& path) {
        auto reader = std::make_unique<Reader>();
        if (sqlite3_open_v2(path.c_str(), &reader->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
            return nullptr;
        sqlite3_busy_timeout(reader->db, 5000);
        return reader;
    }

    Store& store_;
    std::unique_ptr<Reader> reader_;
    sqlite3_stmt* once_ = nullptr;  // the lookup's statement on the writing connection
    std::optional<std::lock_guard<std::mutex>> writer_;
};

Store::Store(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

std::unique_ptr<Store> Store::Open(const std::string& path, std::string* error) {
    ConfigureSqliteOnce();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = "cannot open store " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    std::unique_ptr<Store> store(new Store(db, path));
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS players ("
        "  id TEXT PRIMARY KEY, open_id TEXT NOT NULL DEFAULT '', reg_time TEXT NOT NULL DEFAULT '',"
        "  certified INTEGER NOT NULL DEFAULT 0, save TEXT, created_ms INTEGER NOT NULL DEFAULT 0,"
        "  updated_ms INTEGER NOT NULL DEFAULT 0);"
        "CREATE INDEX IF NOT EXISTS players_open_id ON players(open_id);"
        "CREATE TABLE IF NOT EXISTS gift_codes ("
        "  code TEXT PRIMARY KEY, code_type INTEGER NOT NULL DEFAULT 0, code_des TEXT NOT NULL DEFAULT '',"
        "  start_time TEXT NOT NULL DEFAULT '[]', end_time TEXT NOT NULL DEFAULT '[]',"
        "  rewards TEXT NOT NULL DEFAULT '[]', max_uses INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS gift_redemptions ("
        "  code TEXT NOT NULL, player_id TEXT NOT NULL, at_ms INTEGER NOT NULL,"
        "  PRIMARY KEY (code, player_id));"
        "PRAGMA user_version=1;";
    if (!store->Exec(schema)) {
        if (error) *error = "cannot prepare store " + path + ": " + store->lastError_;
        return nullptr;
    }
    store->StartCheckpoints();
    try {
        store->saveWriter_ = std::thread([s = store.get()] { s->WriteSaves(); });
    } catch (const std::system_error& e) {
        if (error) *error = "cannot start the store's writer: " + std::string(e.what());
        return nullptr;
    }
    return store;
}

Store::~Store() {
    CloseSaves();
    if (checkpointer_.joinable()) {
        {
            std::lock_guard lock(checkpointMutex_);
            stopping_ = true;
        }
        checkpointWake_.notify_all();
        checkpointer_.join();
    }
    idleReaders_.clear();
    sqlite3_finalize(saveStatement_);
    sqlite3_close(db_);
}

void Store::StartCheckpoints() {
    // Each commit still syncs the log before it returns; only the later copy into the main file
    // moves off the writing thread. Without a checkpointer SQLite's own automatic one stays on.
    try {
        checkpointer_ = std::thread([this] { Checkpoints(); });
    } catch (const std::system_error&) {
        return;
    }
    sqlite3_wal_hook(db_, &Store::OnCommit, this);  // replaces the automatic checkpoint
}

int Store::OnCommit(void* store, sqlite3*, const char*, int frames) {
    if (frames < kCheckpointFrames) return SQLITE_OK;
    auto* self = static_cast<Store*>(store);
    {
        std::lock_guard lock(self->checkpointMutex_);
        self->checkpointDue_ = true;
    }
    self->checkpointWake_.notify_one();
    return SQLITE_OK;
}

void Store::Checkpoints() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
    }
    if (db) {
        sqlite3_busy_timeout(db, 5000);
        // A connection finds the log on its first read; until then a checkpoint on it does nothing.
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    std::unique_lock lock(checkpointMutex_);
    for (;;) {
        checkpointWake_.wait(lock, [this] { return checkpointDue_ || stopping_; });
        if (stopping_) break;
        checkpointDue_ = false;
        lock.unlock();
        // Passive: it copies what no reader still needs and never holds up a writer. But the log is
        // started again from its beginning only by a write that begins after a complete
        // checkpoint, and under steady uploads the next one always begins first: once the log is
        // this long, a restarting checkpoint (the writer waits for the little left to copy) lets
        // the next write reuse it instead of growing it for as long as the uploads keep coming.
        if (db) {
            int frames = 0;
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, nullptr);
            if (frames >= kRestartFrames)
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        } else {
            std::lock_guard writer(mutex_);
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        lock.lock();
        ++checkpointRuns_;
        checkpointRan_.notify_all();
    }
    lock.unlock();
    sqlite3_close(db);
}

uint64_t Store::CheckpointRuns() {
    std::lock_guard lock(checkpointMutex_);
    return checkpointRuns_;
}

bool Store::WaitForCheckpointRuns(uint64_t n, std::chrono::milliseconds timeout) {
    std::unique_lock lock(checkpointMutex_);
    return checkpointRan_.wait_for(lock, timeout, [&] { return checkpointRuns_ >= n; });
}

bool Store::Exec(const char* sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        lastError_ = msg ? msg : "unknown error";
        sqlite3_free(msg);
        return false;
    }
    return true;
}

std::optional<PlayerRecord> Store::QueryPlayer(Read query, const std::string& key) {
    ReadLease reader(*this);
    Statement st(reader.Prepare(query));
    st.Bind(1, key);
    if (st.Step() != SQLITE_ROW) return std::nullopt;
    PlayerRecord p;
    p.id = st.Text(0);
    p.openId = st.Text(1);
    p.regTime = st.Text(2);
    p.certified = st.Int(3) != 0;
    if (!st.IsNull(4)) p.save = st.Text(4);
    p.updatedMs = st.Int(5);
    return p;
}

std::optional<PlayerRecord> Store::FindPlayer(const std::string& id) {
    return QueryPlayer(Read::PlayerById, id);
}

std::optional<PlayerRecord> Store::FindPlayerByOpenId(const std::string& openId) {
    return QueryPlayer(Read::PlayerByOpenId, openId);
}

bool Store::CreatePlayer(const PlayerRecord& player, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    Statement st(db_,
                 "INSERT INTO players (id, open_id, reg_time, certified, save, created_ms, updated_ms)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)");
    st.Bind(1, player.id).Bind(2, player.openId).Bind(3, player.regTime).Bind(4, int64_t{player.certified});
    if (player.save)
        st.Bind(5, *player.save);
    else
        st.BindNull(5);
    st.Bind(6, nowMs);
    if (!st.Run()) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool Store::SetOpenIdIfEmpty(const std::string& id, const std::string& openId, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    Statement st(db_, "UPDATE players SET open_id = ?2, updated_ms = ?3 WHERE id = ?1 AND open_id = ''");
    st.Bind(1, id).Bind(2, openId).Bind(3, nowMs);
    return st.Run();
}

SaveResult Store::StoreSave(const std::string& id, const std::string& openId, const std::string& saveJson,
                            int64_t nowMs) {
    std::future<SaveResult> answer;
    {
        std::lock_guard lock(saveQueueMutex_);
        if (savesClosed_) return SaveResult::Failed;
        pendingSaves_.push_back(SaveRequest{&id, &openId, &saveJson, nowMs});
        answer = pendingSaves_.back().answer.get_future();
    }
    savesQueued_.notify_one();
    return answer.get();
}

void Store::CloseSaves() {
    {
        std::lock_guard lock(saveQueueMutex_);
        savesClosed_ = true;
    }
    savesQueued_.notify_one();
    if (saveWriter_.joinable()) saveWriter_.join();
}

size_t Store::QueuedSaves() {
    std::lock_guard lock(saveQueueMutex_);
    return pendingSaves_.size();
}

void Store::SetSaveCommitCheck(std::function<bool(size_t)> check) {
    std::lock_guard lock(saveQueueMutex_);
    saveCommitCheck_ = std::move(check);
}

void Store::WriteSaves() {
    std::vector<SaveRequest> group;
    std::unique_lock lock(saveQueueMutex_);
    for (;;) {
        savesQueued_.wait(lock, [this] { return !pendingSaves_.empty() || savesClosed_; });
        if (pendingSaves_.empty()) return;  // closed, and every queued upload answered
        group.swap(pendingSaves_);
        auto check = saveCommitCheck_;
        lock.unlock();
        CommitSaves(group, check);
        // The promises stay with the writer: a caller may return the moment its answer is set.
        for (SaveRequest& r : group) r.answer.set_value(r.result);
        group.clear();
        lock.lock();
    }
}

SaveResult Store::WriteSave(const SaveRequest& r) {
    if (!saveStatement_) {
        // An upload without an open id keeps the one already known.
        const char* sql =
            "UPDATE players SET save = ?2, open_id = CASE WHEN ?3 = '' THEN open_id ELSE ?3 END,"
            " updated_ms = ?4 WHERE id = ?1";
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &saveStatement_, nullptr) != SQLITE_OK) {
            lastError_ = sqlite3_errmsg(db_);
            sqlite3_finalize(saveStatement_);
            saveStatement_ = nullptr;
            return SaveResult::Failed;
        }
    }
    // The texts outlive the step: bound without a copy, unbound before the caller is answered.
    sqlite3_bind_text(saveStatement_, 1, r.id->data(), static_cast<int>(r.id->size()), SQLITE_STATIC);
    sqlite3_bind_text(saveStatement_, 2, r.json->data(), static_cast<int>(r.json->size()), SQLITE_STATIC);
    sqlite3_bind_text(saveStatement_, 3, r.openId->data(), static_cast<int>(r.openId->size()), SQLITE_STATIC);
    sqlite3_bind_int64(saveStatement_, 4, r.nowMs);
    bool done = sqlite3_step(saveStatement_) == SQLITE_DONE;
    if (!done) lastError_ = sqlite3_errmsg(db_);
    sqlite3_reset(saveStatement_);
    sqlite3_clear_bindings(saveStatement_);
    if (!done) return SaveResult::Failed;
    return sqlite3_changes(db_) == 1 ? SaveResult::Saved : SaveResult::NoPlayer;
}

namespace {

// Puts the writer's commit check in SQLite's commit hook for one commit: a refusal turns the
// commit into a rollback, so the failure takes the same path as a failed sync.
class CommitCheck {
public:
    CommitCheck(sqlite3* db, const std::function<bool(size_t)>& check, size_t size)
        : db_(db), check_(check), size_(size) {
        if (check_) sqlite3_commit_hook(db_, &CommitCheck::Hook, this);
    }
    ~CommitCheck() {
        if (check_) sqlite3_commit_hook(db_, nullptr, nullptr);
    }
    CommitCheck(const CommitCheck&) = delete;
    CommitCheck& operator=(const CommitCheck&) = delete;

private:
    static int Hook(void* self) {
        auto* c = static_cast<CommitCheck*>(self);
        return c->check_(c->size_) ? 0 : 1;
    }
    sqlite3* db_;
    const std::function<bool(size_t)>& check_;
    size_t size_;
};

}  // namespace

void Store::CommitSaves(std::vector<SaveRequest>& group, const std::function<bool(size_t)>& check) {
    auto failAll = [&group] {
        for (SaveRequest& r : group) r.result = SaveResult::Failed;
    };
    std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE")) return failAll();
    for (SaveRequest& r : group) {
        r.result = WriteSave(r);
        if (sqlite3_get_autocommit(db_)) return failAll();  // the error ended the transaction: nothing was kept
    }
    CommitCheck hook(db_, check, group.size());
    if (!Exec("COMMIT")) {
        std::string why = lastError_;
        if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
        lastError_ = why;
        failAll();
    }
}

bool Store::SetCertified(const std::string& id, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    Statement st(db_, "UPDATE players SET certified = 1, updated_ms = ?2 WHERE id = ?1");
    st.Bind(1, id).Bind(2, nowMs);
    return st.Run() && sqlite3_changes(db_) == 1;
}

int64_t Store::PlayerCount() {
    ReadLease reader(*this);
    Statement st(reader.Prepare(Read::PlayerCount));
    return st.Step() == SQLITE_ROW ? st.Int(0) : -1;
}

bool Store::UpsertGiftCode(const GiftCode& code) {
    std::lock_guard lock(mutex_);
    Statement st(
        db_,
        "INSERT INTO gift_codes (code, code_type, code_des, start_time, end_time, rewards, max_uses)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"
        " ON CONFLICT(code) DO UPDATE SET code_type = excluded.code_type, code_des = excluded.code_des,"
        " start_time = excluded.start_time, end_time = excluded.end_time, rewards = excluded.rewards,"
        " max_uses = excluded.max_uses");
    st.Bind(1, code.code).Bind(2, int64_t{code.codeType}).Bind(3, code.codeDes);
    st.Bind(4, ListJson(code.startTime)).Bind(5, ListJson(code.endTime)).Bind(6, ListJson(code.rewards));
    st.Bind(7, int64_t{code.maxUses});
    if (!st.Run()) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

std::optional<GiftCode> Store::FindGiftCode(const std::string& code) {
    ReadLease reader(*this);
    Statement st(reader.Prepare(Read::GiftCode));
    st.Bind(1, code);
    if (st.Step() != SQLITE_ROW) return std::nullopt;
    GiftCode g;
    g.code = st.Text(0);
    g.codeType = static_cast<int>(st.Int(1));
    g.codeDes = st.Text(2);
    g.startTime = StringList(st.Text(3));
    g.endTime = StringList(st.Text(4));
    g.rewards = StringList(st.Text(5));
    g.maxUses = static_cast<int>(st.Int(6));
    return g;
}

int64_t Store::GiftCodeUses(const std::string& code) {
    ReadLease reader(*this);
    Statement st(reader.Prepare(Read::GiftCodeUses));
    st.Bind(1, code);
    return st.Step() == SQLITE_ROW ? st.Int(0) : -1;
}

RedeemResult Store::RedeemGiftCode(const GiftCode& code, const std::string& playerId, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    if (!Exec("BEGIN IMMEDIATE")) return RedeemResult::Failed;
    auto finish = [&](RedeemResult r) {
        if (r == RedeemResult::Redeemed && Exec("COMMIT")) return r;
        Exec("ROLLBACK");
        return r == RedeemResult::Redeemed ? RedeemResult::Failed : r;
    };
    {
        Statement used(db_, "SELECT 1 FROM gift_redemptions WHERE code = ?1 AND player_id = ?2");
        used.Bind(1, code.code).Bind(2, playerId);
        if (used.Step() == SQLITE_ROW) return finish(RedeemResult::AlreadyUsedByPlayer);
    }
    if (code.maxUses > 0) {
        Statement count(db_, "SELECT COUNT(*) FROM gift_redemptions WHERE code = ?1");
        count.Bind(1, code.code);
        if (count.Step() != SQLITE_ROW) return finish(RedeemResult::Failed);
        if (count.Int(0) >= code.maxUses) return finish(RedeemResult::Exhausted);
    }
    Statement insert(db_, "INSERT INTO gift_redemptions (code, player_id, at_ms) VALUES (?1, ?2, ?3)");
    insert.Bind(1, code.code).Bind(2, playerId).Bind(3, nowMs);
    if (!insert.Run()) {
        lastError_ = sqlite3_errmsg(db_);
        return finish(RedeemResult::Failed);
    }
    return finish(RedeemResult::Redeemed);
}

}  // namespace kitchen_server
