/*
 * Runs the scratch card from start to payout, together with its video shovels and the stamp shop,
 * all on the live ScratchData record. StartScratch spends a shovel and a try; CollectScratch pays
 * the sum of the cells and lays out the next card. The small setters and reset methods change the
 * record without saving, so the method or step that calls them saves once its changes are done. At
 * program start the file also hooks itself into the day change and into loading and saving of the
 * player document.
 */
#include "game/liveops/scratch_manager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/decoration/store_ui.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/events/red_dot_manager.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/extensions/game_random.h"
#include "game/extensions/list_extension.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

int32_t StoreLevel() { return PlayerData::data().sceneLevel(); }

double NextMidnightStamp() {
    return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow().AddDays(1).Date());
}

}  // namespace

// Creates an empty record on first use, without shop rows or videos; InitRecord fills those in.
// DeSerialize replaces the record, so the pointer should not be kept across a load.
ScratchData* ScratchManager::scratchData() {
    auto& live = PlayerData::data().Live<ScratchData>();
    if (!live) live = std::make_unique<ScratchData>();
    return live.get();
}

float ScratchManager::CashBonus() {
    const Configs::SceneLevelItem* row = Configs::Get_SceneLevel(std::to_string(StoreLevel()));
    return row ? row->cashBonus : 1.0f;
}

// Meant for a fresh record only: the shop rows are appended, so a second call would list each of
// them twice. It neither draws a card nor saves.
void ScratchManager::InitRecord() {
    InitScratchShopData();
    ResetScratchADTime();
    SetStampRefreshTime();
}

void ScratchManager::InitScratchShopData() {
    for (const auto& [id, row] : Configs::instance().GuaShop()) scratchData()->scratchShopItemDatas.push_back({row.id, row.times});
}

void ScratchManager::ResetScratchADTime() {
    ScratchData* d = scratchData();
    d->scratchCount = ScratchData::kDailyTries;
    const Configs::GlobalItem* g = Configs::Get_Global("G024");
    // Without the G024 row no videos are available that day.
    d->adTime = g ? static_cast<int32_t>(g->const1) : 0;
}

void ScratchManager::SetStampRefreshTime() { scratchData()->shopRefreshTime = NextMidnightStamp(); }

void ScratchManager::ResetScratchShopData() {
    // Refills the existing entries in place; an entry whose row is gone from the table keeps its
    // count.
    for (ScratchShopItemData& e : scratchData()->scratchShopItemDatas)
        if (const Configs::GuaShopItem* row = Configs::Get_GuaShop(e.id)) e.count = row->times;
}

void ScratchManager::SetScratchADTime(int32_t delta) { scratchData()->adTime += delta; }

void ScratchManager::SetScratchShopBuyTimes(const std::string& id) {
    for (ScratchShopItemData& e : scratchData()->scratchShopItemDatas)
        if (e.id == id) {
            // There is no check for zero here; BuyShopItem rules that out through CanBuy before it
            // calls this.
            --e.count;
            return;
        }
}

void ScratchManager::RandomScratchReward() {
    std::vector<std::pair<std::string, int32_t>> pools[4];
    for (const auto& [id, row] : Configs::instance().GuaReward()) {
        if (row.level > StoreLevel() || row.rare < 1 || row.rare > 4) continue;
        // Rarities 1 to 4 map to pools 0 to 3, so a row with rare 3 goes to pools[2].
        pools[row.rare - 1].emplace_back(row.id, row.weight);
    }
    // The card is built in a local list, so the early return below leaves the record's cells as
    // they were.
    std::vector<ScratchItemData> cells;
    for (int rare = 0; rare < 4; ++rare) {
        if (pools[rare].empty()) {
            // The table promises every rarity from level 3 on; a card short of cells would break
            // the 25 rows of the screen, so the card is left as it was.
            engine::Debug::LogError("GuaReward 没有稀有度 " + std::to_string(rare + 1) + " 的奖励 (店铺等级 " +
                                    std::to_string(StoreLevel()) + ")");
            return;
        }
        for (int n = 0; n < kDrawsByRare[rare]; ++n) {
            // The pool is not reduced after a draw, so the same reward can fill several cells.
            std::string id = IEnumerableExtensions::mWeightRandom(pools[rare], std::string());
            const Configs::GuaRewardItem* row = Configs::Get_GuaReward(id);
            int32_t count = 0;
            // Two numbers in num are the bounds for a random count, a single number is a fixed
            // count, and an empty list gives 0.
            if (row && row->num.size() >= 2) count = GameRandom::Range(row->num[0], row->num[1]);
            else if (row && !row->num.empty()) count = row->num[0];
            cells.push_back({id, count, false});
        }
    }
    // The cells were drawn rarity by rarity; without the shuffle their position would give the
    // rarity away.
    scratchData()->scratchItemData = ListExtension::mShuffle(cells);
    Save();
}

