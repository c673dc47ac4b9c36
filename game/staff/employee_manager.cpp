/*
 * Keeps the staff roster in step with the configuration table and the save, and runs hiring,
 * upgrades, cost parsing, the staff score and clothes ownership on top of it. Loading builds a
 * record for each configured employee except the room placeholder, from saved data where there is
 * some and as a locked default otherwise; Serialize turns the records back into PB_Employees.
 * Hiring and upgrading change the record first, then read the score gain from the skill rows for
 * the tip and the task progress. The hooks bound at the end let the UI, decoration and save code
 * reach the roster without calling the manager directly.
 */
#include "game/staff/employee_manager.h"

#include "game/liveops/daily_bless_data.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/decoration/decoration_data.h"
#include "game/events/event_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/liveops/daily_bless_data.h"
#include "game/restaurant/table_hooks.h"
#include "game/sdk/sdk_manager.h"
#include "game/sdk/ta_manager.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

// Entry k of num of row `star` of a skill key's rows; 0 when out of range.
float SkillNum(const EmployeeData& e, int index, int star, int k) {
    if (!e.cfg || index < 0 || static_cast<size_t>(index) >= e.cfg->skill.size()) return 0;
    const auto* rows = Configs::Get_EmployeeSkill(e.cfg->skill[static_cast<size_t>(index)]);
    if (!rows || star < 0 || static_cast<size_t>(star) >= rows->size()) return 0;
    const auto& num = (*rows)[static_cast<size_t>(star)].num;
    // A negative k asks for the last entry: with five entries -1 becomes 4, while an empty list
    // leaves it at -1, which the next line turns into 0.
    if (k < 0) k = static_cast<int>(num.size()) - 1;
    return k >= 0 && static_cast<size_t>(k) < num.size() ? num[static_cast<size_t>(k)] : 0;
}

// The whole text must be a number: "12" gives 12, while "12x", an empty text or a value too big
// for 64 bits gives 0.
int64_t ParseCount(std::string_view t) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

// The parts are views into text, so they must not outlive it. Empty parts are kept: "a::b" gives
// three, and an empty text gives one empty part, never an empty vector.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

}  // namespace

// The result of Live is dereferenced untested, so the player data must already hold a roster.
EmployeeDatas& EmployeeManager::employees() { return *PlayerData::data().Live<EmployeeDatas>(); }

// The roster owns the record; the pointer dies when a load rebuilds the roster, so code that waits
// should keep the id and look it up again.
EmployeeData* EmployeeManager::GetEmployeeData(const std::string& id) {
    for (auto& e : employees())
        if (e && e->id == id) return e.get();
    return nullptr;
}

// ---- loading and saving ----

void EmployeeManager::DeSerializeCloudData(const std::string& content) {
    auto& roster = employees();
    const auto& rows = Configs::instance().Employee();
    // The older per-employee keys, formed without the player prefix as they always were.
    for (const auto& [key, row] : rows) PlayerData::Delete(EmployeeData::GetKey(key));
    // What the device had is kept for any employee the text cannot tell about.
    EmployeeDatas previous = std::move(roster);
    // A moved-from container is only promised to be valid, not empty, so it is cleared before
    // being refilled.
    roster.clear();
    pb::EmployeeList list;
    // Stays true for an empty text: that counts as a save without employees, so the device's old
    // records are not brought back for it.
    bool readable = true;
    try {
        if (!content.empty()) list = ProtoBufExtension::PB_DeserializeFromString<pb::EmployeeList>(content);
    } catch (const std::exception& e) {
        readable = false;
        // The raw text is handed over here because the next Serialize puts a new PB_Employees in
        // its place.
        PlayerData::KeepUnreadable("PB_Employees", content, e.what());
        engine::Debug::LogError("DeSerializeCloudData 反序列化错误");
        engine::Debug::LogException(e.what());
    }
    // The table drives the loop, not the saved list: a saved id without a row is dropped, a row
    // without a saved entry still gets a record, and of two entries with the same id the first
    // wins.
    for (const auto& [key, row] : rows) {
        if (key == kRoomPlaceholder) continue;
        std::unique_ptr<EmployeeData> record;
        try {
            for (const auto& m : list.items())
                if (m.id() == key) {
                    record = EmployeeData::FromProto(m);
                    record->Init();
                    break;
                }
        } catch (const std::exception& e) {
            record.reset();
            engine::Debug::LogError("DeSerializeCloudData 反序列化错误");
            engine::Debug::LogException(e.what());
        }
        if (!record && !readable)
            for (auto& p : previous)
                if (p && p->id == key) {
                    // Moving the record out leaves a null in previous, which is why the search
                    // tests p before reading its id.
                    record = std::move(p);
                    break;
                }
        if (!record) {
            record = EmployeeData::Create(key);
            record->unlocked = false;
        }
        // The hero counts as hired whatever the save says.
        if (key == kHero) record->unlocked = true;
        record->Save();
        roster.push_back(std::move(record));
    }
    // Since the loop makes a record for each row, this only runs when the table has no row for the
    // hero.
    if (!GetEmployeeData(kHero)) CreateDefaultEmployees();
    LogRoster();
}

