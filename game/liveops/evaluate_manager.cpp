/*
 * Judges each customer group by the like points of its dishes and turns the result into hearts,
 * progress counters and barrages. Gift barrages, hearts, totals and daily counters live in the
 * saved EvaluateData record; the other barrages live in the manager's barrageDatas and are stored
 * as JSON under a local key. Loading puts a record in place first, then repairs it and reads the
 * local barrages, because the manager reaches the record through PlayerData. Passing days drop old
 * barrages from both stores. The static initialiser at the end connects all this to the screens,
 * the tasks, the daily reset and the save steps.
 */
#include "game/liveops/evaluate_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/events/red_dot_manager.h"
#include "game/extensions/game_random.h"
#include "game/decoration/store_ui.h"
#include "game/liveops/daily_bless_data.h"
#include "game/liveops/task_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/game_date_manager.h"
#include "game/restaurant/customer_controller.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/dishes.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/table_hooks.h"
#include "game/managers/item_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void(int32_t, int32_t)> EvaluateManager::updateTaskProgress{"TaskManager.UpdateTaskProgress"};
constinit engine::Hook<bool()> EvaluateManager::hasDailyTaskReward{"EvaluateManager.HasTaskReceive", [] { return false; }};

namespace {

constexpr int32_t kDaysInYear = 365;
constexpr const char* kHeartBuff = "1003";

// The type is saved as its number, so the values of eBarrageType are part of the save format and
// must not be renumbered.
pb::BarrageItemData ToPb(const BarrageItemData& b) {
    pb::BarrageItemData m;
    m.set_id(b.id);
    m.set_customerid(b.customerID);
    m.set_evaluateid(b.evaluateID);
    m.set_type(static_cast<int32_t>(b.type));
    m.set_employeeid(b.employeeID);
    return m;
}

BarrageItemData FromPb(const pb::BarrageItemData& m) {
    return {m.id(), m.customerid(), m.evaluateid(), static_cast<eBarrageType>(m.type()), m.employeeid()};
}

// The review column a barrage of that kind draws its line from.
const std::vector<ConfigString>& Reviews(const Configs::CustomerItem& row, eBarrageType type) {
    switch (type) {
        case eBarrageType::Like: return row.goodReview;
        case eBarrageType::Bad: return row.badReview;
        case eBarrageType::Gift: return row.giftReview;
        case eBarrageType::Normal: break;
    }
    // Normal lands here, and so would a value outside the enum, so the function always has a
    // column to return.
    return row.normalReview;
}

// A uniform draw from [min, max) of a Global row's first two param1 values.
int32_t DrawRange(const char* globalId) {
    const Configs::GlobalItem* row = Configs::Get_Global(globalId);
    // Throws rather than falling back to a number; SetEvaluateData catches it and logs. With
    // param1 values 10 and 20 the draw gives 10 to 19.
    if (!row || row->param1.size() < 2) throw std::runtime_error(std::string("Global ") + globalId + " needs two param1 values");
    return GameRandom::Range(row->param1[0], row->param1[1]);
}

bool HeartBuffValid() {
    // Reads the buff's end time at the moment of asking, not its active flag. A buff missing from
    // the list counts as not running.
    const DailyBlessData::Buff* b = DailyBlessData::Current().Find(kHeartBuff);
    return b && b->valid();
}

nlohmann::ordered_json ToJson(const BarrageItemData& b) {
    // An empty text is written as null, which FromJson turns back into an empty string because
    // null is not a string.
    auto text = [](const std::string& s) { return s.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(s); };
    nlohmann::ordered_json j;
    j["id"] = text(b.id);
    j["customerID"] = text(b.customerID);
    j["evaluateID"] = text(b.evaluateID);
    j["type"] = static_cast<int32_t>(b.type);
    j["employeeID"] = text(b.employeeID);
    return j;
}

BarrageItemData FromJson(const nlohmann::json& j) {
    // The contains test must come first: operator[] on a const json object needs the key to exist.
    // A missing or mistyped field becomes an empty string, and a missing type stays Normal, so one
    // odd field does not lose the whole local list.
    auto text = [&](const char* k) { return j.contains(k) && j[k].is_string() ? j[k].get<std::string>() : std::string(); };
    BarrageItemData b{text("id"), text("customerID"), text("evaluateID"), eBarrageType::Normal, text("employeeID")};
    if (j.contains("type") && j["type"].is_number_integer()) b.type = static_cast<eBarrageType>(j["type"].get<int32_t>());
    return b;
}

}  // namespace