void ScratchManager::SetScratchStatus(bool started) { scratchData()->isStarted = started; }
void ScratchManager::SetScratchFinished(bool finished) { scratchData()->isFinished = finished; }
void ScratchManager::Save() { scratchData()->Save(); }

ScratchManager::StartResult ScratchManager::StartScratch() {
    if (PlayerData::data().GetScratchShovel() <= 0) {
        UIManager::ShowMessage(kNoShovel);
        return StartResult::NoShovel;
    }
    ScratchData* d = scratchData();
    // Both refusals come before anything is spent, so a failed start costs neither a try nor a
    // shovel.
    if (d->scratchCount <= 0) return StartResult::NoTries;
    d->scratchCount -= 1;
    ItemManager::instance()->AddScratchShovel(eOtherSource::Scratch, -1);
    SetScratchStatus(true);
    // The try, the shovel and the started flag have all changed by now, so the save holds them
    // together.
    Save();
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::ScratchRoot);
    return StartResult::Started;
}

RewardList ScratchManager::CollectList() const {
    std::vector<std::pair<std::string, int64_t>> sums;
    // All cells are summed, whether or not isScratch is set, and items keep the order in which
    // they first appear.
    for (const ScratchItemData& c : scratchData()->scratchItemData) {
        const Configs::GuaRewardItem* row = Configs::Get_GuaReward(c.rewardId);
        if (!row) continue;
        auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == row->item; });
        if (it == sums.end()) sums.emplace_back(row->item, c.count);
        else it->second += c.count;
    }
    RewardList list;
    bool boxDone = false;
    RewardList boxPieces;
    for (auto& [item, count] : sums) {
        // The bonus is applied to the sum, not to each cell. Two gold cells of 5 with a bonus of
        // 1.5 give 15, where truncating each one would give 7 + 7 = 14.
        if (item == "1001") count = static_cast<int64_t>(std::trunc(CashBonus() * static_cast<double>(count)));
        GameItemBase* owned = ItemManager::instance()->GetItemData(item);
        if (!owned) continue;
        if (!boxDone && owned->Type() == GameItemBase::kTypeStoredPieceBox) {
            boxDone = true;
            // The total count of the first box item is turned into merged pieces, which are held
            // back and added at the end of the list.
            boxPieces = ItemManager::instance()->ConverMaxMerge(static_cast<int32_t>(count));
            continue;
        }
        list.push_back(std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(item, static_cast<int32_t>(count))));
    }
    for (auto& p : boxPieces) list.push_back(std::move(p));
    return list;
}

void ScratchManager::CollectScratch(std::function<void()> onShown) {
    // Taken before RandomScratchReward below overwrites the cells it is computed from.
    RewardList list = CollectList();
    nlohmann::json rewards = nlohmann::json::array();
    for (const auto& r : list)
        if (r) rewards.push_back(r->id + "|" + std::to_string(r->count.Get()));
    // The grant and the next card go into the same save, so the card is paid exactly once.
    ItemManager::instance()->GetRewards(eOtherSource::Scratch, list, true, [onShown = std::move(onShown)] {
        if (onShown) onShown();
    });
    SetScratchStatus(false);
    RandomScratchReward();
    SetScratchFinished(false);
    // RandomScratchReward saves before isFinished is cleared, and does not save at all when a
    // rarity is missing, so this save is still needed.
    Save();
    engine::Debug::Log("刮刮乐领取: " + rewards.dump());
    SDKManager::instance()->Report(eEventName::scratch_complete,
                                   nlohmann::json{{"reward", rewards}, {"ticket_num", PlayerData::data().GetScratchShovel()}});
}

