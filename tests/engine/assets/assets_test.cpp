/*
 * Runs the asset system against a temporary content folder, a temporary cache and a local HTTP
 * server that plays the content host. Tests publish a catalogue and files, then go through the
 * client's order: initialise, check for updates, update the catalogue, ask for sizes, download,
 * load. Operations finish while frames are stepped, so the tests wait by stepping the Runtime. The
 * server counts requests per file, which shows whether a load came from the cache. It can also
 * hold back a file or serve bytes that don't match the catalogue.
 */
#include "engine/assets/addressables.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_loaders.h"
#include "engine/engine.h"
#include "engine/services/temp_dir.h"
#include "engine/services/test_net.h"
#include "engine/services/texture.h"

using namespace engine;
using kitchen_test::StepUntil;
using kitchen_test::TempDir;

namespace {

// A content server after the wire format: files by app version under the game's prefix.
class ContentServer {
public:
    // The route splits the URL into app version and path. ".../Android/1.0.0/bundles/big.bin"
    // becomes the key "1.0.0/bundles/big.bin". The handler runs on the server's threads, so what
    // it shares with the test is guarded by the mutex.
    ContentServer() {
        server_.http().Get(R"(/Pimsel/Domestic/Android/([^/]+)/(.+))", [this](const httplib::Request& req,
                                                                               httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            std::string key = std::string(req.matches[1]) + "/" + std::string(req.matches[2]);
            // Counted by path without the version and before the lookup, so requests that end in
            // 404 count too.
            ++hits_[std::string(req.matches[2])];
            auto it = files_.find(key);
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            // Copied under the lock, so a later Publish can't change the bytes while they are
            // being sent.
            std::string body = it->second;
            bool gated = std::string(req.matches[2]) == gatedFile_;
            lock.unlock();
            if (!gated) return res.set_content(body, "application/octet-stream");
            // Half now, the rest once the test has seen the progress.
            res.set_content_provider(body.size(), "application/octet-stream",
                                     [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The provider is called again with a growing offset
                                         // until the body is sent. For 307200 bytes the first call
                                         // sends 153600, and the second, at offset 153600, waits
                                         // for the gate before it sends the rest.
                                         size_t half = body.size() / 2;
                                         if (offset == half) {
                                             std::unique_lock<std::mutex> l(mutex_);
                                             // The predicate covers a gate opened before the wait
                                             // began. The time limit lets a test that never opens
                                             // it still come to an end.
                                             gate_.wait_for(l, std::chrono::seconds(20), [this] { return open_; });
                                         }
                                         size_t n = offset < half ? half - offset : body.size() - offset;
                                         sink.write(body.data() + offset, n);
                                         return true;
                                     });
        });
        // Started last, once the route is in place.
        server_.Start();
    }
    // The gate opens first, or stopping could wait on a handler that is still held at it.
    ~ContentServer() {
        OpenGate();
        server_.Stop();
    }
    // Ends in a slash, so a file's path can be appended directly and matches the route above.
    std::string base(const std::string& appVersion) const {
        return server_.url("/Pimsel/Domestic/Android/" + appVersion + "/");
    }
    // Publishes a catalogue and its files for an app version; `entries` is the catalogue's list.
    void Publish(const std::string& appVersion, const std::string& catalogVersion,
                 const std::map<std::string, std::string>& files, const nlohmann::json& entries,
                 const std::map<std::string, std::string>& lieAboutHash = {}) {
        nlohmann::json fs = nlohmann::json::object();
        // One lock covers the files and the catalogue, so a client never sees a new catalogue
        // beside old files. Paths not listed here keep their earlier bytes.
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [path, bytes] : files) {
            files_[appVersion + "/" + path] = bytes;
            auto lie = lieAboutHash.find(path);
            // A lie replaces only the hash; the size stays true, so the hash check alone has to
            // catch it.
            fs[path] = {{"size", bytes.size()}, {"sha256", lie != lieAboutHash.end() ? lie->second : Sha256Hex(bytes)}};
        }
        nlohmann::json cat = {{"id", "main"}, {"version", catalogVersion}, {"files", fs}, {"entries", entries}};
        files_[appVersion + "/catalog.json"] = cat.dump();
    }
    // Changes the bytes served but not the catalogue, which is how a test makes the two disagree.
    // It must come after Publish, which would overwrite it.
    void SetRaw(const std::string& appVersion, const std::string& path, const std::string& bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        files_[appVersion + "/" + path] = bytes;
    }
    // Call it before the download starts: whether a file is held is decided when its request
    // arrives.
    void GateFile(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        gatedFile_ = path;
        open_ = false;
    }
    void OpenGate() {
        {
            // The inner scope frees the mutex before the notify, so a woken handler can take it at
            // once.
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        gate_.notify_all();
    }
    // A path never asked for gives 0, because the map adds a zero entry.
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return hits_[path];
    }
    // A test may call this and the destructor stops the server again, so stopping twice has to
    // work.
    void Stop() { server_.Stop(); }

private:
    kitchen_test::LocalServer server_;
    std::mutex mutex_;
    std::condition_variable gate_;
    bool open_ = true;
    std::string gatedFile_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> hits_;
};