// ---- the record ----

void EvaluateData::SaveNextFrame() { PlayerData::Save(); }

// Only fills the text field of the player record; it is run as a step of the save and asks for
// none itself.
void EvaluateData::Serialize() { PlayerData::data().PB_EvaluateData = ProtoBufExtension::PB_SerializeToString(ToProto()); }

EvaluateData::Message EvaluateData::ToProto() const {
    // FromProto reads back the same fields. A new field has to be added to both, or it is lost at
    // the next load.
    Message m;
    WriteProtected(heartCount, m.mutable_heartcount());
    WriteProtected(normalBarrageProgress, m.mutable_normalbarrageprogress());
    WriteProtected(likeBarrageProgress, m.mutable_likebarrageprogress());
    WriteProtected(badBarrageProgress, m.mutable_badbarrageprogress());
    WriteProtected(giftBarrageProgress, m.mutable_giftbarrageprogress());
    WriteProtected(totalLike, m.mutable_totallike());
    WriteProtected(totalGift, m.mutable_totalgift());
    WriteProtected(totalSkill, m.mutable_totalskill());
    WriteProtected(totalBad, m.mutable_totalbad());
    for (const auto& [day, list] : giftBarrageDatas) {
        auto& out = (*m.mutable_giftbarragedatas())[day];
        for (const auto& b : list) *out.add_items() = ToPb(b);
    }
    for (const TaskItemData& t : dailyTaskData) *m.add_dailytaskdata() = t.ToProto();
    WriteProtected(taskRefreshTime, m.mutable_taskrefreshtime());
    WriteProtected(isFirstRefresh, m.mutable_isfirstrefresh());
    WriteProtected(goldRefreshTime, m.mutable_goldrefreshtime());
    WriteProtected(diamondRefreshTime, m.mutable_diamondrefreshtime());
    for (const auto& [key, on] : dailyBoxReceive) (*m.mutable_dailyboxreceive())[key] = on;
    WriteProtected(ADRefreshTime, m.mutable_adrefreshtime());
    WriteProtected(AdDoubleCount, m.mutable_addoublecount());
    return m;
}

std::unique_ptr<EvaluateData> EvaluateData::FromProto(const Message& m) {
    auto d = std::make_unique<EvaluateData>();
    // Each protected field is read with its presence flag and a default, so a record saved without
    // that field loads as 0 or false.
    ReadProtected(d->heartCount, m.has_heartcount(), m.heartcount(), 0);
    ReadProtected(d->normalBarrageProgress, m.has_normalbarrageprogress(), m.normalbarrageprogress(), 0);
    ReadProtected(d->likeBarrageProgress, m.has_likebarrageprogress(), m.likebarrageprogress(), 0);
    ReadProtected(d->badBarrageProgress, m.has_badbarrageprogress(), m.badbarrageprogress(), 0);
    ReadProtected(d->giftBarrageProgress, m.has_giftbarrageprogress(), m.giftbarrageprogress(), 0);
    ReadProtected(d->totalLike, m.has_totallike(), m.totallike(), 0);
    ReadProtected(d->totalGift, m.has_totalgift(), m.totalgift(), 0);
    ReadProtected(d->totalSkill, m.has_totalskill(), m.totalskill(), 0);
    ReadProtected(d->totalBad, m.has_totalbad(), m.totalbad(), 0);
    for (const auto& [day, list] : m.giftbarragedatas()) {
        auto& out = d->giftBarrageDatas[day];
        for (const auto& b : list.items()) out.push_back(FromPb(b));
    }
    for (const auto& t : m.dailytaskdata()) d->dailyTaskData.push_back(TaskItemData::FromProto(t));
    ReadProtected(d->taskRefreshTime, m.has_taskrefreshtime(), m.taskrefreshtime(), 0.0);
    ReadProtected(d->isFirstRefresh, m.has_isfirstrefresh(), m.isfirstrefresh(), false);
    ReadProtected(d->goldRefreshTime, m.has_goldrefreshtime(), m.goldrefreshtime(), 0);
    ReadProtected(d->diamondRefreshTime, m.has_diamondrefreshtime(), m.diamondrefreshtime(), 0);
    for (const auto& [key, on] : m.dailyboxreceive()) d->dailyBoxReceive[key] = on;
    ReadProtected(d->ADRefreshTime, m.has_adrefreshtime(), m.adrefreshtime(), 0);
    ReadProtected(d->AdDoubleCount, m.has_addoublecount(), m.addoublecount(), 0);
    return d;
}