void EmployeeManager::LogRoster() {
    std::string hired;
    for (const auto& e : employees())
        if (e->hired()) hired += " " + e->id;
    engine::Debug::Log("员工名单 " + std::to_string(employees().size()) + " 名, 已雇佣:" + hired);
}

// Appends to the roster without clearing it, so it expects an empty one; GetEmployeeData would
// find only the first of two records with the same id.
void EmployeeManager::DeSerializeLocalData() {
    auto& roster = employees();
    for (const auto& [key, row] : Configs::instance().Employee()) {
        if (key == kRoomPlaceholder) continue;
        auto record = EmployeeData::DeSerializeLocalData(key);
        if (!record) {
            record = EmployeeData::Create(key);
            record->unlocked = false;
        }
        if (key == kHero) record->unlocked = true;
        record->Init();
        record->Save();
        roster.push_back(std::move(record));
    }
}

// Writes locked employees as well as hired ones, in roster order, so their clothes and levels
// travel with the save.
void EmployeeManager::Serialize() {
    pb::EmployeeList list;
    for (const auto& e : employees()) *list.add_items() = e->ToProto();
    PlayerData::data().PB_Employees = ProtoBufExtension::PB_SerializeToString(list);
}

void EmployeeManager::CreateDefaultEmployees() {
    auto hero = EmployeeData::Create(kHero);
    hero->Save();
    employees().push_back(std::move(hero));
}

// ---- hiring and levels ----

void EmployeeManager::CreateNewEmployee(const std::string& id) {
    EmployeeData* e = GetEmployeeData(id);
    if (!e) return;
    e->unlocked = true;
    e->Save();
    CreateEmployee(e);
    RestaurantHooks::updateTaskProgress(kTaskEmployeeRecruit, 1);
    EventManager::Dispatch(EventRefreshStoreLight());
    // A new hire is valued at star 0, small level 0, so the whole gain is the first entry of the
    // first star's row.
    const float gain = SkillNum(*e, 0, 0, 0);
    UIManager::ShowLeftTopMessage(eLeftTopMsg::EmployeeScore, "员工评分+" + engine::FormatFloat(gain));
    // The tip shows the fraction but the task counts whole points: a gain of 12.8 adds 12.
    RestaurantHooks::updateTaskProgress(kTaskEmployeeScore, static_cast<int32_t>(gain));
    ReportStep(*e, gain, 1);
}

// LevelUp has to come first: the gain is the value at the new level minus the one
// GetPreEmployeeAttr finds a step back. Going from star 0, small level 4 to star 1, small level 0
// gives entry 0 of star 1 minus the last entry of star 0.
void EmployeeManager::UpgradeEmployeeLevel(const std::string& id) {
    EmployeeData* e = GetEmployeeData(id);
    if (!e) return;
    e->LevelUp();
    RestaurantHooks::updateTaskProgress(kTaskEmployeeUpgrade, 1);
    EventManager::Dispatch(EventRefreshStoreLight());
    const float gain = SkillNum(*e, 0, e->level, e->smallLevel) - GetPreEmployeeAttr(0, *e);
    UIManager::ShowLeftTopMessage(eLeftTopMsg::EmployeeScore, "员工评分+" + engine::FormatFloat(gain));
    RestaurantHooks::updateTaskProgress(kTaskEmployeeScore, static_cast<int32_t>(gain));
    // A small level of 0 after the step means a new star was reached, reported as reason 3; a
    // plain level-up is 2, and hiring passes 1.
    ReportStep(*e, gain, e->smallLevel == 0 ? 3 : 2);
}

