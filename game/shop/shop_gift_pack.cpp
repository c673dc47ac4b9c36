// The gift-pack half of the shop's rules: the pack records of the ShopGift rows and their kinds, the
// offer and pop-up conditions, the recompute after every screen close with its one-time pop-ups,
// the period resets, and the sign-in packs' days.
#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/events/red_dot_manager.h"
#include "game/floor2/floor2_data.h"
#include "game/liveops/task_manager.h"
#include "game/managers/day_span_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/restaurant/recipe_manager.h"
#include "game/shop/shop_manager.h"
#include "game/shop/ui/shop_gift_pop_ui.h"
#include "game/shop/ui/shop_sign_gift_ui.h"
#include "game/staff/employee_manager.h"
#include "game/tools/utils.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/ui_base.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

double NowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }

// Reads the leading digits and never fails: "12abc" gives 12, while empty text, text without
// leading digits or a number too large for int gives 0.
int Lenient(const std::string& text) {
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Keeps empty pieces, so positions stay fixed: "3::5" gives three parts, and an empty text gives
// one empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// An item without data counts as 0, so it satisfies the "at most" conditions below.
int64_t ItemCount(const std::string& id) {
    GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
    return item ? item->count.Get() : 0;
}

const EmployeeData* Employee(const std::string& id) {
    for (const auto& e : EmployeeManager::employees())
        if (e && e->id == id) return e.get();
    return nullptr;
}

// "level:item:max" at exactly that store level with at most `max` of the item.
bool LevelItemAtMost(const std::string& num) {
    // For "3:4001:0" the store level must be exactly 3 and the player must hold none of item 4001.
    // Text with fewer than three parts never matches.
    const auto parts = Split(num, ':');
    if (parts.size() < 3) return false;
    return PlayerData::data().sceneLevel() == Lenient(parts[0]) && ItemCount(parts[1]) <= Lenient(parts[2]);
}

// Needs both dates. If either is empty the stored window stays as it is, which for a new pack is 0
// to 0 and so never valid.
void TakeWindow(ShopGiftPackData& p, const Configs::ShopGiftItem& row) {
    if (row.startTime.empty() || row.endTime.empty()) return;
    p.limitStartTime = Utils::ConverDateTimeToTimeStamp(Utils::ConvertExcelTime(row.startTime.str()));
    p.limitFinishTime = Utils::ConverDateTimeToTimeStamp(Utils::ConvertExcelTime(row.endTime.str()));
}

// Builds the starting record of a row. Types 2 and 4 are shown at once with their next reset
// stamp; types 3 and 5 are shown only inside their window, which must be taken before isValid can
// judge it. Other types start hidden until RefreshShopGiftPack checks their conditions.
ShopGiftPackData NewPack(const Configs::ShopGiftItem& row) {
    ShopGiftPackData p;
    p.id = row.id.str();
    // buyCount holds the purchases left, not those made, so it starts at the row's maximum.
    p.buyCount = row.maxBuyTimes;
    p.signDay = 1;
    p.signReceive = 0;
    switch (row.type) {
        case 2:
            p.dailyFinshTime = ShopManager::NextMidnight();
            p.isShow = true;
            break;
        case 4:
            p.weekFinishTime = ShopManager::NextMonday();
            p.isShow = true;
            break;
        case 3:
        case 5:
            TakeWindow(p, row);
            p.isShow = p.isValid();
            break;
        default:
            break;
    }
    return p;
}

}  // namespace

double ShopManager::NextMidnight() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow().Date().AddDays(1)); }

// Always a later day than today: on a Wednesday sinceMonday is 2 and the result is 5 days ahead,
// on a Sunday it is 6 and the result is tomorrow, and on a Monday it is 0 and the result is a full
// week ahead.
double ShopManager::NextMonday() {
    const engine::DateTime today = SimulationTimer::RealNow().Date();
    // Sunday is the last day of the week.
    const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
    return Utils::ConverDateTimeToTimeStamp(today.AddDays(7 - sinceMonday));
}

// Records stay in the save after their row leaves the table, so callers must handle null and skip
// such a pack.
const Configs::ShopGiftItem* ShopManager::GiftRow(const ShopGiftPackData& pack) {
    const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(pack.id);
    if (!row) engine::Debug::LogWarning("【ShopManager】:礼包配置已不存在，跳过 " + pack.id);
    return row;
}

// Appends a pack for each row without looking for existing ones, so it belongs on an empty list;
// on a filled one it would create duplicates. CheckNewGift is the call that adds only what is
// absent.
void ShopManager::SetShopGiftPackData() {
    for (const auto& [key, row] : Configs::instance().ShopGift()) shopData().shopGiftPackDatas.push_back(NewPack(row));
}