void EvaluateData::DeSerialize(const std::string& content, bool isCloudData) {
    auto& live = PlayerData::data().Live<EvaluateData>();
    bool fresh = content.empty();
    if (!fresh) {
        try {
            // FromProto builds a whole new record before the assignment, so an exception while
            // parsing leaves no half-read one in live.
            live = FromProto(ProtoBufExtension::PB_DeserializeFromString<Message>(content));
            if (isCloudData) live->Save();
        } catch (const std::exception& e) {
            PlayerData::KeepUnreadable("PB_EvaluateData", content, e.what());
            engine::Debug::LogError("evaluateData 反序列化错误");
            // Unreadable content goes the same way as an empty save, after its text has been
            // handed to KeepUnreadable.
            fresh = true;
        }
    }
    if (fresh) {
        // The new record must be live before InitRecord, which resets the counters and the daily
        // tasks through evaluateData().
        live = std::make_unique<EvaluateData>();
        EvaluateManager::instance()->InitRecord();
        live->Save();
    }
    // Runs for loaded and fresh records alike and dereferences the live one, so it has to follow
    // both branches.
    EvaluateManager::instance()->TryFix();
    EvaluateManager::instance()->InitLocalBarrageData();
}

void EvaluateData::ResetDailyCounters() {
    // The two video counters start from the table's const1 and count as used up when the row is
    // missing: a G069 value of 3 allows three doubled heart collections. Hearts, barrage progress,
    // totals and gift barrages are kept. Nothing is saved here; the callers see to that.
    const Configs::GlobalItem* ad = Configs::Get_Global("G025");
    const Configs::GlobalItem* twice = Configs::Get_Global("G069");
    ADRefreshTime = ad ? ad->const1 : 0;
    AdDoubleCount = twice ? twice->const1 : 0;
    dailyBoxReceive["G028"] = false;
    dailyBoxReceive["G029"] = false;
    goldRefreshTime = 0;
    diamondRefreshTime = 0;
    isFirstRefresh = false;
}

// ---- the manager ----

EvaluateData* EvaluateManager::evaluateData() { return PlayerData::data().Live<EvaluateData>().get(); }

namespace {
// Never destroyed: at exit the bus's lists go before this process-wide manager would, so the
// manager holds no subscription of its own. Cleared before each new subscription instead.
EventSubscriptions& DayListener() {
    static auto* subscriptions = new EventSubscriptions();
    return *subscriptions;
}
}  // namespace

void EvaluateManager::AddListners() {
    // Clearing first keeps a second call from listening twice, which would run UpdateData twice
    // for one day.
    DayListener().Clear();
    DayListener().Listen<EventGameDayPassed>([](EventGameDayPassed&) {
        // The test keeps the event from creating a manager just to update it.
        if (HasInstance()) instance()->UpdateData();
    });
}

int32_t EvaluateManager::Today() {
    // Day keys start at 1, so a date not yet set, at 0 or below, is taken as day 1.
    const int32_t d = GameDateManager::instance()->ThisYearDays;
    return d < 1 ? 1 : d;
}

int32_t EvaluateManager::DaysBefore(int32_t day, int32_t back) {
    // Wraps into the previous year: 1 day before day 1 is 365, and 3 days before day 2 is 2 - 3 =
    // -1, then 364.
    int32_t d = day - back;
    while (d < 1) d += kDaysInYear;
    return d;
}

void EvaluateManager::InitRecord() {
    // A failure is logged and goes no further, so DeSerialize can still save the new record and
    // finish loading.
    try {
        evaluateData()->ResetDailyCounters();
        DaySpanManager::resetDailyTask();
    } catch (const std::exception& e) {
        LogError(std::string("小紫薯数据初始化失败 : ") + e.what());
    }
}

void EvaluateManager::TryFix() {
    EvaluateData* d = evaluateData();
    // A record may lack a box key; it is added as not received, and a save is asked for only when
    // something was added.
    for (const char* box : {"G028", "G029"})
        if (!d->dailyBoxReceive.count(box)) {
            d->dailyBoxReceive[box] = false;
            d->Save();
        }
}

