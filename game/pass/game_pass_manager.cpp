/*
 * Connects the saved passes to the rest of the game. During static initialisation it installs
 * callbacks for the task hub, the main screen, the approach hooks and the payment code, and binds
 * the steps that load and store the records with the player's save. The callbacks go to
 * GamePassContainer::Live() at the moment they run, so none of them keeps a pass pointer from one
 * call to the next.
 */
#include "game/pass/game_pass_manager.h"

#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/data/save_records.h"
#include "game/events/event_manager.h"
#include "game/liveops/task_manager.h"
#include "game/pass/activity_utils.h"
#include "game/pass/game_pass.h"
#include "game/pass/ui/game_pass_ui.h"
#include "game/shop/pay_manager.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

void GamePassManager::OpenPass(GamePass& pass) {
    if (!pass.IsStillOpen()) return UIManager::ShowMessage(GamePass::kEnded);
    // Type 2 opens the skin screen and type 1 the common one; a pass of another type opens nothing
    // and shows no message.
    const char* screen = pass.cfg->type == 2 ? eUIType::GamePassSkinUI : pass.cfg->type == 1 ? eUIType::GamePassUI : nullptr;
    if (!screen) return;
    // The callback captures a copy of the id and looks the record up again, so it never holds a
    // reference to a pass that a refresh may have dropped in the meantime.
    const std::string id = pass.id;
    UIManager::Show(screen, [id](UIBase* ui) {
        auto* s = dynamic_cast<GamePassScreen*>(ui);
        if (GamePass* p = GamePassContainer::Live().Find(id); s && p) s->SetData(*p);
    });
}

void GamePassManager::RefreshPass(GamePass& pass) {
    if (!pass.IsStillOpen()) return UIManager::ShowMessage(GamePass::kEnded);
    EventManager::Dispatch(EventRefreshGamePass{});
}

void GamePassManager::UpdateTaskProgress(eTaskType type, int value) {
    bool touched = false;
    for (const auto& pass : GamePassContainer::Live().gamePasses) {
        if (!pass->IsInActivityTime()) continue;
        for (GamePassTask& t : pass->dailyTasks)
            if (t.cfg && t.cfg->testType == static_cast<int32_t>(type)) {
                t.AddProgress(value);
                touched = true;
            }
    }
    // The event and the save happen once per call, however many tasks moved, and not at all when
    // no running pass has a task of this type.
    if (!touched) return;
    progressEvent_.type = type;
    EventManager::Dispatch(progressEvent_);
    GamePassContainer::SavePass();
}

bool GamePassManager::HasRewardToFetch(const std::string& passId) const {
    const GamePassContainer& c = GamePassContainer::Live();
    if (c.gamePasses.empty()) return false;
    const GamePass* p = c.Find(passId);
    if (!p) return false;
    // The premium reward counts only after the purchase. A reached level with its normal reward
    // taken and its premium one not gives true with hasBuy, and otherwise moves on to the next
    // level. The season is not checked here, so rewards left after its end still count.
    for (const GamePassReward& r : p->gamePassRewards)
        if (r.fullfilled && (!r.normalFetched || (p->hasBuy && !r.premiumFetched))) return true;
    for (const GamePassTask& t : p->dailyTasks)
        if (t.Claimable()) return true;
    return false;
}

namespace {

// The pass of that id among the player's passes, on the screen the main screen opened.
void SetScreenData(UIBase* ui, const std::string& passId) {
    auto* screen = dynamic_cast<GamePassScreen*>(ui);
    GamePass* pass = GamePassContainer::Live().Find(passId);
    if (screen && pass) screen->SetData(*pass);
}

[[maybe_unused]] const bool kInstalled = [] {
    TaskHooks::gamePassProgress.Install([](int32_t type, int32_t value) {
        GamePassManager::instance()->UpdateTaskProgress(static_cast<eTaskType>(type), value);
    });
    MainUIHooks::passHasReward.Install([](const std::string& id) { return GamePassManager::instance()->HasRewardToFetch(id); });
    MainUIHooks::commonGamePassId.Install([] { return ActivityUtils::CommonGamePassId(); });
    MainUIHooks::skinGamePassId.Install([] { return ActivityUtils::SkinGamePassId(); });
    MainUIHooks::createGamePass.Install([](const std::string& id) {
        GamePassContainer& c = GamePassContainer::Live();
        // An id that already has a record is left untouched, so a repeated call neither resets
        // progress nor adds a duplicate.
        if (c.Find(id)) return;
        c.gamePasses.push_back(GamePass::CreateNew(id));
        c.Save();
    });
    ApproachHooks::hasGamePass.Install([](const std::string& id) { return GamePassContainer::Live().Find(id) != nullptr; });
    ApproachHooks::gamePassSetData.Install(&SetScreenData);
    ApproachHooks::openGamePass.Install([](const std::string& id) {
        if (GamePass* p = GamePassContainer::Live().Find(id)) GamePassManager::instance()->OpenPass(*p);
        else UIManager::ShowMessage(GamePass::kEnded);
    });
    // The premium pass paid: every record of that row is bought, stored with the purchase's save.
    PayManager::grantGamePass.Install([](const std::string& rowId) {
        // The loop doesn't stop at the first match, because several records may share the id;
        // false means that no record matched.
        bool granted = false;
        for (const auto& p : GamePassContainer::Live().gamePasses)
            if (p->id == rowId) {
                p->Purchased();
                granted = true;
            }
        return granted;
    });
    // The steps are joined by &&, so the store step is bound only if binding the load step
    // returned true.
    return BindAdoptStep("GamePassContainer.DeSerialize",
                         [](PlayerData&, const CloudPlayerData& doc, bool isCloudData) {
                             GamePassContainer::DeSerialize(doc.PB_GamePassContainers, isCloudData);
                         }) &&
           BindSerializeStep("PB_GamePassContainers", [](CloudPlayerData&) { GamePassContainer::Live().Serialize(); });
}();

}  // namespace

}  // namespace Tolmek_HotFix
