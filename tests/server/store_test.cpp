// The store's uploads: many at once are written together, each answer says what reached the disk.
#include <atomic>
#include <thread>
#include <vector>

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
                if (store->StoreSave(id, n == 3 ? "wx-" + id : "", "{\"n\":" + std::to_string(n) + "}", 100 + n) !=
                    SaveResult::Saved)
                    ++refusedKnown;
        });
    }
    threads.emplace_back([&] {  // no such player: refused, whatever group it is written with
        for (int n = 0; n < kUploads; ++n)
            if (store->StoreSave("nobody", "", "{}", 1) != SaveResult::NoPlayer) ++acceptedUnknown;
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
                if (store->StoreSave(id, "", doc, 10 + n) != SaveResult::Saved) ++faults;
                auto rec = store->FindPlayer(id);
                if (!rec || rec->save != doc) ++faults;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(store->PlayerCount(), kPlayers);
}


// Each kind of lookup keeps its statement on the connection it ran on; one left mid-row would keep
// reading the snapshot it started in. Every round commits a change each lookup must see.
TEST_F(StoreUploads, KeptLookupsSeeEveryCommit) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::string id = "k" + std::to_string(round);
        ASSERT_TRUE(store->CreatePlayer({id, "wx-k", "2024-06-01 08:00:00", false, {}, 0}, 1));
        std::string doc = "{\"round\":" + std::to_string(round) + "}";
        ASSERT_EQ(store->StoreSave(id, "", doc, 10 + round), SaveResult::Saved);
        GiftCode code{"KEPT", 1, "round " + std::to_string(round), {}, {}, {"1001:1"}, 0};
        ASSERT_TRUE(store->UpsertGiftCode(code));
        ASSERT_EQ(store->RedeemGiftCode(code, id, 5), RedeemResult::Redeemed);

        EXPECT_EQ(store->PlayerCount(), round + 1);
        auto byId = store->FindPlayer(id);
        ASSERT_TRUE(byId);
        EXPECT_EQ(byId->save, doc);
        auto byOpenId = store->FindPlayerByOpenId("wx-k");  // the most recently saved of them
        ASSERT_TRUE(byOpenId);
        EXPECT_EQ(byOpenId->id, id);
        auto found = store->FindGiftCode("KEPT");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->codeDes, code.codeDes);
        EXPECT_EQ(store->GiftCodeUses("KEPT"), round + 1);
        EXPECT_FALSE(store->FindPlayer("nobody"));
    }
}

std::string Doc(int n) {
    return "{\"n\":" + std::to_string(n) + "}";
}

// The writer holds its first group (one upload) in the commit while four more queue; those four
// are then written as one group. None of them is answered before that commit, and when it fails
// every one of them is told so and nothing of the group is on disk.
TEST_F(StoreUploads, AGroupIsAnsweredOnlyAfterItsCommitAndAFailedCommitFailsEveryUpload) {
    struct Case {
        const char* name;
        bool commitPasses;
    };
    for (const Case& c : {Case{"the commit passes", true}, Case{"the commit fails", false}}) {
        SCOPED_TRACE(c.name);
        std::string path = (dir.path() / (std::string(c.commitPasses ? "pass" : "fail") + ".db")).string();
        std::string error;
        auto store = Store::Open(path, &error);
        ASSERT_TRUE(store) << error;
        constexpr int kPlayers = 5;
        for (int p = 0; p < kPlayers; ++p)
            ASSERT_TRUE(store->CreatePlayer({"g" + std::to_string(p), "", "2024-06-01 08:00:00", false, Doc(0), 0}, 1));
        CommitGate gate(c.commitPasses);
        gate.Attach(*store);

        std::vector<SaveResult> results(kPlayers, SaveResult::NoPlayer);
        std::vector<std::thread> threads;
        auto upload = [&](int p) {
            threads.emplace_back([&, p] {
                results[static_cast<size_t>(p)] = store->StoreSave("g" + std::to_string(p), "", Doc(1), 50);
                if (p > 0) ++gate.answered;
            });
        };
        upload(0);
        ASSERT_TRUE(gate.WaitForCommit(1));
        for (int p = 1; p < kPlayers; ++p) upload(p);
        ASSERT_TRUE(WaitForQueuedSaves(*store, kPlayers - 1));
        EXPECT_EQ(gate.answered, 0);
        gate.Open();
        for (auto& t : threads) t.join();

        EXPECT_EQ(gate.Groups(), (std::vector<size_t>{1, kPlayers - 1}));
        EXPECT_EQ(gate.AnsweredAtCommit(), (std::vector<int>{0, 0}));
        EXPECT_EQ(results, std::vector<SaveResult>(kPlayers, c.commitPasses ? SaveResult::Saved : SaveResult::Failed));
        store->SetSaveCommitCheck(nullptr);
        store.reset();
        store = Store::Open(path, &error);
        ASSERT_TRUE(store) << error;
        for (int p = 0; p < kPlayers; ++p) {
            auto rec = store->FindPlayer("g" + std::to_string(p));
            ASSERT_TRUE(rec);
            EXPECT_EQ(rec->save, Doc(c.commitPasses ? 1 : 0)) << p;
        }
    }
}