void EvaluateManager::Save() {
    // Does nothing while no record is live, so it may be called before a load.
    if (EvaluateData* d = evaluateData()) d->Save();
}

// Replaces whatever id the caller passed, which is why barrages are built with an empty one. It
// does not save, so callers follow with SaveBarrageData.
void EvaluateManager::AddBarrageData(int32_t day, BarrageItemData barrage) {
    barrage.id = std::to_string(day) + "_" + std::to_string(barrageDatas.size());
    barrageDatas[day].push_back(std::move(barrage));
}

void EvaluateManager::AddGiftBarrageData(int32_t day, BarrageItemData barrage) {
    barrage.id = std::to_string(day) + "_" + std::to_string(barrageDatas.size());
    // Gifts go into the record instead of barrageDatas, so they travel with the player's save. The
    // caller asks for that save.
    evaluateData()->giftBarrageDatas[day].push_back(std::move(barrage));
}

void EvaluateManager::RemoveBarrageData(const std::string& id) {
    // The part before the underscore is the day, so "42_3" looks in the list of day 42. Only gift
    // barrages are searched. An id without a leading number, an unknown day or an id not in the
    // list leaves the record unchanged and unsaved.
    const size_t cut = id.find('_');
    int32_t day = 0;
    try {
        day = std::stoi(id.substr(0, cut));
    } catch (const std::exception&) {
        return;
    }
    EvaluateData* d = evaluateData();
    auto it = d->giftBarrageDatas.find(day);
    if (it == d->giftBarrageDatas.end()) return;
    auto& list = it->second;
    auto hit = std::find_if(list.begin(), list.end(), [&](const BarrageItemData& b) { return b.id == id; });
    if (hit == list.end()) return;
    list.erase(hit);
    d->Save();
}

void EvaluateManager::AddLikeBarrage() {
    EvaluateData* d = evaluateData();
    d->likeBarrageProgress = d->likeBarrageProgress - 100;
    // The line and the employee are fixed guide constants and the customer stays empty, so no draw
    // and no config row can fail here.
    AddBarrageData(Today(), {"", "", kGuideLine, eBarrageType::Like, kGuideEmployee});
    d->totalLike = d->totalLike + 1;
    SaveBarrageData();
}

void EvaluateManager::AddGiftBarrage() {
    EvaluateData* d = evaluateData();
    // Adds a full hundred and takes it off again, so the progress made by real groups is kept: 40
    // goes to 140 and back to 40.
    d->giftBarrageProgress = d->giftBarrageProgress + 100;
    if (d->giftBarrageProgress < 100) return;
    d->giftBarrageProgress = d->giftBarrageProgress - 100;
    static const char* const kWriters[] = {"GK10001", "GK10002", "GK10003", "GK10004"};
    // The upper bound of the draw is exclusive, so 4 gives the indexes 0 to 3 and must match the
    // length of the array.
    const std::string who = kWriters[GameRandom::Range(0, 4)];
    const Configs::CustomerItem* row = Configs::Get_Customer(who);
    // Also protects the draw below, which needs at least one line. Nothing has to be undone on
    // this return, since the progress is already back at its starting value.
    if (!row || row->giftReview.empty()) {
        LogError("AddGiftBarrage: no gift review of " + who);
        return;
    }
    const std::string line = row->giftReview[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(row->giftReview.size())))];
    AddGiftBarrageData(Today(), {"", who, line, eBarrageType::Gift, ""});
    d->totalGift = d->totalGift + 1;
    d->Save();
}

void EvaluateManager::ResetHeartCount() {
    EvaluateData* d = evaluateData();
    // Called after the hearts have been granted; it also asks for the save that records the zero.
    d->heartCount = 0;
    d->Save();
}

