/*
 * Runs the time-limited merge activity: it tests the windows in the Activity table against the
 * clock, starts or clears the order-merge record, and updates its orders, shop, tasks and daily
 * allowances. The records live in PlayerData's live document, so player data must be loaded before
 * one is asked for. Checks come from a delayed call made in Init and from EventActivityUpdate, and
 * both end in CheckActivityStatus. Methods that change a record call Save themselves. The static
 * kInstalled at the end ties the manager to loading, saving, the day change, the task code and the
 * UI.
 */
#include "game/activity/activity_manager.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "game/consts/const.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/events/red_dot_manager.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/garden/garden_manager.h"
#include "game/liveops/task_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/tools/utils.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// Without loaded player data the level counts as 0, so rows that ask for a higher level stay
// closed.
int32_t StoreLevel() { return PlayerData::instance()._data ? PlayerData::data().sceneLevel() : 0; }

bool OpenFor(const Configs::ActivityItem& row, int32_t type) {
    return row.type == type && StoreLevel() >= row.level && ActivityManager::CheckActivityIsOver(row.startTime, row.endTime);
}

// Passes AddItem the negative of the whole count: 120 held becomes an add of -120. A missing item
// or a count of 0 passes nothing.
void TakeAll(const char* id) {
    GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
    if (item && item->count.Get() > 0) ItemManager::instance()->AddItem(eOtherSource::MergeOrderActivity, id, -item->count.Get());
}

// Table order is kept: the shop entries and tasks follow their tables.
template <typename R, typename Table, typename Add>
void EachOfActivity(const Table& table, const std::string& activityId, Add add) {
    for (const auto& [key, row] : table)
        if (row.activityID == activityId) add(row);
}

void FillLists(ActivityRecordBase& d, const std::string& activityId) {
    EachOfActivity<Configs::MergeActivityTaskItem>(Configs::instance().MergeActivityTask(), activityId,
                                                   [&d](const Configs::MergeActivityTaskItem& row) {
                                                       TaskItemData& t = d.taskItemDatas.emplace_back();
                                                       t.taskID = row.id;
                                                       t.type = row.type;
                                                       // A login task starts at 1, the others at 0.
                                                       // ResetActivityTask applies the same rule, so the
                                                       // two must stay in step.
                                                       t.progress = row.type == ActivityManager::kLoginTask ? 1 : 0;
                                                   });
    EachOfActivity<Configs::MergeActivityShopItem>(Configs::instance().MergeActivityShop(), activityId,
                                                   [&d](const Configs::MergeActivityShopItem& row) {
                                                       // buyCount starts at the row's limit and holds the
                                                       // purchases left; SetShopBuyTimes counts it down.
                                                       d.activityShopItems.push_back({row.id, row.times});
                                                   });
}

// Appends slots 0 to 35 to the record, so the slot list is expected to be empty. Without a table
// row both allowances start at 0.
void Start(ActivityRecordBase& d, const std::string& activityId, const Configs::ActivityItem* row) {
    d.activityID = activityId;
    d.status = eActvityState::Started;
    d.adTimes = row ? row->adTimes : 0;
    d.buyStuffTime = row ? row->diamondTimes : 0;
    d.taskRefreshTime = ActivityManager::NextMidnight();
    d.shopRefreshTime = ActivityManager::NextMidnight();
    for (int i = 0; i < ActivityRecordBase::kSlotCount; ++i) d.mergeSlotDatas.push_back(MergeSlotData{i, false});
}

}  // namespace

// Makes the record on first use, without saving it. The document owns it, so ask again rather than
// keep the pointer: a load or the end of an activity replaces the object.
MergeOrderActivityData* ActivityManager::mergeOrderActivity() {
    auto& live = PlayerData::data().Live<MergeOrderActivityData>();
    if (!live) live = std::make_unique<MergeOrderActivityData>();
    return live.get();
}

MergeActivityData* ActivityManager::mergeActivity() {
    auto& live = PlayerData::data().Live<MergeActivityData>();
    if (!live) live = std::make_unique<MergeActivityData>();
    return live.get();
}