struct Graph : Asset {
    // Has to be the same word that the loader is registered under, or a typed load won't match.
    static constexpr const char* kKind = "graph";
    std::string nodes;
};

std::string Png(int w, int h, Color32 c) {
    Texture2D t(w, h);
    t.Fill(c);
    return t.EncodeToPNG();
}

class Assets : public kitchen_test::Test {
protected:
    void SetUp() override {
        // The path is static, so it is kept here and put back in TearDown for the tests that
        // follow.
        savedContent_ = Application::streamingAssetsPath;
        Application::streamingAssetsPath = content.path();
        // Starts with a UTF-8 byte order mark and uses CRLF line ends; a test below expects the
        // mark to go and the line ends to stay.
        WriteFileBytes(content / "Configs/Item.txt", "\xEF\xBB\xBF##Header##|id\r\n1001\r\n");
        WriteFileBytes(content / "art/logo.png", Png(4, 2, {1, 2, 3, 255}));
        // Gives "Logo" an address unlike its file name. Item.txt has no entry and is found by its
        // path without the extension.
        WriteFileBytes(content / "catalog.json", R"({"entries":[{"address":"Logo","kind":"texture","file":"art/logo.png"}]})");
        Templates::Register("UI/AlertUI", [](Transform* parent) {
            auto* g = GameObject::Create("AlertUI", parent);
            GameObject::Create("confirm", g->transform());
            return g;
        });
        Templates::Register("RewardItem", [](Transform* parent) { return GameObject::Create("RewardItem", parent); });
        SceneManager::Register("MainScene", [](Scene&) { GameObject::Create("MainRoot"); });
    }
    void TearDown() override { Application::streamingAssetsPath = savedContent_; }

    template <typename Op>
    void Await(const std::shared_ptr<Op>& op) {
        // Steps frames until the operation is done. A failed ASSERT leaves only this helper, not
        // the calling test, so callers still check the status.
        ASSERT_TRUE(StepUntil(rt, [&] { return op->isDone(); })) << "operation never finished";
    }
    ContentSettings Settings(const std::string& remote = {}) {
        // Every AssetSystem in one test gets the same cache folder, which is how a second one
        // stands for a later run.
        return ContentSettings{remote, content.path(), cache.path()};
    }

    Runtime rt;
    TempDir content, cache;
    std::string savedContent_;
};

TEST_F(Assets, PackedResourcesLoadAtOnceByPath) {
    auto text = Resources::Load<TextAsset>("Configs/Item");
    ASSERT_TRUE(text);
    // The three bytes of the mark are gone from the text, which otherwise stays as written.
    EXPECT_EQ(text->text(), "##Header##|id\r\n1001\r\n");
    EXPECT_EQ(text->name, "Item");
    auto logo = Resources::Load<Texture2D>("Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 4);
    auto alert = Resources::Load<TemplateAsset>("UI/AlertUI");
    ASSERT_TRUE(alert);
    GameObject* g = alert->Instantiate();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->transform()->Find("confirm"));

    std::vector<std::string> errors;
    int sink = Debug::AddSink([&](LogType t, std::string_view m) {
        if (t == LogType::Error) errors.emplace_back(m);
    });
    EXPECT_FALSE(Resources::Load<TextAsset>("Configs/Nothing"));
    EXPECT_FALSE(Resources::Load<TextAsset>("../outside"));
    Debug::RemoveSink(sink);
    // One error for each failed load, and none for the loads that worked, as the sink was added
    // after them.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"Configs/Nothing\""), std::string::npos) << errors[0];
}