void EvaluateManager::CollectHearts(int32_t count, bool byVideo, std::function<void()> done) {
    // This return and the one for used-up videos only show a message; done is not called.
    if (count <= 0) return UIManager::ShowMessage(kNoHeart);
    if (!byVideo) {
        ItemManager::instance()->GetRewards(eOtherSource::XiaoZiShu, kHeart, count, true);
        updateTaskProgress(kHeartCountTask, count);
        ResetHeartCount();
        if (done) done();
        return;
    }
    // The allowance is tested before the video but spent only once it succeeds, so a cancelled
    // video costs nothing.
    if (evaluateData()->AdDoubleCount <= 0) return UIManager::ShowMessage(kNoVideoLeft);
    // Captures the count as it was when the player asked, and fetches the record again when the
    // video ends, because a load may have replaced it meanwhile.
    SDKManager::instance()->WatchVideo(eVideoType::AddHeart, [count, done = std::move(done)](bool ok) {
        if (!ok) return;
        EvaluateData* d = evaluateData();
        d->AdDoubleCount = d->AdDoubleCount - 1;
        PlayerData::Save();
        // The video doubles both the reward and the task progress: 5 collected hearts give 10
        // hearts and 10 steps.
        ItemManager::instance()->GetRewards(eOtherSource::AD, kHeart, int64_t{2} * count, true);
        updateTaskProgress(kHeartCountTask, 2 * count);
        instance()->ResetHeartCount();
        if (done) done();
    });
}

bool EvaluateManager::HeartsFull() const {
    const Configs::SceneLevelItem* level = Configs::Get_SceneLevel(std::to_string(PlayerData::data().sceneLevel()));
    // Without a row for the scene level there is no limit to reach, so the answer is false.
    return level && evaluateData()->heartCount >= level->heartMax;
}

bool EvaluateManager::HasRewardToFetch() const { return GetGiftBarrageCount() > 0 || HeartsFull() || hasDailyTaskReward(); }

int32_t EvaluateManager::GetGiftBarrageCount() const {
    const EvaluateData* d = evaluateData();
    int32_t n = 0;
    const int32_t today = Today();
    // Covers today and the two days before, which are the days UpdateData keeps. On day 1 these
    // are 1, 365 and 364.
    for (int32_t back = 0; back < 3; ++back)
        if (auto it = d->giftBarrageDatas.find(DaysBefore(today, back)); it != d->giftBarrageDatas.end())
            n += static_cast<int32_t>(it->second.size());
    return n;
}

void EvaluateManager::SaveBarrageData() {
    // The whole map is written again each time under one key, with the days as text because JSON
    // keys are strings. Gift barrages are not in it; they are saved with the record.
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const auto& [day, list] : barrageDatas) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& b : list) items.push_back(ToJson(b));
        all[std::to_string(day)] = std::move(items);
    }
    PlayerData::SetString(std::string(kLocalKey), all.dump());
}

void EvaluateManager::InitLocalBarrageData() {
    const std::string text = PlayerData::GetString(std::string(kLocalKey), std::string()).value_or(std::string());
    // Nothing stored leaves barrageDatas as it is.
    if (text.empty()) return;
    try {
        const nlohmann::json all = nlohmann::json::parse(text);
        // Filled apart and moved in only when everything has been read. A day key that is not a
        // number makes stoi throw, and the current lists then stay untouched.
        BarrageDays read;
        for (const auto& [day, list] : all.items()) {
            auto& out = read[std::stoi(day)];
            for (const auto& b : list) out.push_back(FromJson(b));
        }
        barrageDatas = std::move(read);
    } catch (const std::exception& e) {
        LogError(std::string("小紫薯本地弹幕数据初始化失败 : ") + e.what());
    }
}

void EvaluateManager::UpdateData() {
    EvaluateData* d = evaluateData();
    // On day 10 the lists of day 7 go, and 8, 9 and 10 stay. Exactly one day is dropped per call,
    // so this relies on running once for each day passed. Erasing a day that has no list does
    // nothing.
    const int32_t gone = DaysBefore(Today(), 3);
    d->giftBarrageDatas.erase(gone);
    barrageDatas.erase(gone);
    d->Save();
    SaveBarrageData();
}

