/*
 * Picks the current pass ids from the config table by date and caches them. The first request for
 * an unknown id scans the table and starts the minute loop, which then repeats the scan. When an
 * open row is found, the scan also calls into the pass container, which asks back here for the id,
 * so the ids must be set before that call.
 */
#include "game/pass/activity_utils.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/configs/configs.h"
#include "game/managers/simulation_timer.h"
#include "game/pass/game_pass.h"
#include "game/pass/ui/game_pass_cut_down.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

std::string ActivityUtils::CommonGamePassId() {
    // The id stays empty if the table has no fitting row, so callers must accept an empty result,
    // as EnsurePass does.
    if (curGamePassId.empty()) {
        RefreshGamePassId();
        Run();
    }
    return curGamePassId;
}

std::string ActivityUtils::SkinGamePassId() {
    if (curGamePassSkinId.empty()) {
        RefreshGamePassId();
        Run();
    }
    return curGamePassSkinId;
}

void ActivityUtils::Run() {
    loop.Clear();
    loop = Tools::SecondsLoopCall::Do(60, &ActivityUtils::SecondUpdate);
    RefreshGamePassId();
}

bool ActivityUtils::SecondUpdate() {
    RefreshGamePassId();
    // False keeps the loop running.
    return false;
}

void ActivityUtils::RefreshGamePassId() {
    const engine::DateTime now = SimulationTimer::RealNow();
    const int today = now.DayOfYear();
    // preDay is set when an open row is found, so without one the table is scanned again on each
    // tick.
    if (today == preDay && (!curGamePassId.empty() || !curGamePassSkinId.empty())) return;
    bool common = false, clothes = false;
    const auto& rows = Configs::instance().GamePass();
    for (const auto& [key, row] : rows) {
        engine::DateTime start, close;
        // A row whose times do not read is left out; the rows after it still count.
        if (!engine::DateTime::TryParseExact(row.startTime.str(), "yyyy-MM-dd-HH:mm:ss", start) ||
            !engine::DateTime::TryParseExact(row.closeTime.str(), "yyyy-MM-dd-HH:mm:ss", close)) {
            engine::Debug::LogError("通行证时间格式错误，跳过 " + row.id.str() + ": " + row.startTime.str() + " / " +
                                    row.closeTime.str());
            continue;
        }
        // Both bounds are exclusive.
        if (!(start < now && now < close)) continue;
        if (row.type == 1) {
            curGamePassId = row.id.str();
            common = true;
        } else {
            curGamePassSkinId = row.id.str();
            clothes = true;
        }
        preDay = today;
        // The screens close before the refresh below, which may erase passes.
        UIManager::Close(eUIType::GamePassUI);
        UIManager::Close(eUIType::GamePassSkinUI);
        if (common && clothes) break;
    }
    if (clothes) {
        // SkinGamePassId is asked for again in here; the id set above keeps that call from
        // starting another scan.
        GamePassContainer::Live().RefreshSkinPass();
        if (SkinGamePassCutDown::Instance) SkinGamePassCutDown::Instance->RefreshIcon();
    }
    if (common) {
        GamePassContainer::Live().RefreshDecPass();
        if (DecorationGamePassCutDown::Instance) DecorationGamePassCutDown::Instance->RefreshIcon();
    } else {
        // With no open common pass the last row of type 1 in the table becomes the id, replacing
        // an earlier one.
        for (const auto& [key, row] : rows)
            if (row.type == 1) curGamePassId = row.id.str();
    }
    if (!clothes)
        for (const auto& [key, row] : rows)
            if (row.type == 2) curGamePassSkinId = row.id.str();
}

void ActivityUtils::ResetForTests() {
    loop.Clear();
    // DayOfYear starts at 1, so -1 matches no day and the next refresh scans.
    preDay = -1;
    curGamePassId.clear();
    curGamePassSkinId.clear();
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &ActivityUtils::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