void EmployeeManager::ReportStep(const EmployeeData& e, float, int reason) {
    // The report's names differ from the fields: "level" carries smallLevel and "star" carries
    // level. Get() takes the plain number out of the field's wrapper for the JSON.
    nlohmann::json props = {{"id", e.id}, {"reason", reason}, {"level", e.smallLevel.Get()}, {"star", e.level.Get()}};
    SDKManager::instance()->Report(eEventName::employee, props);
}

// Fractions are summed before the single cut, so two employees at 10.5 give 21, not 20. Locked
// employees add nothing.
int32_t EmployeeManager::GetEmployeeTotalScore() {
    float sum = 0.0f;
    for (const auto& e : employees())
        if (e && e->hired()) sum += SkillNum(*e, 0, e->level, e->smallLevel);
    return static_cast<int32_t>(std::trunc(sum));
}

// Within a star this is the entry before; at small level 0 it is the last entry of the star below.
// At star 0, small level 0 the star becomes -1 and SkillNum answers 0, so the first value counts
// in full.
float EmployeeManager::GetPreEmployeeAttr(int index, const EmployeeData& e) {
    const int k = e.smallLevel;
    if (k > 0) return SkillNum(e, index, e.level, k - 1);
    return SkillNum(e, index, e.level - 1, -1);
}

// Small levels run from 0 to 4, so from 4 the next step is entry 0 of the next star. Past the last
// star there is no row and the result is 0, which a caller can't tell from a real 0.
float EmployeeManager::GetNextEmployeeAttr(int index, const EmployeeData& e) {
    const int k = e.smallLevel;
    if (k >= 4) return SkillNum(e, index, e.level + 1, 0);
    return SkillNum(e, index, e.level, k + 1);
}

// With "200:300:400:500", small level 2 gives 400. Small level 4 has no part and gives 0, as the
// step from there is a star-up, paid in items.
int32_t EmployeeManager::ParseLevelGold(const std::string& text, int smallLevel) {
    std::vector<std::string_view> parts = Split(text, ':');
    if (smallLevel < 0 || static_cast<size_t>(smallLevel) >= parts.size()) return 0;
    int32_t v = 0;
    std::string_view t = parts[static_cast<size_t>(smallLevel)];
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

// "5001:2#1001:1000" becomes two costs, 2 of 5001 and 1000 of 1001, in text order. An entry with
// an unreadable count is kept with count 0, and an id named twice is listed twice, not added up.
std::vector<EmployeeCost> EmployeeManager::ParseItemCosts(const std::string& text) {
    std::vector<EmployeeCost> out;
    if (text.empty()) return out;
    for (std::string_view pair : Split(text, '#')) {
        size_t colon = pair.find(':');
        if (colon == std::string_view::npos || colon == 0) continue;  // "0" and other non-costs
        out.push_back({std::string(pair.substr(0, colon)), ParseCount(pair.substr(colon + 1))});
    }
    return out;
}

// The star picks the text in lvUpCost and the small level picks the part inside it; a star beyond
// the list costs 0, so 0 does not prove that a step exists.
int32_t EmployeeManager::LevelUpGold(const EmployeeData& e) {
    if (!e.cfg || e.level < 0 || static_cast<size_t>(e.level.Get()) >= e.cfg->lvUpCost.size()) return 0;
    return ParseLevelGold(e.cfg->lvUpCost[static_cast<size_t>(e.level.Get())], e.smallLevel);
}

// An empty list can mean no row, a star past the end of the table or a text without costs; the
// caller has to tell these apart itself.
std::vector<EmployeeCost> EmployeeManager::StarUpCost(const EmployeeData& e) {
    if (!e.cfg || e.level < 0 || static_cast<size_t>(e.level.Get()) >= e.cfg->starUpCost.size()) return {};
    return ParseItemCosts(e.cfg->starUpCost[static_cast<size_t>(e.level.Get())]);
}

// Contains is asked first so that Get_Employee is only called with an id the table has.
std::vector<EmployeeCost> EmployeeManager::InterviewCost(const std::string& id) {
    const Configs::EmployeeItem* row = Configs::instance().Employee().Contains(id) ? Configs::Get_Employee(id) : nullptr;
    return row ? ParseItemCosts(row->interviewCost) : std::vector<EmployeeCost>{};
}

// ---- clothes ----

namespace {
// Searches locked employees too, so clothes can be owned before their wearer is hired. owner is
// written only on a hit; the returned pointer goes into the skins list and is good only while that
// list is unchanged.
EmployeeSkinData* FirstSkin(const std::string& skinId, EmployeeData** owner = nullptr) {
    for (auto& e : EmployeeManager::employees())
        for (auto& s : e->skins)
            if (s.id == skinId) {
                if (owner) *owner = e.get();
                return &s;
            }
    return nullptr;
}
}  // namespace

// Clearing hasRead is what makes HasNewSkin report the piece, so unlocking it again marks it as
// new again. The flags are saved through the owner, since skins are stored inside its record,
// before the red dot is refreshed.
void EmployeeManager::UnlockSkin(const std::string& skinId) {
    EmployeeData* owner = nullptr;
    EmployeeSkinData* s = FirstSkin(skinId, &owner);
    if (!s) return;
    s->unlock = true;
    s->hasRead = false;
    owner->Save();
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::EmployeeSkin);
}