void EvaluateManager::SetEvaluateData(CustomerGroupController* group) {
    // Groups leave no trace while the system is closed, not even a random draw.
    if (!group || !ApproachManager::instance()->IsOpen(kSystemId, false)) return;
    EvaluateData* d = evaluateData();
    // Missing rows and empty review lists are thrown from the helpers below. The catch logs them
    // and skips the rest, both saves included, so one bad row does not stop the caller.
    try {
        const std::vector<CustomerController*> customers = group->Customers();
        float likeSum = 0;
        // A group without a menu, an empty dish or a dish without a recipe adds nothing to the
        // sum.
        if (group->menu)
            for (const auto& dish : group->menu->dishesGroup)
                if (RecipeItemData* recipe = dish ? dish->recipe() : nullptr) likeSum += static_cast<float>(recipe->likePoint());
        // Like points per customer, cut to a whole number: dishes worth 135 for 2 customers give
        // 67. The empty test avoids a division by zero.
        const int32_t average = customers.empty() ? 0 : static_cast<int32_t>(likeSum / static_cast<float>(customers.size()));

        // One judgement per kind of customer; the draw is made for every customer all the same.
        std::vector<std::string> judged;
        int32_t likers = 0;
        for (CustomerController* c : customers) {
            const int32_t r = GameRandom::Range(0, 100);
            const std::string kind = c && c->cfg_customer ? c->cfg_customer->id : std::string();
            if (std::find(judged.begin(), judged.end(), kind) != judged.end()) continue;
            judged.push_back(kind);
            // The draw is 0 to 99 and the comparison includes equality, so an average of 67 wins
            // 68 times in 100, an average of 0 still wins once in 100, and 99 or more always wins.
            if (r <= average) ++likers;
        }

        // Counts kinds of customers, not heads, and pays only at exactly 2, 4 or 7 likers; 3
        // likers earn nothing. With the heart buff 4 likers earn 2 * 2 = 4.
        int32_t hearts = likers == 2 ? 1 : likers == 4 ? 2 : likers == 7 ? 3 : 0;
        if (HeartBuffValid()) hearts *= 2;
        d->heartCount = d->heartCount + hearts;
        // Capped after the addition, so with a heartMax of 50 a count of 49 plus 4 ends at 50.
        // Without a level row there is no cap.
        if (const Configs::SceneLevelItem* level = Configs::Get_SceneLevel(std::to_string(PlayerData::data().sceneLevel())))
            if (d->heartCount > level->heartMax) d->heartCount = level->heartMax;

        const int32_t day = Today();
        auto write = [&](eBarrageType type, const std::string& employee) {
            // Throws instead of returning, so the total that follows each call is not raised for a
            // barrage that was never written.
            if (judged.empty()) throw std::runtime_error("the group has no customer to write a barrage");
            // Each judged kind is equally likely to be the writer, however many of its customers
            // sat in the group and whether or not it liked the meal.
            const std::string& who = judged[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(judged.size())))];
            const Configs::CustomerItem* row = Configs::Get_Customer(who);
            if (!row) throw std::runtime_error("no Customer row " + who);
            const std::vector<ConfigString>& lines = Reviews(*row, type);
            if (lines.empty()) throw std::runtime_error("Customer " + who + " has no review of that kind");
            BarrageItemData b{"", who, lines[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(lines.size())))], type, employee};
            // Picks the store: gifts go to the saved record, everything else to the local lists.
            if (type == eBarrageType::Gift) AddGiftBarrageData(day, std::move(b));
            else AddBarrageData(day, std::move(b));
        };

        const SkillImpactData& marks = group->skillImpactData;
        // A skill mark replaces the counters: one certain barrage, no progress made or spent, and
        // only totalSkill rises. When both marks are set, the like wins.
        if (marks._100Rate) {
            write(eBarrageType::Like, kSkillLikeEmployee);
            d->totalSkill = d->totalSkill + 1;
        } else if (marks.giftBullet) {
            write(eBarrageType::Gift, kSkillGiftEmployee);
            d->totalSkill = d->totalSkill + 1;
        } else {
            // A counter that reaches 100 loses 100 (once) and writes one barrage.
            auto passes = [](ProtectedInt& progress, int32_t add) {
                // From 95, adding 12 makes 107: one barrage is due and 7 stay. From 90, adding 160
                // makes 250: again one barrage, and the 150 left over bring the next at the
                // following call.
                progress = progress + add;
                if (progress < 100) return false;
                progress = progress - 100;
                return true;
            };
            if (passes(d->normalBarrageProgress, DrawRange("G007"))) write(eBarrageType::Normal, "");
            // One group moves either the bad or the like counter, not both. The half is cut to a
            // whole number: with 5 customers it is 2, so 1 liker feeds the bad counter and 2 feed
            // the like counter.
            if (likers < static_cast<int32_t>(static_cast<float>(customers.size()) * 0.5f)) {
                if (passes(d->badBarrageProgress, DrawRange("G009"))) {
                    write(eBarrageType::Bad, "");
                    d->totalBad = d->totalBad + 1;
                }
            } else if (passes(d->likeBarrageProgress, DrawRange("G008"))) {
                write(eBarrageType::Like, "");
                d->totalLike = d->totalLike + 1;
            }
            // One draw is multiplied by the likers: 3 likers and a draw of 8 add 24, and a group
            // without likers adds nothing.
            if (passes(d->giftBarrageProgress, likers * DrawRange("G010"))) {
                write(eBarrageType::Gift, "");
                d->totalGift = d->totalGift + 1;
            }
        }
        // Comes after the hearts and gift barrages are settled, so the dot is worked out from
        // their new values.
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::EvaluateRoot);
        // Both stores are saved because the group may have changed either: hearts, progress and
        // gifts in the record, the other barrages in the local text.
        d->Save();
        SaveBarrageData();
    } catch (const std::exception& e) {
        LogError(std::string("SetEvaluateData func is error : ") + e.what());
    }
}