TEST_F(Assets, AddressLoadsCompleteInALaterFrameAndNameMissingAddresses) {
    AssetSystem assets(Settings());
    Await(assets.Initialize());
    auto text = assets.LoadAssetAsync<TextAsset>("Configs/Item");
    auto missing = assets.LoadAssetAsync<TextAsset>("no_such_key");
    auto wrongKind = assets.LoadAssetAsync<TextAsset>("Logo");
    // Nothing is finished inside the call, so a caller has time to attach to the operation before
    // it completes.
    EXPECT_FALSE(text->isDone());
    EXPECT_EQ(text->status(), AsyncStatus::None);
    rt.Step(0.02f);
    ASSERT_EQ(text->status(), AsyncStatus::Succeeded) << text->error();
    // A load by address keeps the whole address as the name, while Resources::Load gave just
    // "Item".
    EXPECT_EQ(text->Result<TextAsset>()->name, "Configs/Item");
    EXPECT_EQ(missing->status(), AsyncStatus::Failed);
    EXPECT_EQ(missing->error(), "No asset at address \"no_such_key\"");
    EXPECT_FALSE(missing->asset);
    EXPECT_EQ(wrongKind->status(), AsyncStatus::Failed);
    // The kind comes from the content's catalogue, so asking for the wrong type fails with a
    // message and no cast is tried.
    EXPECT_NE(wrongKind->error().find("holds a texture, not a text"), std::string::npos);

    // A kind another module defines plugs in through the registry.
    AssetLoaders::Register("graph", {".graph"}, [](const AssetSource& src, std::string&) -> std::shared_ptr<Asset> {
        auto g = std::make_shared<Graph>();
        g->nodes = src.bytes;
        return g;
    });
    // Written after Initialize and without a catalogue entry, so it is found by adding the
    // extension just registered to the address.
    WriteFileBytes(content / "guide/main.graph", "start->end");
    auto graph = assets.LoadAssetAsync<Graph>("guide/main");
    Await(graph);
    ASSERT_TRUE(graph->Result<Graph>());
    EXPECT_EQ(graph->Result<Graph>()->nodes, "start->end");
}

