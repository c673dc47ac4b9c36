/*
 * Takes the game from the login reply to the loading sequence through a chain of gates: readable
 * player data, the update offer, then the real-name form. CheckRunGame is the hub that the update
 * alert and the form return to, so a gate already passed is tested again there. Callbacks hold a
 * Ref to this component, because the root may be destroyed while an alert or a request is pending.
 */
#include "game/entry/game_entry.h"

#include "engine/core/resets.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "framework/native/native_api.h"
#include "game/core/http_adapter.h"
#include "game/data/player_data.h"
#include "game/entry/game_manager.h"
#include "game/entry/loading_manager.h"
#include "shell/server_response.h"
#include "shell/start_up.h"
#include "shell/ui/alert_ui.h"
#include "shell/ui/certificate_ui.h"
#include "shell/ui/ui_manager.h"

namespace Tolmek_HotFix {

using Tolmek_Main::AlertUI;

void GameEntry::Awake() {
    Instance = this;
    // The shell's root, this root and the game manager's object outlive the switch to the main scene;
    // the main screen ends the shell.
    if (gameObject()->transform()->parent() == nullptr) gameObject()->DontDestroyOnLoad();
    if (auto* shell = Tolmek_Main::StartUp::Instance)
        if (engine::GameObject* root = shell->startUpRoot.get())
            if (root->transform()->parent() == nullptr) root->DontDestroyOnLoad();
}

void GameEntry::Start() { StartGame(); }

void GameEntry::OnDestroy() {
    // Another root's Awake may have taken over Instance already, so it is cleared just when it
    // still points here.
    if (Instance == this) Instance = nullptr;
}

void GameEntry::StartGame() {
    // When the data cannot be read, the chain stops here and nothing is loaded.
    if (GameManager::Instance()->DeserializePlayerData()) CheckRunGame(false);
}

void GameEntry::CheckRunGame(bool skipUpdate) {
    int updateType = PlayerData::cachedPlayerData ? PlayerData::cachedPlayerData->cloudConfig.updateType : 0;
    // Type 0 passes. Type 1 stops here even with skipUpdate, and its alert gets no cancel action.
    // With type 2, the first call shows the alert; cancel calls again with true, and the condition
    // becomes false, so the run goes on. Missing player data counts as 0.
    if (updateType != 0 && !(skipUpdate && updateType != 1)) {
        std::function<void()> cancel;
        if (updateType != 1) {
            engine::Ref<GameEntry> self(this);
            cancel = [self] {
                AlertUI::CloseUI();
                if (GameEntry* e = self.get()) e->CheckRunGame(true);
            };
        }
        // Confirm only asks the platform; the alert stays for another press.
        AlertUI::ShowAlertWindow("检测到新版", "快来体验最新版本吧！", [] { NorraModules::NativeAPI::Inst()->UpdateApp(); },
                                 cancel);
        return;
    }
    if (engine::PlayerPrefs::HasKey(kCertificated)) {
        LoadingManager::Run();
        return;
    }
    engine::Ref<GameEntry> self(this);
    Tolmek_Main::CertificateUI::ShowCertificateUI([self](const std::string& id, const std::string& name) {
        if (GameEntry* e = self.get()) e->OnCertificateEntered(id, name);
    });
}

void GameEntry::OnCertificateEntered(const std::string& idNumber, const std::string& name) {
    engine::Ref<GameEntry> self(this);
    auto failed = [](const std::string& why) {
        AlertUI::ShowAlertWindow("认证失败", why, [] { AlertUI::CloseUI(); });
    };
    // The request takes the name first, while this method receives the id number first; both are
    // strings, so a swap would still compile.
    HttpAdapter::instance()->ReqDoCertificate(
        name, idNumber,
        [self, failed](const std::string& text) {
            std::string why;
            auto reply = Tolmek_Main::ServerResponse::FromJson(text, &why);
            if (!reply) {
                engine::Debug::LogError("认证回复无法解析: " + why);
                return failed("认证服务暂时不可用，请稍后再试");
            }
            if (reply->error) return failed(reply->error->mErrorMsg);
            // The pass is stored before the run continues, because CheckRunGame reads this key to
            // decide whether to show the form again.
            engine::PlayerPrefs::SetInt(kCertificated, 1);
            engine::PlayerPrefs::Save();
            Tolmek_Main::UIManager::Close(Tolmek_Main::eUIType::CertificateUI);
            if (GameEntry* e = self.get()) e->CheckRunGame(false);
        },
        failed);
}

void GameEntry::OfferLoginRetry(const std::string& why) {
    engine::Ref<GameEntry> self(this);
    AlertUI::ShowAlertWindow("提示", why, [self] {
        AlertUI::CloseUI();
        GameEntry* e = self.get();
        // If this root is already gone, the press closes the alert and does not call the shell a
        // second time.
        if (!e) return;
        engine::Object::Destroy(e->gameObject());
        if (auto* shell = Tolmek_Main::StartUp::Instance) shell->OnHotFixError();
    });
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, [] { GameEntry::Instance = nullptr; });
}  // namespace

}  // namespace Tolmek_HotFix