void ShopManager::SetGrowFundData() {
    for (const auto& [key, row] : Configs::instance().GrowFund()) shopData().growFundItemDatas.push_back({row.id.str(), false, false});
    Save();
}

// The pointer leads into the record's vector and is good only until that list grows or the live
// record is replaced. Code that may run later should keep the id and look it up again.
ShopGiftPackData* ShopManager::GetGiftPack(const std::string& id) {
    for (auto& p : shopData().shopGiftPackDatas)
        if (p.id == id) return &p;
    return nullptr;
}

// Can run on each load without creating duplicates: it adds records for rows that have none and
// keeps the progress of those already there. Records whose row is gone are left in place.
void ShopManager::CheckNewGift() {
    ShopData& d = shopData();
    std::set<std::string> known;
    for (const auto& p : d.shopGiftPackDatas) known.insert(p.id);
    for (const auto& [key, row] : Configs::instance().ShopGift())
        if (!known.count(row.id.str())) d.shopGiftPackDatas.push_back(NewPack(row));
    // Types 3 and 5 take their window from the table again, so changed dates also reach packs
    // already saved. Their remaining purchases are not touched.
    for (auto& p : d.shopGiftPackDatas) {
        const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(p.id);
        if (!row || (row->type != 3 && row->type != 5)) continue;
        TakeWindow(p, *row);
        p.isShow = p.isValid();
    }
    // Matches type as well as id, because rows of two tables share this one list and an id alone
    // need not be unique in it.
    auto special = [&d](const std::string& id, const char* type) -> ShopSpecialGiftPackData* {
        for (auto& s : d.shopSpecialGiftPackDatas)
            if (s.id == id && s.type == type) return &s;
        return nullptr;
    };
    const int today = SimulationTimer::RealNow().DayOfYear();
    for (const auto& [key, row] : Configs::instance().ShopGiftSp()) {
        if (ShopSpecialGiftPackData* s = special(row.id.str(), "ShopGiftSp")) {
            // An end stamp whose day of the year differs from today's is cleared to 0, the value
            // that means no end is set.
            if (s->endTime != 0 && Utils::ConvertTimeStamp(s->endTime).DayOfYear() != today) s->endTime = 0;
        } else {
            d.shopSpecialGiftPackDatas.push_back({row.id.str(), "ShopGiftSp", 0, 0});
        }
    }
    // ShopGiftClothes records are only added when absent; their endTime gets no daily clearing
    // here.
    for (const auto& [key, row] : Configs::instance().ShopGiftClothes())
        if (!special(row.id.str(), "ShopGiftClothes")) d.shopSpecialGiftPackDatas.push_back({row.id.str(), "ShopGiftClothes", 0, 0});
    // SetGrowFundData appends without checking, so it may run only while the list is empty.
    if (d.growFundItemDatas.empty()) SetGrowFundData();
    Save();
}

// For most types num is a threshold to reach, but for 7 and 8 it is an employee id and the parsed
// value goes unused. An unknown type is false, so a row that carries one is not offered.
bool ShopManager::CheckConditionIsFull(int type, const std::string& num) {
    const int value = Lenient(num);
    switch (type) {
        case 1: return PlayerData::data().sceneLevel() >= value;
        case 2: return PlayerData::data().envScore() >= value;
        case 3: return static_cast<int>(RecipeManager::instance()->GetOwnedRecipes().size()) >= value;
        case 4: return RecipeManager::instance()->GetRecipeScore() >= value;
        case 5: {
            int hired = 0;
            for (const auto& e : EmployeeManager::employees())
                if (e && e->hired()) ++hired;
            return hired >= value;
        }
        case 6: return EmployeeManager::GetEmployeeTotalScore() >= value;
        case 7:
        case 8: {
            const EmployeeData* e = Employee(num);
            // An id the roster does not hold is neither hired nor free to offer on.
            if (!e) {
                engine::Debug::LogWarning("【ShopManager】:礼包条件的员工不存在 " + num);
                return false;
            }
            // Type 7 asks that the employee is not hired yet, type 8 that they already are.
            return type == 7 ? !e->hired() : e->hired();
        }
        case 9: return Floor2Data::Current().elfTree.level.Get() >= value;
        default: return false;
    }
}

