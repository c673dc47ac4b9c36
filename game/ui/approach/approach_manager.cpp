/*
 * Decides whether a numbered feature is unlocked and takes the player to it. IsOpen walks the
 * conditions of the feature's SystemOpen row and stops at the first one that settles the answer,
 * with a toast if the caller wants one. TryApproach turns a where-to-get id into a feature id,
 * runs that test and then jumps. JumpToSystem looks the id up in a table of actions, which open
 * screens directly or go through ApproachHooks. It does not run IsOpen itself, so a caller that
 * must respect the lock asks first.
 */
#include "game/ui/approach/approach_manager.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/consts/const.h"
#include "game/data/player_data.h"
#include "game/managers/simulation_timer.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

constexpr float kFocusSpeed = 0.9f;

// A whole number, or 0 for anything else (a store-level value that is not one counts as 0).
int ParseIntOrZero(std::string_view s) {
    // from_chars skips no leading spaces and reports overflow as an error. The end test also
    // refuses trailing text, so "12" gives 12 while "12a" and "" give 0.
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

// The date and the time are joined by a hyphen, not a space. Use `out` only when this returns
// true.
bool ParseTime(const std::string& text, engine::DateTime& out) {
    return engine::DateTime::TryParseExact(text, "yyyy-MM-dd-HH:mm:ss", out);
}

// Strictly inside (start, end); a time text that does not read closes the window.
bool InsideWindow(const Configs::ActivityItem& row, bool inclusive) {
    engine::DateTime start, end;
    if (!ParseTime(row.startTime, start) || !ParseTime(row.endTime, end)) {
        engine::Debug::LogError("Activity time error: " + row.id);
        return false;
    }
    // One reading of the clock serves both ends. With `inclusive`, a moment equal to startTime or
    // endTime still counts as inside.
    engine::DateTime now = SimulationTimer::RealNow();
    return inclusive ? start <= now && now <= end : start < now && now < end;
}

// Takes a language key. Text that is already readable, such as kNotOpen, goes to
// UIManager::ShowMessage directly.
void Toast(const std::string& key) { UIManager::ShowMessage(Configs::TranslateLanguage(key)); }

// Tips pair with conditions by index, so a row may list fewer tips than conditions. The missing
// ones come back as "", which the callers take as "no toast".
std::string TipAt(const std::vector<ConfigString>& tips, size_t i) { return i < tips.size() ? tips[i] : std::string(); }

// The search resumes behind the inserted text, so a `to` that contains `from` cannot loop. `from`
// must not be empty, as an empty text matches at every position.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// Opens a screen and runs `then` on it once it is shown (not when it fails to load).
void Open(const std::string& name, std::function<void(UIBase*)> then = {}) {
    if (!then) return UIManager::Show(name);
    // The step is captured by copy, so it stays valid if the screen is shown after this call has
    // returned.
    UIManager::Show(name, [then](UIBase* ui) {
        if (ui) then(ui);
    });
}

// An unset hook and an unknown point name both answer empty, so both end in the error log and the
// camera stays where it is.
void FocusMapPoint(const std::string& name) {
    if (std::optional<engine::Vector3> at = ApproachHooks::decorationGroupPoint(name))
        return ApproachHooks::cameraFocus(*at, kFocusSpeed);
    engine::Debug::LogError("地图点不存在: " + name);
}

}  // namespace