// Two uploads of one player keep their order, whether they are written in one group or one after
// the other: the later one stands.
TEST_F(StoreUploads, TheLaterOfTwoUploadsOfOnePlayerWins) {
    struct Case {
        const char* name;
        bool sameGroup;
    };
    for (const Case& c : {Case{"in one group", true}, Case{"in two groups", false}}) {
        SCOPED_TRACE(c.name);
        auto store = Store::Open((dir.path() / (std::string(c.sameGroup ? "one" : "two") + ".db")).string(), nullptr);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->CreatePlayer({"a", "", "2024-06-01 08:00:00", false, {}, 0}, 1));
        ASSERT_TRUE(store->CreatePlayer({"b", "", "2024-06-01 08:00:00", false, {}, 0}, 1));
        CommitGate gate;
        gate.Attach(*store);
        std::atomic<int> failed{0};
        std::vector<std::thread> threads;
        auto upload = [&](const char* id, std::string doc, int64_t at) {
            threads.emplace_back([&, id, doc, at] {
                if (store->StoreSave(id, "", doc, at) != SaveResult::Saved) ++failed;
            });
        };
        // The first group holds in its commit: another player's upload, or the earlier one itself.
        upload(c.sameGroup ? "b" : "a", c.sameGroup ? Doc(9) : Doc(1), 10);
        ASSERT_TRUE(gate.WaitForCommit(1));
        size_t queued = 0;
        if (c.sameGroup) {
            upload("a", Doc(1), 10);
            ASSERT_TRUE(WaitForQueuedSaves(*store, ++queued));
        }
        upload("a", Doc(2), 20);
        ASSERT_TRUE(WaitForQueuedSaves(*store, ++queued));
        gate.Open();
        for (auto& t : threads) t.join();

        EXPECT_EQ(failed, 0);
        EXPECT_EQ(gate.Groups(), (c.sameGroup ? std::vector<size_t>{1, 2} : std::vector<size_t>{1, 1}));
        auto rec = store->FindPlayer("a");
        ASSERT_TRUE(rec);
        EXPECT_EQ(rec->save, Doc(2));
        EXPECT_EQ(rec->updatedMs, 20);
    }
}

TEST_F(StoreUploads, UploadsAfterCloseFailAtOnceAndLookupsStillRead) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->CreatePlayer({"c", "", "2024-06-01 08:00:00", false, {}, 0}, 1));
    ASSERT_EQ(store->StoreSave("c", "", Doc(1), 10), SaveResult::Saved);
    store->CloseSaves();
    EXPECT_EQ(store->StoreSave("c", "", Doc(2), 20), SaveResult::Failed);
    auto rec = store->FindPlayer("c");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->save, Doc(1));
}

}  // namespace
}  // namespace kitchen_server::testing
