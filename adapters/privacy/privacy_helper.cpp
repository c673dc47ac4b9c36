/*
 * Asks for consent once the first scene has loaded and records the answer. The registered callback
 * calls Show, which stops early if a dialog is open or the preference exists, and otherwise opens
 * the local or remote dialog with one shared answer handler. That handler either exits the app or
 * writes the preference that silences later calls.
 */
#include "adapters/privacy/privacy_helper.h"

#include "adapters/adapter_settings.h"
#include "engine/core/load_methods.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/platform/privacy.h"
#include "engine/services/preferences.h"
#include "framework/native/native_api.h"

namespace NorraModules {

const std::string& PrivacySupportConfig::keyPrivacy() { return AdapterSettings::Current().keyPrivacy; }

// The host is stored without a trailing slash and the page constant begins with one, so exactly
// one slash separates them.
std::string PrivacySupportConfig::remoteHtml() { return AdapterSettings::Current().legalHost + privacyPolicyPage; }

// With the folder "legal" the first link becomes "legal/Durnel/UserAgreement.html".
std::string PrivacySupportConfig::localHtml() {
    const std::string& folder = AdapterSettings::Current().legalPages;
    return std::string("感谢您使用本游戏，在使用本游戏前，请您充分阅读并理解") + "<a href=\"" + folder +
           userAgreementPage + "\">《用户协议》</a>和<a href=\"" + folder + privacyPolicyPage + "\">《隐私政策》</a>";
}

void PrivacyHelper::Show(bool useLocalHtml) {
    if (isShow || engine::PlayerPrefs::HasKey(PrivacySupportConfig::keyPrivacy())) return;
    // Set before the dialog opens: an answer arriving during the open call must find the flag set
    // and clear it, or the flag would stay true and block later calls.
    isShow = true;
    auto answer = [](bool agreed) {
        isShow = false;
        if (!agreed) {
            engine::Debug::Log("privacy: refused, the app ends");
            NativeAPI::Inst()->Exit();
            return;
        }
        // Show tests only that this key exists, not its value.
        engine::PlayerPrefs::SetInt(PrivacySupportConfig::keyPrivacy(), 1);
        engine::PlayerPrefs::Save();
        engine::Debug::Log("privacy: agreed");
    };
    if (useLocalHtml)
        engine::platform::PrivacyDialog::dialogLocal(PrivacySupportConfig::title, PrivacySupportConfig::localHtml(),
                                                     PrivacySupportConfig::confirmText,
                                                     PrivacySupportConfig::cancelText, answer);
    else
        engine::platform::PrivacyDialog::dialogRemote(PrivacySupportConfig::title, PrivacySupportConfig::remoteHtml(),
                                                      PrivacySupportConfig::confirmText,
                                                      PrivacySupportConfig::cancelText, answer);
}

// A stored agreement is left alone, so Show still does nothing afterwards if the preference
// exists.
void PrivacyHelper::ResetForTests() {
    isShow = false;
    PrivacySupportConfig::useLocalHtml = true;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Framework, &PrivacyHelper::ResetForTests);
// The lambda selects the overload without arguments, which reads useLocalHtml when the callback
// runs, not at registration.
[[maybe_unused]] const bool kRegistered = engine::LoadMethods::Register(
    engine::LoadMethods::When::AfterSceneLoad, "privacy", [] { PrivacyHelper::Show(); });
}  // namespace

}  // namespace NorraModules