namespace {
// The listener list this manager joins is made before the manager (at start-up), so it outlives it
// at exit, when the manager's subscriptions take themselves off it.
[[maybe_unused]] const bool kListOutlivesManager = EventManager::HasEntry<EventGameDayPassed>() || true;
}  // namespace

namespace {
// Runs during static initialisation, so the lambdas fetch the manager and the record when they are
// called instead of capturing them.
[[maybe_unused]] const bool kInstalled = [] {
    SettingUI::evaluateTotals.Install([] {
        const EvaluateData* d = EvaluateManager::evaluateData();
        return SettingUI::EvaluateTotals{d->totalLike, d->totalGift, d->totalSkill, d->totalBad};
    });
    RestaurantHooks::setEvaluateData.Install([](CustomerGroupController* g) { EvaluateManager::instance()->SetEvaluateData(g); });
    // Resetting and saving are separate hooks, because ResetDailyCounters changes the record
    // without asking for a save.
    DaySpanManager::resetEvaluateCounters.Install([] { EvaluateManager::evaluateData()->ResetDailyCounters(); });
    DaySpanManager::saveEvaluateData.Install([] { EvaluateManager::instance()->Save(); });
    // The purple daily tasks run over this record's fields.
    PurpleTaskHooks::state.Install([]() -> PurpleTaskState* { return EvaluateManager::evaluateData(); });
    PurpleTaskHooks::save.Install([] { EvaluateManager::instance()->Save(); });
    // True when either a task or a score box can be collected; HasRewardToFetch asks this last,
    // after the gifts and the hearts.
    EvaluateManager::hasDailyTaskReward.Install([] {
        const PurpleTaskManager* purple = PurpleTaskManager::instance();
        return purple->HasTaskReceive() || purple->HasBoxReceive(PurpleTaskManager::PurpleScore());
    });
    DaySpanManager::resetDailyTask.Install([] { PurpleTaskManager::instance()->ResetDailyTask(); });
    StoreUI::resetEvaluateDailyTask.Install([] { PurpleTaskManager::instance()->ResetDailyTask(); });
    // The progress is updated before the red dot, which would otherwise be worked out from the old
    // task state.
    TaskHooks::purpleTaskProgress.Install([](int32_t type, int32_t value) {
        PurpleTaskManager::instance()->UpdateTaskProgress(type, value);
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::EvaluateRoot);
    });
    RecipeManager::updateRecipeTask.Install([](const std::string& recipeId) {
        // The task counts by the recipe's type, so an id without a row makes no progress.
        if (const Configs::RecipeItem* row = Configs::instance().Recipe().Find(recipeId))
            PurpleTaskManager::instance()->UpdateRecipeTask(row->type);
    });
    return BindAdoptStep("EvaluateData.DeSerialize",
                         [](PlayerData&, const CloudPlayerData& doc, bool flag) { EvaluateData::DeSerialize(doc.PB_EvaluateData, flag); }) &&
           BindSerializeStep("evaluateData.Serialize", [](CloudPlayerData& live) {
               // The save may run before any record is live; the step then leaves the stored text
               // as it was.
               if (auto& d = live.Live<EvaluateData>()) d->Serialize();
           });
}();
}  // namespace

}  // namespace Tolmek_HotFix