void EmployeeManager::RefreshBlessSpeed() {
    for (const auto& e : employees()) {
        e->SetSpeed();
        // Only a passive third skill has a value of the small level to re-read; a timed or cast
        // skill's own num entries are chances and durations, never a cook speed.
        if (e->skill3) e->skill3->RefreshSkillParams();
    }
}

// An unknown id and a known but locked piece both give false.
bool EmployeeManager::HasSkin(const std::string& skinId) {
    const EmployeeSkinData* s = FirstSkin(skinId);
    return s && s->unlock;
}

bool EmployeeManager::HasNewSkin() {
    for (const auto& e : employees())
        if (e->hired() && HasNewSkin(e->id)) return true;
    return false;
}

// New clothes of an employee who isn't hired stay silent; the same flags start to count once the
// employee is hired.
bool EmployeeManager::HasNewSkin(const std::string& employeeId) {
    const EmployeeData* e = GetEmployeeData(employeeId);
    if (!e || !e->hired()) return false;
    for (const auto& s : e->skins)
        if (s.unlock && !s.hasRead) return true;
    return false;
}

namespace {
// Runs during static initialisation, for its side effects only. The "(..., true)" wrappers keep
// the && chain going past Install calls, whose result is not used; a false from one of the Bind
// steps would skip what follows it. The lambdas ask for instance() when called, so the manager is
// not created here.
[[maybe_unused]] const bool kInstalled =
    (DailyBlessData::refreshStaffSpeeds.Install([] { EmployeeManager::RefreshBlessSpeed(); }), true) &&
    // The store light and the reports read the staff's score; the staff button, new clothes.
    (MainUIHooks::employeeScore.Install([] { return int64_t{EmployeeManager::instance()->GetEmployeeTotalScore()}; }),
     MainUIHooks::employeeHasNewSkin.Install([] { return EmployeeManager::HasNewSkin(); }),
     TAManager::employeeScore.Install([] { return EmployeeManager::instance()->GetEmployeeTotalScore(); }), true) &&
    // A room table placed in play gets its placeholder chef unless the room has a chef already.
    (DecorationItemData::hasRoomChef.Install(
         [](int32_t type) { return EmployeeManager::instance()->HasRoomChef(static_cast<eNPCType>(type)); }),
     true) &&
    (DecorationItemData::createFakeChef.Install(
         [](int32_t type) { EmployeeManager::instance()->CreateFakeChef(static_cast<eNPCType>(type)); }),
     true) &&
    BindAdoptStep("EmployeeManager.DeSerializeCloudData",
                  [](PlayerData&, const CloudPlayerData& doc, bool) { EmployeeManager::DeSerializeCloudData(doc.PB_Employees); }) &&
    BindSerializeStep("PB_Employees", [](CloudPlayerData&) { EmployeeManager::Serialize(); }) &&
    ItemTypes::Register(GameItemBase::kTypeClothes,
                        {[](GameItemBase& item, int64_t) { EmployeeManager::instance()->UnlockSkin(item.cfg->mapping); },
                         nullptr});
}  // namespace

}  // namespace Tolmek_HotFix