// Types 1 to 6 mean the same as in CheckConditionIsFull, but from 7 on the numbers have their own
// meaning here: 7 takes a task id, not an employee id. Types 8 to 10 also need the caller's
// giftType to equal the condition type, so they hold only in a refresh asked for with that
// giftType.
bool ShopManager::CheckJumpConditionIsFull(int type, const std::string& num, int giftType) {
    switch (type) {
        case 1: case 2: case 3: case 4: case 5: case 6: return CheckConditionIsFull(type, num);
        case 7: {
            const TaskItemData* task = TaskManager::instance()->GetTaskItemData(num);
            return task && task->isReceive;
        }
        // The store level must be exactly num, not at least num, and the player must have none of
        // item 4001 left.
        case 8: return giftType == 8 && PlayerData::data().sceneLevel() == Lenient(num) && ItemCount("4001") <= 0;
        case 9:
        case 10: return giftType == type && LevelItemAtMost(num);
        default: return false;
    }
}

bool ShopManager::CheckBasketIsOpen() {
    const Configs::ShopElfBasketItem* row = Configs::instance().ShopElfBasket().Find("elfBasket101");
    if (!row) return false;
    // Every condition must hold. One without a matching num entry gets an empty string, which
    // reads as threshold 0 for the numeric types and as an unknown employee for 7 and 8.
    for (size_t i = 0; i < row->conditions.size(); ++i)
        if (!CheckConditionIsFull(row->conditions[i], i < row->num.size() ? row->num[i].str() : std::string())) return false;
    return true;
}

// Recomputes isShow for each pack that has a row and gathers those due for a pop-up. With jumpType
// 0 no screen opens, but the callback still learns whether any pack was due. The gathered pointers
// lead into the record's vector, so nothing may add packs before the pop-up step has finished.
void ShopManager::RefreshShopGiftPack(int jumpType, int giftType, const std::function<void(bool)>& callback) {
    std::vector<ShopGiftPackData*> popUps;
    for (ShopGiftPackData& pack : shopData().shopGiftPackDatas) {
        const Configs::ShopGiftItem* row = GiftRow(pack);
        if (!row) continue;
        // A row without conditions counts as shown; otherwise the first failed condition ends the
        // loop.
        bool shown = true;
        for (size_t i = 0; i < row->conditions.size() && shown; ++i)
            shown = CheckConditionIsFull(row->conditions[i], i < row->num.size() ? row->num[i].str() : std::string());
        if (row->type == 3 || row->type == 5) shown = shown && pack.isValid();
        // Stored before the pop-up checks, so packs that already popped up or have no jump
        // conditions still get their visibility updated.
        pack.isShow = shown;
        if (pack.isPopUp.Get()) continue;
        if (row->jumpConditions.empty()) continue;
        bool jump = true;
        for (size_t i = 0; i < row->jumpConditions.size() && jump; ++i)
            jump = CheckJumpConditionIsFull(row->jumpConditions[i],
                                            i < row->jumpConditionsNum.size() ? row->jumpConditionsNum[i].str() : std::string(),
                                            giftType);
        // A pack pops up only if it is also shown and has purchases left, even when its jump
        // conditions hold.
        if (!jump || pack.buyCount.Get() <= 0 || !shown) continue;
        popUps.push_back(&pack);
    }
    if (jumpType != 0) PopUpShopGiftPanel(popUps);
    if (callback) callback(!popUps.empty());
}

// Sign-in packs (type 6) go first, and only the first of them opens; the other packs are then left
// for a later refresh. Without a sign-in pack, the rest share one screen.
void ShopManager::PopUpShopGiftPanel(const std::vector<ShopGiftPackData*>& list) {
    std::vector<ShopGiftPackData*> sign, others;
    for (ShopGiftPackData* p : list) {
        const Configs::ShopGiftItem* row = GiftRow(*p);
        if (!row) continue;
        (row->type == 6 ? sign : others).push_back(p);
    }
    if (!sign.empty()) {
        ShopGiftPackData* first = sign.front();
        // Starts the offer's countdown: showTime is in seconds, so 3600 adds 3,600,000 ms to now.
        // The non-zero stamp is also what makes GetSignGiftData list the pack. GiftRow cannot be
        // null here, since the loop above dropped packs without a row.
        first->limitFinishTime = NowStamp() + GiftRow(*first)->showTime * 1000.0;
        const std::string id = first->id;
        // Captures the id and looks the pack up again, so the callback does not rely on a pointer
        // that may have gone stale by the time the screen is ready.
        UIManager::Show<ShopSignGiftPopUI>(eUIType::ShopSignGiftPopUI, [id](ShopSignGiftPopUI* ui) {
            if (ShopGiftPackData* p = ShopManager::instance()->GetGiftPack(id); ui && p) ui->SetData(*p);
        });
        EventManager::Dispatch(EventRefreshShopGift(id));
        return;
    }
    // Does nothing while the pop-up screen is already showing, so a second refresh does not open
    // it again.
    if (others.empty() || UIManager::GetShowInstance(eUIType::ShopGiftPopUI)) return;
    std::vector<std::string> ids;
    for (ShopGiftPackData* p : others) ids.push_back(p->id);
    UIManager::Show<ShopGiftPopUI>(eUIType::ShopGiftPopUI, [ids](ShopGiftPopUI* ui) {
        if (ui) ui->SetData(ids);
    });
}

