#include "engine/services/preferences.h"
#include "engine/services/preferences_probe.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// The first free name for a copy moved aside: "prefs.db.unreadable", then ".2", ".3", ... so a
// second unreadable file never replaces the first one kept.
std::string AsideName(const std::string& path) {
    std::error_code ec;
    std::string base = path + ".unreadable";
    if (!fs::exists(base, ec) && !fs::exists(base + "-wal", ec)) return base;
    for (int n = 2;; ++n) {
        std::string name = base + "." + std::to_string(n);
        if (!fs::exists(name, ec) && !fs::exists(name + "-wal", ec)) return name;
    }
}
}  // namespace

PreferenceStore::PreferenceStore(const std::string& folder) : folder_(folder) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    path_ = (fs::path(folder_) / "prefs.db").string();
    if (Open()) return;
    // Not a store we can read: keep the file and its write-ahead log together for inspection (SQLite
    // opens "<copy>" with "<copy>-wal"), and start afresh rather than lose every later write too.
    std::string aside = AsideName(path_);
    bool log = fs::exists(path_ + "-wal", ec);
    Debug::LogError("Preferences: \"" + path_ + "\" is unreadable; moved aside to \"" + aside + "\"" +
                    (log ? " with its log" : "") + " and starting a new store (" + openError_ + ")");
    fs::rename(path_, aside, ec);
    if (log) fs::rename(path_ + "-wal", aside + "-wal", ec);
    fs::remove(path_ + "-shm", ec);  // only an index of the log, rebuilt from it
    if (!Open()) Debug::LogError("Preferences: cannot create \"" + path_ + "\"; values will not be kept (" + openError_ + ")");
}

namespace {
// The process-wide store (PlayerPrefs): it keeps its log at close.
const PreferenceStore*& FacadeStoreAddress() {
    static const PreferenceStore* address = nullptr;
    return address;
}
}  // namespace

PreferenceStore::~PreferenceStore() {
    for (sqlite3_stmt* s : {put_, get_, has_, del_}) sqlite3_finalize(s);
    if (db_) {
        // The program's own store ends with the program: every commit is durable already, and
        // folding the log in would sync twice more. The next opening reads the log.
        if (FacadeStoreAddress() == this) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db_);
    }
    if (FacadeStoreAddress() == this) FacadeStoreAddress() = nullptr;
}

bool PreferenceStore::Open() {
    openError_.clear();
    auto fail = [&](std::string why) {
        openError_ = std::move(why);
        for (sqlite3_stmt** st : {&put_, &get_, &has_, &del_}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    };
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK)
        return fail(std::string("open: ") + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    // A store that turns out unreadable is closed without folding its log into it, so the log is
    // kept as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_, 2000);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY, type INTEGER NOT NULL, value)"})
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(std::string(sql) + ": " + sqlite3_errmsg(db_));
    {
        // A torn or foreign file shows here rather than on some later read. The check's own lines
        // say what failed (the connection's error text is "not an error" then).
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check(5)", -1, &check, nullptr) != SQLITE_OK)
            return fail(std::string("integrity check: ") + sqlite3_errmsg(db_));
        std::string found;
        int rc;
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            std::string text = line ? line : "";
            if (text == "ok") continue;
            for (char& ch : text)
                if (ch == '\n') ch = ' ';
            found += (found.empty() ? "" : "; ") + text;
        }
        if (rc != SQLITE_DONE && found.empty()) found = sqlite3_errmsg(db_);
        sqlite3_finalize(check);
        if (!found.empty()) return fail("integrity check failed: " + found);
    }
    // An existing key is updated in place: a replace would delete the row and insert it anew,
    // writing a large value's pages about three times over.
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &put_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "SELECT type, value FROM prefs WHERE key = ?1", -1, &get_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "SELECT 1 FROM prefs WHERE key = ?1", -1, &has_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del_, nullptr) != SQLITE_OK)
        return fail(std::string("prepare: ") + sqlite3_errmsg(db_));
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
}

bool PreferenceStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    LogSqlError(sql);
    return false;
}

void PreferenceStore::LogSqlError(const char* what) {
    Debug::LogError(std::string("Preferences: ") + what + " failed: " + (db_ ? sqlite3_errmsg(db_) : "no store"));
}

namespace {
// Keys are bound as blobs so any bytes (an embedded NUL included) make a distinct key.
void BindKey(sqlite3_stmt* s, std::string_view key) {
    sqlite3_bind_blob(s, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}
double ColumnReal(sqlite3_stmt* s) {
    int64_t bits = sqlite3_column_int64(s, 1);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}
}  // namespace

bool PreferenceStore::Put(std::string_view key, Type type, const void* blob, size_t size, double real,
                          int64_t integer) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) return false;
    BindKey(put_, key);
    sqlite3_bind_int(put_, 2, static_cast<int>(type));
    switch (type) {
        case Type::Int: sqlite3_bind_int64(put_, 3, integer); break;
        case Type::Float:
        case Type::Double: {
            // Kept as the bit pattern: SQLite would turn a NaN into NULL.
            int64_t bits;
            std::memcpy(&bits, &real, sizeof bits);
            sqlite3_bind_int64(put_, 3, bits);
            break;
        }
        case Type::String:
            sqlite3_bind_blob64(put_, 3, size ? blob : "", size, SQLITE_STATIC);
            break;
    }
    int rc = sqlite3_step(put_);
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
    if (rc != SQLITE_DONE) {
        LogSqlError("write");
        return false;
    }
    Committed();
    return true;
}