void ActivityManager::Init() {
    try {
        Singleton<ActivityManager>::Init();
        // The clock's first minute change may be a minute away: the window is tested once the save
        // has been read in full (the order record is read after this one).
        firstCheck_.DoDelayCall([] {
            // The call runs later, so it looks the manager up again instead of holding a pointer
            // to it.
            if (HasInstance()) instance()->CheckActivityStatus();
        });
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("活动初始化错误: Init error. ") + e.what());
    }
}

void ActivityManager::AddListners() {
    // CheckActivityStatus is overloaded; the cast picks the form that takes the event.
    events.Listen(this, static_cast<void (ActivityManager::*)(EventActivityUpdate&)>(&ActivityManager::CheckActivityStatus));
}

double ActivityManager::NextMidnight() {
    // Cuts the time off today's date and adds one day: 15:00 on the 3rd gives 00:00 on the 4th,
    // and so does 00:00 on the 3rd.
    return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow().Date().AddDays(1));
}

// True while the current time lies inside the window, both ends included. A text that does not
// match the format gives false, so such a row never opens.
bool ActivityManager::CheckActivityIsOver(const std::string& startTime, const std::string& endTime) {
    engine::DateTime start, end;
    if (!engine::DateTime::TryParseExact(startTime, "yyyy-MM-dd-HH:mm:ss", start) ||
        !engine::DateTime::TryParseExact(endTime, "yyyy-MM-dd-HH:mm:ss", end))
        return false;
    const engine::DateTime now = SimulationTimer::RealNow();
    return start <= now && now <= end;
}

void ActivityManager::CheckActivityStatus(EventActivityUpdate&) { CheckActivityStatus(); }

void ActivityManager::CheckActivityStatus() {
    if (!PlayerData::instance()._data) return;
    for (const auto& [key, row] : Configs::instance().Activity()) {
        // Only TypeB rows within the player's level get past here, for ending as well as for
        // starting.
        if (StoreLevel() < row.level || row.type != static_cast<int32_t>(eActivityGameType::TypeB)) continue;
        MergeOrderActivityData* d = mergeOrderActivity();
        const bool open = CheckActivityIsOver(row.startTime, row.endTime);
        // A started record blocks any new start, so repeated checks inside the window change
        // nothing. When row A ends and row B is open, B starts in the same pass if it follows A in
        // the table, otherwise at the next check.
        if (open && d->status != eActvityState::Started) {
            InitMergeOrderActivity(row.id);
        } else if (!open && d->isPlaying && row.id == d->activityID) {
            // This destroys the record that d points to, so d must not be used below; the next
            // line fetches the new one. The fresh status is None, which allows a later start.
            PlayerData::data().Live<MergeOrderActivityData>() = std::make_unique<MergeOrderActivityData>();
            mergeOrderActivity()->Save();
            TakeAll(kCoin);
            TakeAll(kStrength);
            engine::Debug::Log("活动结束 " + row.id);
            UIManager::CloseActivity();
        }
    }
}

void ActivityManager::InitMergeOrderActivity(const std::string& activityId) {
    MergeOrderActivityData* d = mergeOrderActivity();
    const Configs::ActivityItem* row = Configs::Get_Activity(activityId);
    d->isPlaying = true;
    Start(*d, activityId, row);
    // Strength is an ordinary item, not a field of the record; CheckActivityStatus takes what is
    // left of it when the activity ends.
    if (row) ItemManager::instance()->AddItem(eOtherSource::None, kStrength, row->powerBasicMax);
    for (const char* producer : {kIceBox, kPaper}) {
        // The number of pieces placed so far picks the slot: on an empty board the first producer
        // gets slot 0 and the second slot 1. Start must have filled the slots before this.
        MergeSlotData& slot = d->mergeSlotDatas[d->mergeItemDatas.size()];
        auto& piece = d->mergeItemDatas.emplace_back(std::make_unique<MergeItemData>());
        piece->mergeID = producer;
        piece->index = slot.index.Get();
        slot.hasAnything = true;
    }
    FillLists(*d, activityId);
    d->Save();
    engine::Debug::Log("活动开始 " + activityId);
}