void ScratchManager::WatchVideoForShovel(std::function<void(bool)> done) {
    if (scratchData()->adTime <= 0) {
        UIManager::ShowMessage(kNoVideoLeft);
        if (done) done(false);
        return;
    }
    SDKManager::instance()->WatchVideo(eVideoType::AddScratch, [this, done = std::move(done)](bool ok) {
        // Only a video that was watched successfully uses up one of the day's views. The lower
        // count is saved before the shovel is granted, and done hears the outcome either way.
        if (ok) {
            SetScratchADTime(-1);
            Save();
            ItemManager::instance()->GetRewards(eOtherSource::AD, kShovel, 1, true);
        }
        if (done) done(ok);
    });
}

bool ScratchManager::RenewShopIfDue() {
    if (ShopMillisLeft() > 0) return false;
    // The new deadline is counted from now, so after several days away the shop refills once, and
    // the next call finds it not due.
    SetStampRefreshTime();
    ResetScratchShopData();
    Save();
    return true;
}

int64_t ScratchManager::ShopMillisLeft() const {
    double left = scratchData()->shopRefreshTime - Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow());
    // A deadline in the past gives 0, which RenewShopIfDue reads as due; so does a record whose
    // shopRefreshTime is still 0.
    return left > 0 ? static_cast<int64_t>(left) : 0;
}

bool ScratchManager::CanBuy(const ScratchShopItemData& entry) const {
    const Configs::GuaShopItem* row = Configs::Get_GuaShop(entry.id);
    return row && entry.count > 0 && StoreLevel() >= row->level;
}

bool ScratchManager::BuyShopItem(const std::string& id) {
    ScratchShopItemData* entry = nullptr;
    for (ScratchShopItemData& e : scratchData()->scratchShopItemDatas)
        if (e.id == id) entry = &e;
    if (!entry || !CanBuy(*entry)) return false;
    // CanBuy has already found this row, so it is not null here.
    const Configs::GuaShopItem* row = Configs::Get_GuaShop(id);
    if (PlayerData::data().GetScratchStamp() < row->price) {
        UIManager::ShowMessage(kNoStamp);
        return false;
    }
    ItemManager::instance()->AddScratchStamp(eOtherSource::ScratchShop, -row->price);
    // Payment and stock are both settled and saved before the item is granted.
    SetScratchShopBuyTimes(id);
    Save();
    ItemManager::instance()->GetRewards(eOtherSource::ScratchShop, row->item, row->num, true);
    SDKManager::instance()->Report(eEventName::scratch_use_point,
                                   nlohmann::json{{"item_id", row->item}, {"item_num", row->num}, {"point_cost", row->price},
                                                  {"point_num", PlayerData::data().GetScratchStamp()}});
    return true;
}

namespace {

[[maybe_unused]] const bool kInstalled = [] {
    StoreUI::randomScratchReward.Install([] { ScratchManager::instance()->RandomScratchReward(); });
    // The bindings are chained with &&, so each one is made only if those before it returned true.
    return DaySpanManager::BindStep("RefeshScratchRefreshAD",
                                    [] {
                                        ScratchManager::instance()->ResetScratchADTime();
                                        // ResetScratchADTime does not save, so the day step does
                                        // it.
                                        ScratchManager::instance()->Save();
                                    }) &&
           BindAdoptStep("ScratchData.DeSerialize",
                         [](PlayerData&, const CloudPlayerData& doc, bool flag) { ScratchData::DeSerialize(doc.PB_ScratchData, flag); }) &&
           BindSerializeStep("scratchData.Serialize", [](CloudPlayerData& live) {
               // Reads the live slot directly, since scratchData() would create an empty record
               // just to write it out.
               if (auto& d = live.Live<ScratchData>()) d->Serialize();
           });
}();

}  // namespace

}  // namespace Tolmek_HotFix
