// The store's uploads: many at once are written together, each answer says what reached the disk.
#include <atomic>
#include <thread>

#include "server/store.h"
#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

class StoreUploads : public kitchen_test::Test {
protected:
    std::unique_ptr<Store> OpenStore() {
        std::string error;
        auto s = Store::Open((dir.path() / "store.db").string(), &error);
        EXPECT_TRUE(s) << error;
        return s;
    }
    TempDir dir;
};

TEST_F(StoreUploads, ConcurrentUploadsAreAllKeptAndAnUnknownPlayerFailsAlone) {
    constexpr int kPlayers = 12, kUploads = 15;
    auto store = OpenStore();
    ASSERT_TRUE(store);
    for (int p = 0; p < kPlayers; ++p)
        ASSERT_TRUE(store->CreatePlayer({"p" + std::to_string(p), "", "2024-06-01 08:00:00", false, {}, 0}, 1));

    std::atomic<int> refusedKnown{0}, acceptedUnknown{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPlayers; ++p) {
        threads.emplace_back([&, p] {
            std::string id = "p" + std::to_string(p);
            for (int n = 0; n < kUploads; ++n)
                if (!store->StoreSave(id, n == 3 ? "wx-" + id : "", "{\"n\":" + std::to_string(n) + "}", 100 + n))
                    ++refusedKnown;
        });
    }
    threads.emplace_back([&] {  // no such player: refused, whatever group it is written with
        for (int n = 0; n < kUploads; ++n)
            if (store->StoreSave("nobody", "", "{}", 1)) ++acceptedUnknown;
    });
    for (auto& t : threads) t.join();
    EXPECT_EQ(refusedKnown, 0);
    EXPECT_EQ(acceptedUnknown, 0);

    // What the answers said is what a fresh connection reads from the file.
    store.reset();
    store = OpenStore();
    ASSERT_TRUE(store);
    for (int p = 0; p < kPlayers; ++p) {
        std::string id = "p" + std::to_string(p);
        auto rec = store->FindPlayer(id);
        ASSERT_TRUE(rec) << id;
        EXPECT_EQ(rec->save, "{\"n\":" + std::to_string(kUploads - 1) + "}") << id;
        EXPECT_EQ(rec->openId, "wx-" + id);  // later uploads without an open id keep it
        EXPECT_EQ(rec->updatedMs, 100 + kUploads - 1);
    }
    EXPECT_FALSE(store->FindPlayer("nobody"));
}

// Lookups run on connections of their own while uploads are written: each one still reads the
// last committed save, never an older one, and players made meanwhile are found at once.
TEST_F(StoreUploads, LookupsDuringUploadsReadTheLastCommittedSave) {
    constexpr int kPlayers = 10, kUploads = 20;
    auto store = OpenStore();
    ASSERT_TRUE(store);
    std::atomic<int> faults{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPlayers; ++p) {
        threads.emplace_back([&, p] {
            std::string id = "q" + std::to_string(p);
            if (!store->CreatePlayer({id, "wx-" + id, "2024-06-01 08:00:00", false, {}, 0}, 1)) ++faults;
            if (!store->FindPlayer(id) || !store->FindPlayerByOpenId("wx-" + id)) ++faults;
            for (int n = 0; n < kUploads; ++n) {
                std::string doc = "{\"n\":" + std::to_string(n) + "}";
                if (!store->StoreSave(id, "", doc, 10 + n)) ++faults;
                auto rec = store->FindPlayer(id);
                if (!rec || rec->save != doc) ++faults;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(store->PlayerCount(), kPlayers);
}

}  // namespace
}  // namespace kitchen_server::testing