void PreferenceStore::Committed() {
    if (sqlite3_get_autocommit(db_) && !relaxed_) ++commits_;
    if (PreferencesProbe::afterWrite) PreferencesProbe::afterWrite();
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) {
    store_.mutex_.lock();
    if (store_.batchDepth_++ == 0 && store_.db_) {
        if (store_.relaxed_) store_.Exec("PRAGMA synchronous=FULL");  // a batch is durable wherever it is
        store_.Exec("BEGIN IMMEDIATE");
    }
}

PreferenceStore::Batch::~Batch() {
    // A failed write may already have rolled the transaction back; then there is nothing to commit.
    if (--store_.batchDepth_ == 0 && store_.db_ && !sqlite3_get_autocommit(store_.db_)) {
        if (store_.Exec("COMMIT")) {
            ++store_.commits_;
            if (PreferencesProbe::afterWrite) PreferencesProbe::afterWrite();
        } else {
            // The batch's writes are lost: the log says so rather than leave the store in a transaction
            // that every later write would silently join.
            store_.Exec("ROLLBACK");
        }
    }
    if (store_.batchDepth_ == 0 && store_.relaxed_ && store_.db_) store_.Exec("PRAGMA synchronous=NORMAL");
    store_.mutex_.unlock();
}

PreferenceStore::Relaxed::Relaxed(PreferenceStore& store) : store_(store) {
    store_.mutex_.lock();
    if (store_.relaxedDepth_++ == 0 && store_.batchDepth_ == 0 && store_.db_)
        store_.relaxed_ = store_.Exec("PRAGMA synchronous=NORMAL");
}

PreferenceStore::Relaxed::~Relaxed() {
    if (--store_.relaxedDepth_ == 0 && store_.relaxed_) {
        store_.relaxed_ = false;
        store_.Exec("PRAGMA synchronous=FULL");
    }
    store_.mutex_.unlock();
}

template <typename Fn>
bool PreferenceStore::Read(std::string_view key, Type type, Fn&& fn) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) return false;
    BindKey(get_, key);
    bool found = false;
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW && sqlite3_column_int(get_, 0) == static_cast<int>(type)) {
        fn(get_);
        found = true;
    } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        LogSqlError("read");
    }
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return found;
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) { return Put(key, Type::Int, nullptr, 0, 0, value); }
bool PreferenceStore::SetFloat(std::string_view key, float value) { return Put(key, Type::Float, nullptr, 0, value, 0); }
bool PreferenceStore::SetDouble(std::string_view key, double value) {
    return Put(key, Type::Double, nullptr, 0, value, 0);
}
bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Put(key, Type::String, value.data(), value.size(), 0, 0);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) {
    int32_t v = defaultValue;
    Read(key, Type::Int, [&](sqlite3_stmt* s) { v = static_cast<int32_t>(sqlite3_column_int64(s, 1)); });
    return v;
}
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    float v = defaultValue;
    Read(key, Type::Float, [&](sqlite3_stmt* s) { v = static_cast<float>(ColumnReal(s)); });
    return v;
}
double PreferenceStore::GetDouble(std::string_view key, double defaultValue) {
    double v = defaultValue;
    Read(key, Type::Double, [&](sqlite3_stmt* s) { v = ColumnReal(s); });
    return v;
}
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::string v(defaultValue);
    Read(key, Type::String, [&](sqlite3_stmt* s) {
        const void* p = sqlite3_column_blob(s, 1);
        int n = sqlite3_column_bytes(s, 1);
        v.assign(p ? static_cast<const char*>(p) : "", static_cast<size_t>(n));
    });
    return v;
}

bool PreferenceStore::HasKey(std::string_view key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) return false;
    BindKey(has_, key);
    bool found = sqlite3_step(has_) == SQLITE_ROW;
    sqlite3_reset(has_);
    sqlite3_clear_bindings(has_);
    return found;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) return false;
    BindKey(del_, key);
    int rc = sqlite3_step(del_);
    sqlite3_reset(del_);
    sqlite3_clear_bindings(del_);
    if (rc != SQLITE_DONE) LogSqlError("delete");
    else if (sqlite3_changes(db_) > 0) Committed();
    return rc == SQLITE_DONE;
}

bool PreferenceStore::DeleteAll() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return db_ && Exec("DELETE FROM prefs");
}

bool PreferenceStore::Save() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) return false;
    // PASSIVE never waits on readers; what it cannot fold now stays safely in the log.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
        LogSqlError("save");
        return false;
    }
    return true;
}

int PreferenceStore::Count() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!db_) return 0;
    sqlite3_stmt* s = nullptr;
    int n = 0;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return n;
}

namespace {
std::mutex& FacadeMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<PreferenceStore>& FacadeStore() {
    static std::unique_ptr<PreferenceStore> s;
    return s;
}
}  // namespace

void PlayerPrefs::Open(const std::string& folder) {
    std::lock_guard<std::mutex> lock(FacadeMutex());
    FacadeStore().reset();
    FacadeStore() = std::make_unique<PreferenceStore>(folder);
    FacadeStoreAddress() = FacadeStore().get();
}

void PlayerPrefs::Close() {
    std::lock_guard<std::mutex> lock(FacadeMutex());
    FacadeStore().reset();
}

PreferenceStore& PlayerPrefs::Store() {
    std::lock_guard<std::mutex> lock(FacadeMutex());
    if (!FacadeStore()) {
        FacadeStore() = std::make_unique<PreferenceStore>(Application::persistentDataPath);
        FacadeStoreAddress() = FacadeStore().get();
    }
    return *FacadeStore();
}

}  // namespace engine