TEST_F(Assets, EveryLoadIsItsOwnRecordAndReleaseHandsBackOne) {
    AssetSystem assets(Settings());
    Await(assets.Initialize());
    auto a = assets.LoadAssetAsync<TextAsset>("Configs/Item");
    auto b = assets.LoadAssetAsync<TextAsset>("Configs/Item");
    Await(b);
    ASSERT_EQ(a->status(), AsyncStatus::Succeeded) << a->error();
    // Two handles, one shared asset: each load has its own handle to release, but the data is
    // there once.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->asset, b->asset);
    EXPECT_EQ(assets.LoadCount("Configs/Item"), 2);
    assets.Release(a);
    // The second release of the same handle does nothing. If it counted, the count below would be
    // 0 and b would lose its asset.
    assets.Release(a);
    EXPECT_FALSE(a->IsValid());
    EXPECT_TRUE(b->IsValid());
    EXPECT_EQ(assets.LoadCount("Configs/Item"), 1);
    assets.Release(b);
    assets.Release(nullptr);
    EXPECT_EQ(assets.LoadCount("Configs/Item"), 0);

    auto* parent = GameObject::Create("list");
    auto i1 = assets.InstantiateAsync("RewardItem", parent->transform());
    auto i2 = assets.InstantiateAsync("RewardItem", parent->transform());
    auto tmpl = assets.LoadAssetAsync<TemplateAsset>("RewardItem");
    Await(i2);
    Await(tmpl);
    ASSERT_TRUE(i1->instance && i2->instance);
    EXPECT_EQ(i1->instance->name, "RewardItem");
    EXPECT_EQ(i1->instance->transform()->parent(), parent->transform());
    // These references turn false once their object is destroyed, which the checks below rely on.
    Ref<GameObject> first = i1->instance, second = i2->instance;
    EXPECT_TRUE(assets.ReleaseInstance(first.get()));
    // The parent wasn't made by InstantiateAsync, so it is turned down and left alone.
    EXPECT_FALSE(assets.ReleaseInstance(parent));
    assets.Release(tmpl);  // a template handle leaves its instances
    // Destruction takes effect as the frame runs, so the references are checked after a step.
    rt.Step(0.02f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // Two instances and one template load made three; one instance and the template have been
    // handed back.
    EXPECT_EQ(assets.LoadCount("RewardItem"), 1);
    assets.Release(i2);
    rt.Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_TRUE(parent->IsAlive());
}

TEST_F(Assets, CatalogueUpdateDownloadsWithProgressAndThenLoadsFromTheCache) {
    ContentServer server;
    const std::string big(300 * 1024, 'z');
    const std::string logo = Png(8, 3, {200, 100, 50, 255});
    // The scene has no file of its own and needs the floor picture, so downloading the scene means
    // downloading that picture.
    nlohmann::json entries = nlohmann::json::array(
        {{{"address", "big"}, {"kind", "bytes"}, {"file", "bundles/big.bin"}},
         {{"address", "hall_floor_1"}, {"kind", "texture"}, {"file", "bundles/hall_floor_1.png"}},
         {{"address", "MainScene"}, {"kind", "scene"}, {"deps", {"hall_floor_1"}}}});
    server.Publish("1.0.0", "1", {{"bundles/big.bin", big}, {"bundles/hall_floor_1.png", logo}}, entries);

    AssetSystem assets(Settings(server.base("1.0.0")));
    Await(assets.Initialize());
    auto check = assets.CheckForCatalogUpdates();
    Await(check);
    ASSERT_EQ(check->status(), AsyncStatus::Succeeded) << check->error();
    ASSERT_EQ(check->result, std::vector<std::string>{"main"});
    // The update takes the ids from the check and gives back the catalogue's addresses in their
    // listed order, which then serve as the download keys.
    auto update = assets.UpdateCatalogs(check->result);
    Await(update);
    ASSERT_EQ(update->status(), AsyncStatus::Succeeded) << update->error();
    ASSERT_EQ(update->result.size(), 1u);
    std::vector<std::string> keys = update->result[0].keys;
    EXPECT_EQ(keys, (std::vector<std::string>{"big", "hall_floor_1", "MainScene"}));

    auto none = assets.GetDownloadSizeAsync({});
    auto packed = assets.GetDownloadSizeAsync({"Configs/Item", "Logo", "UI/AlertUI"});
    auto size = assets.GetDownloadSizeAsync(keys);
    auto sceneOnly = assets.GetDownloadSizeAsync({"MainScene"});
    Await(sceneOnly);
    EXPECT_EQ(none->result, 0);
    EXPECT_EQ(packed->status(), AsyncStatus::Succeeded) << packed->error();
    // Content that ships with the game needs no download.
    EXPECT_EQ(packed->result, 0);
    // The picture is counted once, although both its own address and the scene ask for it.
    EXPECT_EQ(size->result, static_cast<int64_t>(big.size() + logo.size()));
    EXPECT_EQ(sceneOnly->result, static_cast<int64_t>(logo.size()));

    // Set before the download starts, so the transfer is sure to stop halfway, where the progress
    // can be looked at.
    server.GateFile("bundles/big.bin");
    auto download = assets.DownloadDependenciesAsync(keys);
    // The total is known as soon as the call returns, before any byte arrives.
    EXPECT_EQ(download->totalBytes, big.size() + logo.size());
    ASSERT_TRUE(StepUntil(rt, [&] { return download->downloadedBytes >= big.size() / 2; }));
    EXPECT_FALSE(download->isDone());
    EXPECT_EQ(download->status(), AsyncStatus::None);
    EXPECT_LT(download->percentComplete(), 1.0f);
    // Half of the large file is 153600 of a little over 307200 bytes, so about 0.5 is expected;
    // the 0.2 leaves room.
    EXPECT_GT(download->percentComplete(), 0.2f);
    server.OpenGate();
    uint64_t last = download->downloadedBytes;
    ASSERT_TRUE(StepUntil(rt, [&] {
        // Progress must never run backwards, whatever order the files finish in.
        EXPECT_GE(download->downloadedBytes, last);
        last = download->downloadedBytes;
        return download->isDone();
    }));
    ASSERT_EQ(download->status(), AsyncStatus::Succeeded) << download->error();
    EXPECT_EQ(download->downloadedBytes, download->totalBytes);
    EXPECT_EQ(download->percentComplete(), 1.0f);

    auto after = assets.GetDownloadSizeAsync(keys);
    auto tex = assets.LoadAssetAsync<Texture2D>("hall_floor_1");
    auto scene = assets.LoadSceneAsync("MainScene");
    Await(tex);
    Await(scene);
    EXPECT_EQ(after->result, 0);
    ASSERT_EQ(tex->status(), AsyncStatus::Succeeded) << tex->error();
    EXPECT_EQ(tex->Result<Texture2D>()->width(), 8);
    // The last pixel of the 8 by 3 picture, so the whole image has to be decoded.
    EXPECT_EQ(tex->Result<Texture2D>()->GetPixel(7, 2), (Color32{200, 100, 50, 255}));
    ASSERT_EQ(scene->status(), AsyncStatus::Succeeded) << scene->error();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainScene");
    // Still one request for each file after the loads, so they were served from the cache.
    EXPECT_EQ(server.hits("bundles/big.bin"), 1);
    EXPECT_EQ(server.hits("bundles/hall_floor_1.png"), 1);
}

TEST_F(Assets, TheCacheIsReusedAcrossRunsAndOnlyChangedFilesDownloadAgain) {
    ContentServer server;
    const std::string big(100 * 1024, 'q');
    nlohmann::json entries = nlohmann::json::array(
        {{{"address", "big"}, {"kind", "bytes"}, {"file", "bundles/big.bin"}},
         {{"address", "Item"}, {"kind", "text"}, {"file", "bundles/item.txt"}}});
    server.Publish("1.0.0", "1", {{"bundles/big.bin", big}, {"bundles/item.txt", "v1"}}, entries);
    {
        // The inner scope ends the first run before the next begins, so what the second one knows
        // comes from the cache folder.
        AssetSystem first(Settings(server.base("1.0.0")));
        Await(first.Initialize());
        auto check = first.CheckForCatalogUpdates();
        Await(check);
        auto update = first.UpdateCatalogs(check->result);
        Await(update);
        auto dl = first.DownloadDependenciesAsync(update->result.at(0).keys);
        Await(dl);
        ASSERT_EQ(dl->status(), AsyncStatus::Succeeded) << dl->error();
    }
    // A later run with the same catalogue: nothing changed, nothing to fetch, loads from the cache.
    AssetSystem second(Settings(server.base("1.0.0")));
    Await(second.Initialize());
    auto check = second.CheckForCatalogUpdates();
    Await(check);
    // The cached catalogue has the server's version, so there is nothing to update.
    EXPECT_TRUE(check->result.empty());
    auto size = second.GetDownloadSizeAsync({"big", "Item"});
    Await(size);
    EXPECT_EQ(size->result, 0);

    // A new catalogue version that changes one file: only that file counts and downloads.
    server.Publish("1.0.0", "2", {{"bundles/big.bin", big}, {"bundles/item.txt", "v2 text"}}, entries);
    auto check2 = second.CheckForCatalogUpdates();
    Await(check2);
    ASSERT_EQ(check2->result, std::vector<std::string>{"main"});
    auto update2 = second.UpdateCatalogs(check2->result);
    Await(update2);
    auto size2 = second.GetDownloadSizeAsync(update2->result.at(0).keys);
    Await(size2);
    // Only the 7 bytes of the changed file count; the large one has the same hash as before and
    // stays cached.
    EXPECT_EQ(size2->result, static_cast<int64_t>(std::string("v2 text").size()));
    // Loading an address that is not downloaded yet fetches it on the way.
    auto item = second.LoadAssetAsync<TextAsset>("Item");
    Await(item);
    ASSERT_EQ(item->status(), AsyncStatus::Succeeded) << item->error();
    EXPECT_EQ(item->Result<TextAsset>()->text(), "v2 text");
    // One request over both runs and both catalogue versions.
    EXPECT_EQ(server.hits("bundles/big.bin"), 1);

    // With the server gone, a third run still loads everything it has.
    server.Stop();
    // The address is still well formed but nobody answers there.
    AssetSystem offline(Settings(server.base("1.0.0")));
    Await(offline.Initialize());
    auto failedCheck = offline.CheckForCatalogUpdates();
    auto bigAsset = offline.LoadAssetAsync<TextAsset>("big");
    Await(failedCheck);
    Await(bigAsset);
    // The check fails on its own, and the load beside it still works from the cached catalogue and
    // file.
    EXPECT_EQ(failedCheck->status(), AsyncStatus::Failed);
    EXPECT_NE(failedCheck->error().find("catalogue download failed"), std::string::npos);
    ASSERT_EQ(bigAsset->status(), AsyncStatus::Succeeded) << bigAsset->error();
    EXPECT_EQ(bigAsset->Result<TextAsset>()->bytes, big);
}

TEST_F(Assets, BadFilesAndUnsafeCataloguesAreRefused) {
    ContentServer server;
    nlohmann::json entries = nlohmann::json::array({{{"address", "Item"}, {"kind", "text"}, {"file", "bundles/item.txt"}}});
    // The false hash has the right length of 64 hex digits, so the catalogue is accepted and the
    // file is what fails.
    server.Publish("1.0.0", "1", {{"bundles/item.txt", "real"}}, entries,
                   {{"bundles/item.txt", std::string(64, 'a')}});
    AssetSystem assets(Settings(server.base("1.0.0")));
    Await(assets.Initialize());
    auto check = assets.CheckForCatalogUpdates();
    Await(check);
    auto update = assets.UpdateCatalogs(check->result);
    Await(update);
    auto dl = assets.DownloadDependenciesAsync({"Item"});
    Await(dl);
    EXPECT_EQ(dl->status(), AsyncStatus::Failed);
    EXPECT_NE(dl->error().find("\"bundles/item.txt\""), std::string::npos) << dl->error();
    auto size = assets.GetDownloadSizeAsync({"Item"});
    auto unknown = assets.GetDownloadSizeAsync({"Nope"});
    Await(unknown);
    // Still the full 4 bytes of "real", so nothing of the refused file was kept.
    EXPECT_EQ(size->result, 4) << "a refused file is not cached";
    EXPECT_EQ(unknown->status(), AsyncStatus::Failed);
    EXPECT_NE(unknown->error().find("\"Nope\""), std::string::npos);

    // In turn: a path that climbs out of the folder, a hash that holds a path, and text that isn't
    // JSON. Each must be refused as a catalogue, before a file is fetched.
    for (const char* bad : {R"({"id":"main","version":"9","files":{"../../etc/passwd":{"size":1,"sha256":"x"}}})",
                            R"({"id":"main","version":"9","files":{"a.txt":{"size":1,"sha256":"../../../../tmp/x"}}})",
                            "not json"}) {
        server.SetRaw("1.0.0", "catalog.json", bad);
        auto c = assets.CheckForCatalogUpdates();
        Await(c);
        EXPECT_EQ(c->status(), AsyncStatus::Failed) << bad;
        EXPECT_NE(c->error().find("rejected"), std::string::npos) << c->error();
    }
}

// A content server that sends far more than the catalogue lists for a file is cut off at the
// listed size instead of being buffered whole before the size check.
TEST_F(Assets, AFileLargerThanTheCatalogueSaysEndsTheDownloadAtThatSize) {
    ContentServer server;
    nlohmann::json entries = nlohmann::json::array({{{"address", "Item"}, {"kind", "text"}, {"file", "bundles/item.txt"}}});
    server.Publish("1.0.0", "1", {{"bundles/item.txt", "12345"}}, entries);
    // 8 MiB in place of the 5 bytes that the catalogue lists, which makes the early cut-off
    // visible.
    server.SetRaw("1.0.0", "bundles/item.txt", std::string(8 << 20, 'x'));
    AssetSystem assets(Settings(server.base("1.0.0")));
    Await(assets.Initialize());
    auto check = assets.CheckForCatalogUpdates();
    Await(check);
    auto update = assets.UpdateCatalogs(check->result);
    Await(update);
    auto dl = assets.DownloadDependenciesAsync({"Item"});
    Await(dl);
    EXPECT_EQ(dl->status(), AsyncStatus::Failed);
    EXPECT_NE(dl->error().find("larger than 5 bytes"), std::string::npos) << dl->error();
    // The counter, too, stays within the listed size and doesn't show the surplus.
    EXPECT_LE(dl->downloadedBytes, 5u);
    auto size = assets.GetDownloadSizeAsync({"Item"});
    // Read with no frame in between, so the size has to be worked out inside the call.
    EXPECT_EQ(size->result, 5) << "nothing was cached";
}

}  // namespace