// Conditions are read in table order, and the order matters. A level condition that holds passes
// on to the next one, while a task comparison or an activity condition gives the final answer at
// once. With "1:5" followed by a task condition, level 4 stops at the first, and level 5 leaves
// the decision to the task. A missing row means locked, without a toast.
bool ApproachManager::IsOpen(const std::string& systemID, bool popMsg) {
    const Configs::SystemOpenItem* cfg = Configs::Get_SystemOpen(systemID);
    if (!cfg) return false;
    const auto& conds = cfg->openCond;
    for (size_t i = 0; i < conds.size(); ++i) {
        const std::string& cond = conds[i];
        size_t colon = cond.find(':');
        if (colon == std::string::npos) {
            // A table error: the condition says nothing, so it does not hold the feature back.
            engine::Debug::LogError("SystemOpen " + systemID + " 条件错误: " + cond);
            continue;
        }
        // Only the first colon splits, so the value may hold more of them.
        std::string type = cond.substr(0, colon), value = cond.substr(colon + 1);
        if (type == "1") {
            // Reaching the level is enough: "1:5" fails at level 4 and holds at level 5.
            if (PlayerData::data().sceneLevel() < ParseIntOrZero(value)) {
                std::string tip = TipAt(cfg->tips, i);
                if (popMsg && !tip.empty()) Toast(tip);
                return false;
            }
        } else if (type == "2") {
            const Configs::TaskItem* target = Configs::Get_Task(value);
            if (!target) return false;  // the lookup logged the missing row
            std::string tip = TipAt(cfg->tips, i);
            std::vector<TaskRef> current = ApproachHooks::curTaskItemDatas();
            // The last of the current tasks stands for the player's progress. Only when there are
            // none does the saved list count, and there the first task not yet received is
            // compared. If that finds nothing either, the loop goes on to the next condition.
            if (!current.empty()) return TaskCheck(current.back().taskID, target->order, tip, popMsg);
            for (const TaskRef& t : ApproachHooks::savedTaskItemDatas())
                if (!t.isReceive) return TaskCheck(t.taskID, target->order, tip, popMsg);
        } else if (type == "3") {
            const Configs::ActivityItem* act = Configs::Get_Activity(value);
            if (!act) {
                if (popMsg) UIManager::ShowMessage(kNotOpen);
                return false;
            }
            if (popMsg && PlayerData::data().sceneLevel() < act->level) {
                Toast(act->levelTips);
                return false;
            }
            // The window excludes both of its end moments here. Being inside it opens the feature
            // without reading later conditions.
            if (InsideWindow(*act, false)) return true;
            if (popMsg) UIManager::ShowMessage(kNotOpen);
            return false;
        }
    }
    // Reached when no condition gave a final answer, so a row with an empty list is open.
    return true;
}

// Compares places in the task line, not ids: being at the target task is enough, it need not be
// finished. A current task without a row counts as order 0 and fails whatever the target is.
bool ApproachManager::TaskCheck(const std::string& taskID, int targetOrder, const std::string& tip, bool popMsg) {
    const Configs::TaskItem* row = Configs::Get_Task(taskID);
    int order = row ? row->order : 0;
    if (row && order >= targetOrder) return true;
    if (popMsg && !tip.empty()) {
        std::string text = Configs::TranslateLanguage(tip);
        // The placeholder is filled after translation because it stands in the translated text,
        // not in the key. It shows the distance left: target 12 with the player at 9 gives "3".
        ReplaceAll(text, "{num}", std::to_string(targetOrder - order));
        UIManager::ShowMessage(text);
    }
    return false;
}

// The result says whether the way is open, not whether a jump took place: it is also true with
// autoJump off. A locked feature shows its tip here, so the caller needs no message of its own.
bool ApproachManager::TryApproach(const std::string& approachId, bool autoJump) {
    const Configs::GainWayItem* row = Configs::Get_GainWay(approachId);
    if (!row) return false;
    if (!IsOpen(row->systemID, true)) return false;
    if (autoJump) JumpToSystem(row->systemID);
    return true;
}

void ApproachManager::OpenGamePass(const std::string& passId) {
    // Tested before the screen opens, so a player without the pass gets the toast and no screen.
    // An unset hook answers the same way.
    if (!ApproachHooks::hasGamePass(passId)) return UIManager::ShowMessage(kNotOpen);
    Open(eUIType::GamePassUI, [passId](UIBase* ui) { ApproachHooks::gamePassSetData(ui, passId); });
}