// Sets the flag that makes RefreshShopGiftPack pass over this pack for pop-ups, and saves so that
// it holds after a restart.
void ShopManager::SetPopUpGiftSatus(const std::string& id) {
    if (ShopGiftPackData* p = GetGiftPack(id)) {
        p->isPopUp = true;
        Save();
    }
}

// Starts a new period by row type. Types 2 and 4 get their next reset stamp and a full purchase
// count; type 3 is only hidden and its count stays as it was. The changes are made in memory
// without a save.
void ShopManager::ResetShopGiftPack(const std::string& id) {
    ShopGiftPackData* p = GetGiftPack(id);
    if (!p) return;
    const Configs::ShopGiftItem* row = GiftRow(*p);
    if (!row) return;
    switch (row->type) {
        case 2:
            p->dailyFinshTime = NextMidnight();
            p->buyCount = row->maxBuyTimes;
            break;
        case 4:
            p->weekFinishTime = NextMonday();
            p->buyCount = row->maxBuyTimes;
            break;
        case 3:
            p->isShow = false;
            break;
        case 5:
            p->dailyFinshTime = NextMidnight();
            p->buyCount = row->maxBuyTimes;
            if (p->isValid()) p->isShow = false;
            break;
        default:
            break;
    }
}

std::vector<ShopGiftPackData*> ShopManager::GetSignGiftData() {
    std::vector<ShopGiftPackData*> out;
    for (ShopGiftPackData& p : shopData().shopGiftPackDatas) {
        const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(p.id);
        // A non-zero finish stamp marks a sign-in pack that has been offered; packs with
        // everything received drop out. The stamp is not compared with the current time here.
        if (row && row->type == 6 && p.limitFinishTime.Get() != 0 && !p.isAllReceive) out.push_back(&p);
    }
    return out;
}

// Ends an offer that was not bought. Purchases left (buyCount above 0) mean it is still unbought;
// a pack already bought or without a running offer is left alone and gives false.
bool ShopManager::LapseSignGift(const std::string& id) {
    ShopGiftPackData* p = GetGiftPack(id);
    if (!p || p->buyCount.Get() <= 0 || p->limitFinishTime.Get() == 0) return false;
    p->limitFinishTime = 0;
    Save();
    EventManager::Dispatch(EventRefreshShopGift(id));
    return true;
}

void ShopManager::RefreshSignGift() {
    for (ShopGiftPackData& p : shopData().shopGiftPackDatas) {
        const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(p.id);
        if (!row || row->type != 6 || p.limitFinishTime.Get() == 0 || p.isAllReceive) continue;
        // The next day opens only after the current one was received, and day 3 is the last: day 1
        // with 1 received becomes 2, day 2 with 1 received stays 2, and day 3 with 3 received
        // stays 3.
        if (p.signDay.Get() == p.signReceive.Get() && p.signDay.Get() <= 2) p.signDay = p.signDay.Get() + 1;
    }
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::ShopSignGift);
    Save();
}

namespace {
// Runs during static initialization, so the hooks are bound without an explicit call. The lambda
// must return true, or the && would skip binding the daily step.
[[maybe_unused]] const bool kGiftInstalled = [] {
    UIBase::refreshShopGiftPack.Install([](int jumpType, int giftType, std::function<void(bool)> callback) {
        ShopManager::instance()->RefreshShopGiftPack(jumpType, giftType, callback);
    });
    // Hands out ids rather than pointers, so the main screen keeps nothing that leads into the
    // record's vector.
    MainUIHooks::signGiftPacks.Install([] {
        std::vector<std::string> ids;
        for (ShopGiftPackData* p : ShopManager::instance()->GetSignGiftData()) ids.push_back(p->id);
        return ids;
    });
    return true;
}() && DaySpanManager::BindStep("RefeshShopSignGift", [] { ShopManager::instance()->RefreshSignGift(); });
}  // namespace

}  // namespace Tolmek_HotFix