void ActivityManager::InitMergeActivity(const std::string& activityId) {
    MergeActivityData* d = mergeActivity();
    Start(*d, activityId, Configs::Get_Activity(activityId));
    FillLists(*d, activityId);
    d->Save();
}

std::string ActivityManager::GetCurActivityId() {
    const Configs::ActivityItem* row = GetCurActivity(static_cast<int32_t>(eActivityGameType::TypeB));
    return row ? row->id : std::string();
}

// Gives the first open row of the type in table order, or nullptr. The result points into the
// config table, so nothing has to be freed.
const Configs::ActivityItem* ActivityManager::GetCurActivity(int32_t type) {
    for (const auto& [key, row] : Configs::instance().Activity())
        if (OpenFor(row, type)) return &row;
    return nullptr;
}

void ActivityManager::InidMergeOrderData() {
    MergeOrderActivityData* d = mergeOrderActivity();
    const auto& orders = Configs::instance().MergeActivityOrder();
    // orderRandomId remembers the orders handed out, and those are left out of the draw. With
    // three orders in the table, the call that finds three entries clears the list and all three
    // compete again.
    if (d->orderRandomId.size() >= orders.size()) d->orderRandomId.clear();
    std::vector<std::pair<std::string, int32_t>> weights;
    for (const auto& [key, row] : orders)
        if (std::find(d->orderRandomId.begin(), d->orderRandomId.end(), row.id) == d->orderRandomId.end())
            weights.emplace_back(row.id, std::max(0, row.weight));
    std::string id;
    // Summed in 64 bits so that many large int32 weights cannot overflow. Negative weights already
    // count as 0, and the draw runs only when the total is above 0.
    int64_t total = 0;
    for (const auto& w : weights) total += w.second;
    if (total > 0) id = IEnumerableExtensions::mWeightRandom(weights);
    // While the guide is not done and still at its first step, the guide order replaces whatever
    // was drawn.
    if (!d->hasGuide && d->guideStep == MergeOrderActivityData::kFirstGuideStep) id = kGuideOrder;
    d->orderRandomId.push_back(id);
    d->orderId = id;
    d->Save();
}

void ActivityManager::ResetActivityShop() {
    MergeOrderActivityData* d = mergeOrderActivity();
    // Only rows marked refresh get their full count back; other entries, and those whose row is no
    // longer in the table, keep what they have.
    for (ActivityShopItemData& entry : d->activityShopItems)
        if (const Configs::MergeActivityShopItem* row = entry.mergeShopCfg(); row && row->refresh) entry.buyCount = row->times;
    d->shopRefreshTime = NextMidnight();
    d->Save();
}

void ActivityManager::ResetActivityTask() {
    MergeOrderActivityData* d = mergeOrderActivity();
    for (TaskItemData& t : d->taskItemDatas) {
        t.progress = t.type.Get() == kLoginTask ? 1 : 0;
        t.isReceive = false;
    }
    d->taskRefreshTime = NextMidnight();
    d->Save();
}

// Adds value to every task of the type, received ones included. The red dot is refreshed only if
// its manager already exists.
void ActivityManager::UpdateTaskProgress(int32_t type, int32_t value) {
    MergeOrderActivityData* d = mergeOrderActivity();
    for (TaskItemData& t : d->taskItemDatas)
        if (t.type.Get() == type) t.progress = t.progress.Get() + value;
    if (RedDotManager::HasInstance()) RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::MergeActivityRoot);
    d->Save();
}

// Takes one purchase off the first entry with this id and saves; an unknown id changes and saves
// nothing.
void ActivityManager::SetShopBuyTimes(const std::string& id) {
    MergeOrderActivityData* d = mergeOrderActivity();
    for (ActivityShopItemData& entry : d->activityShopItems) {
        if (entry.id != id) continue;
        entry.buyCount -= 1;
        d->Save();
        return;
    }
}

