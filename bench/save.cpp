// A late-game whole save (about 200 KB of records): encode it and write it durably to the device
// store, and read it back and adopt it. The plain baseline beside it is one SQLite update (WAL,
// full synchronous, as the device store) of the same document bytes in a table of its own.
//
// Compare with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "engine/core/resets.h"
#include "game/data/cloud_player_data.h"
#include "game/data/game_items.pb.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_slot.h"
#include "shell/local_storage.h"
#include "shell/shell_settings.h"

using namespace Tolmek_HotFix;

namespace {

struct Folder {
    std::string path;
    Folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kitchen-save-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Nineteen records of protocol-buffers messages, about 150 KB of message bytes (200 KB as Base64).
std::vector<pb::GameItemList> LateGameRecords() {
    std::vector<pb::GameItemList> records(19);
    int n = 0;
    for (auto& r : records) {
        for (int i = 0; i < 400; ++i, ++n) {
            auto* item = r.add_items();
            item->set_id("item_" + std::to_string(n));
            item->mutable_count()->set_value(int64_t{1} << (n % 40));
        }
    }
    return records;
}

std::string* Member(CloudPlayerData& d, int i) {
    std::string* m[] = {&d.PB_GameItems,         &d.PB_MergeData,          &d.PB_Employees,
                        &d.PB_RecipeData,        &d.PB_DecorationItems,    &d.PB_DecorationAreaData,
                        &d.PB_EvaluateData,      &d.PB_ShopData,           &d.PB_TaskData,
                        &d.PB_RandomEventData,   &d.PB_ScratchData,        &d.PB_MergeActivityData,
                        &d.PB_MergeOrderActivityData, &d.PB_GamePassContainers, &d.PB_BlessData,
                        &d.PB_Floor2Data,        &d.PB_SimulateDecorationData, &d.PB_GardenData,
                        &d.PB_DailyBlessData};
    return m[i];
}

struct World {
    Folder dir;
    std::unique_ptr<engine::Runtime> rt;
    World() {
        engine::Debug::SetStderr(false);
        engine::Resets::ResetAll();
        engine::PlayerPrefs::Open(dir.path);
        Tolmek_Main::ShellSettings::Current().textCipherKey = "Kitchen#Key-2024";
        Tolmek_Main::ShellSettings::Current().deviceStoreKey = "Tolmek.LocalStorage";
        PlayerData::ResetForTests();
        PlayerData::SetUnicode("p1");
        rt = std::make_unique<engine::Runtime>();
    }
    ~World() {
        PlayerData::ResetForTests();
        rt.reset();
        engine::PlayerPrefs::Close();
    }
};

// Each iteration changes one record (and the play clock) and saves the whole document. Each record
// keeps its last text in a save slot with a change stamp, as the areas' serialisers do: 0 encodes
// only the changed record, 1 encodes them all every time (no stamps).
void BM_EncodeAndWriteWholeSave(benchmark::State& state) {
    World w;
    auto records = LateGameRecords();
    std::vector<SaveSlot> slots(records.size());
    std::vector<uint64_t> versions(records.size(), 1);
    const bool stamped = state.range(0) == 0;
    state.SetLabel(stamped ? "changed record encoded" : "every record encoded");
    CloudPlayerData& d = PlayerData::data();
    d._id = "p1";
    d.openId = "wx-open-1";
    // The first seven members are the live areas' own: their serialisers run in Save and write
    // over what is put there, so the records here are the other twelve, and one of them changes.
    constexpr size_t kAreas = 7, kChanged = 7;
    int64_t tick = 0;
    for (auto _ : state) {
        d.sensitiveData->runTime = static_cast<double>(++tick);
        records[kChanged].mutable_items(0)->mutable_count()->set_value(tick);
        ++versions[kChanged];
        for (size_t i = kAreas; i < records.size(); ++i) {
            std::optional<ChangeStamp> stamp;
            if (stamped) stamp = ChangeStamp{versions[i], 0, 0, 0};
            slots[i].Write(*Member(d, static_cast<int>(i)), stamp,
                           [&] { return ProtoBufExtension::PB_SerializeToString(records[i]); });
        }
        d.Save();  // serialise, then the document's JSON under "_data": one committed transaction
    }
    const size_t bytes = d.ToJson().size();  // the last document's size, outside the timed loop
    state.counters["document_KB"] = static_cast<double>(bytes) / 1024.0;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_EncodeAndWriteWholeSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One row updated with the same document bytes, in a database opened as the device store opens its.
void BM_PlainSqliteWalUpdate(benchmark::State& state) {
    World w;
    auto records = LateGameRecords();
    CloudPlayerData& d = PlayerData::data();
    d._id = "p1";
    d.openId = "wx-open-1";
    for (int i = 0; i < 19; ++i) *Member(d, i) = ProtoBufExtension::PB_SerializeToString(records[i]);
    d.Save();
    std::string doc = PlayerData::GetString("_data").value_or("");  // the bytes the save writes
    sqlite3* db = nullptr;
    const std::string path = w.dir.path + "/plain.sqlite";
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE kv(k BLOB PRIMARY KEY, v BLOB);"
                     "INSERT INTO kv VALUES('p1_data', '');",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("the plain database did not open");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* update = nullptr;
    // 0: an update of the row; 1: the insert-or-replace that the device store runs.
    sqlite3_prepare_v2(db,
                       state.range(0) == 0 ? "UPDATE kv SET v = ?1 WHERE k = 'p1_data'"
                                           : "INSERT OR REPLACE INTO kv(k, v) VALUES('p1_data', ?1)",
                       -1, &update, nullptr);
    state.SetLabel(state.range(0) == 0 ? "update" : "insert or replace");
    // The device store's values are sealed with a fresh nonce, so every byte changes on every
    // save; so do these two, written in turn (SQLite skips the pages an update leaves unchanged).
    std::string other = doc;
    for (char& c : other) c = static_cast<char>(c ^ 0x5A);
    int64_t tick = 0;
    for (auto _ : state) {
        const std::string& value = (tick++ % 2) ? other : doc;
        sqlite3_bind_blob(update, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (sqlite3_step(update) != SQLITE_DONE) state.SkipWithError("the update failed");
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
    state.counters["document_KB"] = static_cast<double>(doc.size()) / 1024.0;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_PlainSqliteWalUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodeAndAdoptWholeSave(benchmark::State& state) {
    World w;
    auto records = LateGameRecords();
    CloudPlayerData& d = PlayerData::data();
    d._id = "p1";
    for (int i = 0; i < 19; ++i) *Member(d, i) = ProtoBufExtension::PB_SerializeToString(records[i]);
    d.sensitiveData->sceneLevel = 12;
    d.Save();
    const std::string text = PlayerData::GetString("_data").value_or("");
    int64_t items = 0;
    for (auto _ : state) {
        auto doc = CloudPlayerData::Parse(text);
        for (int i = 0; i < 19; ++i)  // what the feature loaders decode
            items += ProtoBufExtension::PB_DeserializeFromString<pb::GameItemList>(*Member(*doc, i)).items_size();
        PlayerData::SetNewLocalData(*doc);
        benchmark::DoNotOptimize(PlayerData::data().sensitiveData->sceneLevel);
    }
    state.counters["document_KB"] = static_cast<double>(text.size()) / 1024.0;
    benchmark::DoNotOptimize(items);
}
BENCHMARK(BM_DecodeAndAdoptWholeSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The pieces of the two paths above, to see where the time goes.
namespace {
void BM_Piece(benchmark::State& state) {
    const char* labels[] = {"encode 19 records", "document JSON", "device write (protected store)",
                            "device read", "document parse", "decode 19 records", "raw durable write"};
    state.SetLabel(labels[state.range(0)]);
    World w;
    auto records = LateGameRecords();
    CloudPlayerData& d = PlayerData::data();
    for (int i = 0; i < 19; ++i) *Member(d, i) = ProtoBufExtension::PB_SerializeToString(records[i]);
    d.sensitiveDataStr = d.sensitiveData->ToJson();
    std::string json = d.ToJson();
    std::string other = json;  // every byte different from json, for a write that changes them all
    for (char& c : other) c = static_cast<char>(c ^ 0x5A);
    int turn = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0: for (int i = 0; i < 19; ++i) *Member(d, i) = ProtoBufExtension::PB_SerializeToString(records[i]); break;
            case 1: benchmark::DoNotOptimize(d.ToJson()); break;
            case 2: Tolmek_Main::LocalStorage::Set("p1_data", json); break;
            case 3: benchmark::DoNotOptimize(Tolmek_Main::LocalStorage::GetString("p1_data")); break;
            case 4: benchmark::DoNotOptimize(CloudPlayerData::Parse(json)); break;
            case 5: for (int i = 0; i < 19; ++i) benchmark::DoNotOptimize(ProtoBufExtension::PB_DeserializeFromString<pb::GameItemList>(*Member(d, i))); break;
            case 6: engine::PlayerPrefs::Store().SetString("raw", (++turn % 2) ? json : other); break;
        }
    }
}
BENCHMARK(BM_Piece)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
