/*
 * Keeps the timed buffs and their reward tiers as two lists in one process-wide object, filled
 * from the save and topped up from the config tables by Init. A watched video raises the buff's
 * count, Active moves its end time, and DoActive runs a one-second countdown until CountDown
 * applies the end effect. The end time decides whether a buff runs; the active flag and the
 * countdown are rebuilt from it by TryActive, since DeSerialize starts no countdown itself. The
 * counts add up to the day's total that unlocks tiers, until Reset clears them.
 */
#include "game/liveops/daily_bless_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void()> DailyBlessData::refreshStaffSpeeds{"EmployeeManager.RefreshBlessSpeed"};

namespace {
// The bar's fraction by today's videos; 12 and more fill it.
constexpr float kProgress[] = {0.0f, 0.178f, 0.3f, 0.4f, 0.45f, 0.501f, 0.6f, 0.65f, 0.75f, 0.8f, 0.85f, 0.9f};
}  // namespace

bool DailyBlessData::Buff::valid() const { return endTime != 0 && SimulationTimer::RealTimeStamp() < endTime; }

DailyBlessData& DailyBlessData::Current() {
    static DailyBlessData data;
    return data;
}

// The pointer leads into the vector, so it goes stale when Init adds an element or DeSerialize
// clears the list. Find the buff again rather than keep it.
DailyBlessData::Buff* DailyBlessData::Find(const std::string& id) {
    for (Buff& b : buffs)
        if (b.id == id) return &b;
    return nullptr;
}

DailyBlessData::BlessRewardSingleData* DailyBlessData::FindTier(const std::string& id) {
    for (BlessRewardSingleData& t : tiers)
        if (t.id == id) return &t;
    return nullptr;
}

int32_t DailyBlessData::todayAd() const {
    int32_t n = 0;
    for (const Buff& b : buffs) n += b.count;
    return n;
}

bool DailyBlessData::CanCollect(const BlessRewardSingleData& tier, int32_t today) {
    // The row test matters because level() answers 0 without a row, which would pass with no video
    // watched.
    return !tier.fetched && tier.cfg_blessReward && tier.level() <= today;
}

bool DailyBlessData::CanFetch() const {
    const int32_t today = todayAd();
    return std::any_of(tiers.begin(), tiers.end(), [&](const BlessRewardSingleData& t) { return CanCollect(t, today); });
}

void DailyBlessData::Init() {
    // Saved entries keep their place and are only bound to their rows. The loop then appends rows
    // that have no entry yet, so a second Init adds no duplicates.
    for (Buff& b : buffs) b.Init();
    for (const auto& [key, row] : Configs::instance().DailyBless()) {
        const std::string id(key);
        if (Find(id)) continue;
        Buff b;
        b.id = id;
        b.Init();
        buffs.push_back(std::move(b));
    }
    for (BlessRewardSingleData& t : tiers) t.Init();
    for (const auto& [key, row] : Configs::instance().DailyBlessReward()) {
        const std::string id(key);
        if (FindTier(id)) continue;
        BlessRewardSingleData t;
        t.id = id;
        t.Init();
        tiers.push_back(std::move(t));
    }
}

int DailyBlessData::TryActive() {
    int active = 0;
    for (Buff& b : buffs) {
        b.active = b.valid();
        if (!b.active) continue;
        ++active;
        DoActive(b);
    }
    return active;
}

void DailyBlessData::Active(Buff& buff) {
    // The row's time is in seconds, widened to 64 bits before the multiplication. A time of 600
    // adds 600000 ms: with 30000 ms left the buff ends in 630000 ms, otherwise 600000 ms from now.
    // Without a row 0 is added, and a buff that had run out is ended again by DoActive.
    const int64_t add = static_cast<int64_t>(buff.cfg_Bless ? buff.cfg_Bless->time : 0) * 1000;
    if (buff.valid()) buff.endTime += add;
    else buff.endTime = SimulationTimer::RealTimeStamp() + add;
    buff.active = true;
    DoActive(buff);
    PlayerData::Save();
}

void DailyBlessData::DoActive(Buff& buff) {
    // A buff that has already run out gets its end effect here and no countdown.
    if (CountDown(buff)) return;
    if (!buff.loopCall) buff.loopCall = std::make_shared<Tools::SecondsLoopCall>();
    // Looked up again at each tick: the list may have been rebuilt meanwhile.
    std::string id = buff.id;
    buff.loopCall->DoDelayCall(1, [this, id] {
        Buff* b = Find(id);
        return !b || CountDown(*b);
    });
    ApplyEffect(buff.id);
}

bool DailyBlessData::CountDown(Buff& buff) {
    // Test and ending are one step: by the time ApplyEffect runs, valid() is false, so whatever is
    // recomputed leaves the buff out.
    if (buff.valid()) return false;
    buff.active = false;
    ApplyEffect(buff.id);
    return true;
}