// The day-change step: refills both allowances from the table, and does nothing unless an activity
// has started and its row is still there.
void ActivityManager::RefeshActivityData() {
    MergeOrderActivityData* d = mergeOrderActivity();
    if (d->status != eActvityState::Started) return;
    const Configs::ActivityItem* row = Configs::instance().Activity().Find(d->activityID);
    if (!row) return;
    d->buyStuffTime = row->diamondTimes;
    d->adTimes = row->adTimes;
    d->Save();
    // Task progress is left alone while the activity's main UI is active. ResetActivityTask saves
    // again by itself.
    if (!UIManager::IsActive(eUIType::ActivityMergeMainUI)) ResetActivityTask();
}

bool ActivityManager::HasTaskToReceive() {
    // mergeOrderActivity() reads the live document, so this test has to come first.
    if (!PlayerData::instance()._data) return false;
    for (const TaskItemData& t : mergeOrderActivity()->taskItemDatas) {
        const Configs::MergeActivityTaskItem* row = Configs::instance().MergeActivityTask().Find(t.taskID);
        if (row && !t.isReceive && t.Meets(row->type, row->num)) return true;
    }
    return false;
}

namespace {

std::optional<std::string> GardenActivity() {
    const Configs::ActivityItem* row = ActivityManager::GetCurActivity(static_cast<int32_t>(eActivityGameType::TypeC));
    return row ? std::optional<std::string>(row->id) : std::nullopt;
}

// Initialised at program start for its side effects; nothing reads the value. The && chain stops
// at the first bind that returns false, and the hooks after it are then not installed. In the last
// group the comma operators drop each result and the final true becomes the value.
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("MergeActivityData.DeSerialize",
                  [](PlayerData&, const CloudPlayerData& doc, bool flag) {
                      MergeActivityData::DeSerialize(doc.PB_MergeActivityData, flag);
                  }) &&
    BindAdoptStep("MergeOrderActivityData.DeSerialize",
                  [](PlayerData&, const CloudPlayerData& doc, bool flag) {
                      MergeOrderActivityData::DeSerialize(doc.PB_MergeOrderActivityData, flag);
                  }) &&
    BindSerializeStep("mergeActivityData.Serialize",
                      [](CloudPlayerData& live) {
                          // With no live record there is nothing to write, and the text already in
                          // the document stays as it is.
                          if (auto& r = live.Live<MergeActivityData>()) r->Serialize();
                      }) &&
    BindSerializeStep("mergeOrderActivityData.Serialize",
                      [](CloudPlayerData& live) {
                          if (auto& r = live.Live<MergeOrderActivityData>()) r->Serialize();
                      }) &&
    DaySpanManager::BindStep("RefeshActivityData", [] { ActivityManager::instance()->RefeshActivityData(); }) &&
    (TaskHooks::activityProgress.Install(
         [](int32_t type, int32_t value) { ActivityManager::instance()->UpdateTaskProgress(type, value); }),
     TaskHooks::orderActivityTasks.Install([] { return &ActivityManager::mergeOrderActivity()->taskItemDatas; }),
     TaskHooks::saveOrderActivity.Install([] { ActivityManager::mergeOrderActivity()->Save(); }),
     MainUIHooks::mergeActivityTaskReceivable.Install(&ActivityManager::HasTaskToReceive),
     MainUIHooks::mergeActivityEndGameTime.Install([] {
         // The division is done in double and the cast drops the fraction: 5500 gives 5. Without
         // player data the hook answers 0.
         return PlayerData::instance()._data
                    ? static_cast<int64_t>(ActivityManager::mergeOrderActivity()->EndGameTime.Get() / 1000)
                    : int64_t{0};
     }),
     MainUIHooks::gardenActivity.Install(&GardenActivity), GardenManager::curActivity.Install(&GardenActivity),
     Const::activityIdSource = [] { return PlayerData::instance()._data ? ActivityManager::GetCurActivityId() : std::string(); },
     true);

}  // namespace

}  // namespace Tolmek_HotFix