void ApproachManager::JumpToSystem(const std::string& systemID) {
    using H = ApproachHooks;
    // Everything behind the stair waits for this hook to run `then`. While the hook is unset,
    // those jumps do nothing and their screens do not open.
    auto floor2Then = [](std::function<void()> then) { H::loadFloor2(std::move(then)); };
    // Built once, on the first call, and kept for later ones. Entries therefore receive the
    // manager as an argument and hold floor2Then by copy, since a reference to that local would
    // dangle after the first call. 26 and 27 lead to the same places as 13 and 12 but are unlocked
    // under their own ids.
    static const std::unordered_map<std::string, std::function<void(ApproachManager&)>> jumps = {
        {"3", [](ApproachManager&) {
             // Without a camera adapter there is no home position, and the camera is left alone.
             if (std::optional<engine::Vector3> home = H::cameraOriginPos()) H::cameraFocus(*home, kFocusSpeed);
         }},
        {"4", [](ApproachManager&) { FocusMapPoint("hall_floor"); }},
        {"5", [](ApproachManager&) { FocusMapPoint("hall_dec3"); }},
        {"6", [](ApproachManager&) { Open(eUIType::MergeUI); }},
        {"7", [](ApproachManager&) { Open(eUIType::RecipeDevUI); }},
        {"8", [](ApproachManager&) { Open(eUIType::RecipeUI); }},
        {"9", [](ApproachManager&) { Open(eUIType::EmployeeUI); }},
        {"10", [](ApproachManager&) { Open(eUIType::EvaluateUI, [](UIBase* ui) { H::evaluateMessageWall(ui); }); }},
        {"11", [](ApproachManager&) { Open(eUIType::ShopUI, [](UIBase* ui) { H::shopProps(ui); }); }},
        {"12", [](ApproachManager&) { Open(eUIType::ShopUI, [](UIBase* ui) { H::shopWealthDiamond(ui); }); }},
        {"13", [](ApproachManager&) { Open(eUIType::ShopUI, [](UIBase* ui) { H::shopWealthGold(ui); }); }},
        {"14", [](ApproachManager&) { Open(eUIType::ShopUI, [](UIBase* ui) { H::shopGrownGiftPack(ui); }); }},
        {"15", [](ApproachManager&) { Open(eUIType::TaskUI); }},
        {"16", [](ApproachManager&) { Open(eUIType::StoreUI); }},
        {"26", [](ApproachManager&) { Open(eUIType::ShopUI, [](UIBase* ui) { H::shopWealthGold(ui); }); }},
        {"27", [](ApproachManager&) { Open(eUIType::ShopUI, [](UIBase* ui) { H::shopWealthDiamond(ui); }); }},
        {"30", [](ApproachManager&) { Open(eUIType::ScratchUI); }},
        {"31", [](ApproachManager&) {
             // The shop is requested right after its screen without waiting for it. 33 and 43
             // differ: their shops open only once the first screen is shown.
             Open(eUIType::ScratchUI);
             Open(eUIType::ScratchShopUI);
         }},
        {"32", [](ApproachManager&) { Open(eUIType::BlessUI); }},
        {"33", [](ApproachManager&) { Open(eUIType::RecipeDevUI, [](UIBase*) { Open(eUIType::RecipeShopUI); }); }},
        {"35", [](ApproachManager& m) { m.OpenGamePass(Const::ChiritmasGamePassId); }},
        {"36", [](ApproachManager& m) { m.OpenGamePass(Const::SpringGamePassId); }},
        {"37", [](ApproachManager&) {
             // An empty id skips the table lookup and ends in the same toast as a missing row or a
             // closed window. Both end moments of the window count as open here, unlike in IsOpen.
             std::string id = Const::activityId();
             const Configs::ActivityItem* act = id.empty() ? nullptr : Configs::Get_Activity(id);
             if (!act || !InsideWindow(*act, true)) return UIManager::ShowMessage(kNotOpen);
             Open(eUIType::ActivityMergeMainUI, [](UIBase* ui) { H::activityShopPanel(ui); });
         }},
        {"38", [floor2Then](ApproachManager&) { floor2Then(nullptr); }},
        {"39", [floor2Then](ApproachManager&) {
             // Three steps in a row: the floor loads, then the screen opens, then its panel is
             // chosen. Each waits for the one before it.
             floor2Then([] { Open(eUIType::ElfShopUI, [](UIBase* ui) { H::elfShopGanLuPanel(ui); }); });
         }},
        {"40", [floor2Then](ApproachManager&) {
             floor2Then([] { Open(eUIType::ElfShopUI, [](UIBase* ui) { H::elfShopGoodsPanel(ui); }); });
         }},
        {"41", [floor2Then](ApproachManager&) { floor2Then([] { Open(eUIType::ElfOrderListUI); }); }},
        {"43", [](ApproachManager&) { Open(eUIType::DecorationMergeUI, [](UIBase*) { Open(eUIType::DecorationShopUI); }); }},
        // The garden's shop is opened by its type, whose name is its registry key.
        {"44", [](ApproachManager&) { Open("GardenShopUI"); }},
    };
    // An id without an entry is ignored silently.
    auto it = jumps.find(systemID);
    if (it != jumps.end()) it->second(*this);
}

void ApproachManager::JumpToDecoration(const std::string& decorationID) {
    // The id is copied into the step, which may run after the caller's string is gone.
    Open(eUIType::DecorationUI, [decorationID](UIBase* ui) { ApproachHooks::focusDecorationItem(ui, decorationID); });
}

void ApproachManager::JumpToDecorationGroup(const std::string& groupType) {
    Open(eUIType::DecorationUI,
         [groupType](UIBase* ui) { ApproachHooks::focusLockedDecorationGroup(ui, groupType); });
}

}  // namespace Tolmek_HotFix