void DailyBlessData::ApplyEffect(const std::string& id) {
    // Other ids have nothing to push. The double heart buff, for one, is tested at the moment
    // hearts are paid.
    if (id == kStaffSpeed) refreshStaffSpeeds();
    else if (id == kCustomerSpeed) EventManager::Dispatch(EventRefreshCustomerMoveSpeed());
}

void DailyBlessData::Reset() {
    for (Buff& b : buffs) b.Reset();
    for (BlessRewardSingleData& t : tiers) t.Reset();
    PlayerData::Save();
}

void DailyBlessData::BlessRewardSingleData::FetchReward() {
    // Tests only for the row, so callers check CanCollect first.
    if (!cfg_blessReward) return;
    fetched = true;
    // The flag goes with the whole save the grant asks for.
    ItemManager::instance()->GetRewards(eOtherSource::DailyBless, std::vector<std::string>{cfg_blessReward->reward}, true);
}

eVideoType DailyBlessData::VideoType(const std::string& id) {
    if (id == kStaffSpeed) return eVideoType::Daily_Employee;
    if (id == kCustomerSpeed) return eVideoType::Daily_Customer;
    if (id == kDoubleHeart) return eVideoType::Daily_Heart;
    return eVideoType::Daily_RecipeShiny;
}

void DailyBlessData::WatchVideo(const std::string& id, std::function<void()> done) {
    SDKManager::instance()->WatchVideo(
        VideoType(id),
        [this, id, done = std::move(done)](bool ok) {
            if (!ok) return;
            // The list may be reloaded while the video plays, so the buff is found by id when the
            // result arrives. The count rises before Active because Active asks for the save.
            // After a failed video or for an unknown id, done is not called.
            Buff* b = Find(id);
            if (!b) return;
            b->count += 1;
            Active(*b);
            if (done) done();
        },
        true);
}

float DailyBlessData::Progress(int32_t today) {
    if (today < 0) return 0.0f;
    if (today >= static_cast<int32_t>(std::size(kProgress))) return 1.0f;
    return kProgress[today];
}

DailyBlessData::Message DailyBlessData::ToProto() const {
    Message m;
    // The active flag and the countdown are left out, as both follow from the end time.
    for (const Buff& b : buffs) {
        pb::SingleBlessData* s = m.add_datas();
        s->set_id(b.id);
        s->set_willfinishat(b.endTime);
        s->set_count(b.count);
    }
    for (const BlessRewardSingleData& t : tiers) {
        pb::BlessRewardSingleData* s = m.mutable_blessrewarddata()->add_datas();
        s->set_id(t.id);
        s->set_fetched(t.fetched);
    }
    return m;
}

void DailyBlessData::Serialize() { PlayerData::data().PB_DailyBlessData = ProtoBufExtension::PB_SerializeToString(ToProto()); }

void DailyBlessData::DeSerialize(const std::string& content, bool isCloudData) {
    DailyBlessData& d = Current();
    for (Buff& b : d.buffs)
        if (b.loopCall) b.loopCall->Clear();
    d.buffs.clear();
    d.tiers.clear();
    // Stays false for empty or unreadable content, so the save at the end follows only a cloud
    // record that was really read.
    bool read = false;
    if (!content.empty()) {
        try {
            const Message m = ProtoBufExtension::PB_DeserializeFromString<Message>(content);
            for (const pb::SingleBlessData& s : m.datas()) {
                Buff b;
                b.id = s.id();
                b.endTime = s.willfinishat();
                b.count = s.count();
                d.buffs.push_back(std::move(b));
            }
            for (const pb::BlessRewardSingleData& s : m.blessrewarddata().datas()) d.tiers.push_back({s.id(), s.fetched(), nullptr});
            read = true;
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_DailyBlessData", content, e.what());
            engine::Debug::LogError(std::string("dailyBlessData 反序列化错误 : ") + e.what());
            // The exception may come halfway through the loops, so half-filled lists are dropped
            // before Init builds new ones.
            d.buffs.clear();
            d.tiers.clear();
        }
    }
    d.Init();
    if (read && isCloudData) PlayerData::Save();
}

void DailyBlessData::ResetForTests() {
    for (Buff& b : Current().buffs)
        if (b.loopCall) b.loopCall->Clear();
    Current().buffs.clear();
    Current().tiers.clear();
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &DailyBlessData::ResetForTests);

[[maybe_unused]] const bool kInstalled = [] {
    // The steps are joined with &&, so a bind that returns false keeps the later ones from
    // running.
    return BindAdoptStep("DailyBlessData.DeSerialize",
                         [](PlayerData&, const CloudPlayerData& doc, bool flag) {
                             DailyBlessData::DeSerialize(doc.PB_DailyBlessData, flag);
                         }) &&
           BindSerializeStep("PB_DailyBlessData", [](CloudPlayerData&) { DailyBlessData::Current().Serialize(); }) &&
           DaySpanManager::BindStep("RefreshDailyBless", [] { DailyBlessData::Current().Reset(); });
}();
}  // namespace

}  // namespace Tolmek_HotFix
