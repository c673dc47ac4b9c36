/*
 * Accepts the login reply the shell kept, then starts the restaurant through a chain of callbacks.
 * DeserializePlayerData fills the login times and the cached player record and says whether the
 * game may go on. Run loads the decorations, their callback turns on the main camera and tries the
 * guide, and the guide's callback calls RunGame, which shows the main screen and lets the world
 * tick. These callbacks hold a Ref and do nothing when it yields null.
 */
#include "game/entry/game_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "game/core/core.h"
#include "game/data/player_data.h"
#include "game/data/player_data_uploader_manager.h"
#include "game/decoration/decoration_manager.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/floor2/basket_manager.h"
#include "game/guide/guide_manager.h"
#include "game/liveops/daily_bless_data.h"
#include "game/liveops/event_run_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/customer_group_manager.h"
#include "game/staff/employee_manager.h"
#include "game/tools/utils.h"
#include "game/audio/audio_manager.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "game/entry/game_entry.h"
#include "shell/start_up.h"
#include "shell/ui/alert_ui.h"

namespace Tolmek_HotFix {

// A reply is accepted when it has no error object or one with an empty message, whatever its code.
// Otherwise the result is false, after an alert or, for an exception, an offer to log in again if
// a GameEntry exists.
bool GameManager::DeserializePlayerData() {
    try {
        std::unique_ptr<PlayerData> reply = PlayerData::FromReply(Tolmek_Main::StartUp::CloudResponse);
        if (!reply->error || reply->error->mErrorMsg.empty()) {
            // Read before the move below, because afterwards cachedPlayerData owns the record and
            // reply is null.
            loginTime = static_cast<double>(reply->cloudConfig.serverTime);
            engine::Debug::LogError("loginTime = " + Utils::ConvertTimeStamp(loginTime).ToString());
            PlayerData::cachedPlayerData = std::move(reply);
            startTime = Tolmek_Main::StartUp::startTime;
            // The real clock counts from the accepted reply.
            SimulationTimer::loginTime = static_cast<int64_t>(loginTime);
            // Dates the start back to the arrival of the reply, not its parsing. If it arrived at
            // engine time 12 and is parsed at 15, the start lies 3 seconds before EngineNow(), so
            // those seconds count as elapsed.
            SimulationTimer::startTime = SimulationTimer::EngineNow() - (engine::Time::time() - startTime);
            return true;
        }
        const Tolmek_Main::ResponseMsg& error = *reply->error;
        engine::Debug::LogError(error.mErrorMsg);
        // This code alone wipes the stored preferences; an error with another code leaves them as
        // they are.
        if (error.mErrorCode == 10004) {
            Tolmek_Main::AlertUI::ShowAlertWindow("警告", error.mErrorMsg);
            engine::Debug::LogError("账号异常(10004)，清除本机全部存储");
            engine::PlayerPrefs::DeleteAll();
            engine::PlayerPrefs::Save();
        } else {
            Tolmek_Main::AlertUI::ShowAlertWindow("提示", error.mErrorMsg);
        }
        return false;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("初始化解析错误 ") + e.what());
        // Left alone the player would wait on the loading screen for ever: say so and offer a new login.
        if (GameEntry::Instance) GameEntry::Instance->OfferLoginRetry("登录数据异常，请重试");
        return false;
    }
}

void GameManager::Run() {
    MonoSingleton<GameManager>::Run();
    // Added only when absent, so a second Run on the same object does not give it another Core.
    if (!gameObject()->GetComponent<Core>()) gameObject()->AddComponent<Core>();
    Core::GameLoaded = true;
    CameraManager::instance()->SetSceneCullingMask();
    Log("开始加载装饰");
    engine::Ref<GameManager> self(this);
    DecorationManager::instance()->LoadScene([self] {
        if (GameManager* gm = self.get()) gm->OnDecorationsLoaded();
    });
    ApplyDeviceSettings();
}

// The handlers go in before the setters run, so that a switch made by those calls can reach the
// audio. A handler that is already set is kept.
void GameManager::ApplyDeviceSettings() {
    // The settings switch the audio; music switched on restarts the main screen's music.
    if (!PlayerData::onMusicSwitched)
        PlayerData::onMusicSwitched = [](bool on) {
            AudioManager::enableMusic(on);
            // Without a main screen the music is only enabled here; OnMainUIShown starts it later.
            if (on && MainUI::Instance) MainUI::PlayBGM();
        };
    if (!PlayerData::onSoundSwitched) PlayerData::onSoundSwitched = [](bool on) { AudioManager::enableSound(on); };
    PlayerData::SetMusic(PlayerData::Music());
    PlayerData::SetSound(PlayerData::Sound());
    PlayerData::SetEco(PlayerData::Eco());
}

void GameManager::OnDecorationsLoaded() {
    CameraManager::instance()->ActiveMainCamera();
    engine::Debug::Log("装饰加载完毕");
    engine::Ref<GameManager> self(this);
    GuideManager::instance()->TryGuide([self] {
        if (GameManager* gm = self.get()) gm->RunGame();
    });
}

void GameManager::RunGame() {
    engine::Ref<GameManager> self(this);
    UIManager::Show(eUIType::MainUI, [self](UIBase*) {
        if (GameManager* gm = self.get()) gm->OnMainUIShown();
    }, false);
    // Set only now, after the decorations and the guide, whereas Run sets GameLoaded before
    // either.
    Core::canTick = true;
    CustomerGroupManager::instance()->Run();
    EmployeeManager::instance()->CreateEmployees();
    // Both events follow CreateEmployees, so a listener to either finds that call already made.
    EventManager::Dispatch(EventGuideFinished());
    EventManager::Dispatch(EventGameLoaded());
}

void GameManager::OnMainUIShown() {
    MainUI::PlayBGM();
    MergeGuideManager::instance()->TryGuide();
    EmployeeGuideManager::instance()->TryGuide();
    EvaluateGuideManager::instance()->TryGuide();
    RecipeGuideManager::instance()->TryGuide();
    PlayerDataUploaderManager::instance()->Run();
    EventRunManager::instance()->Start();
    BasketManager::instance()->CaculateOfflineLingShi();
    DailyBlessData::Current().TryActive();
}

void GameManager::ResetForTests() {
    loginTime = 0;
    startTime = 0;
}

namespace {
// Initialising this constant is what runs Join, so the reset is registered during static
// initialisation without an explicit call.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &GameManager::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
