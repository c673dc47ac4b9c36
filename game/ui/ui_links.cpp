/*
 * Gives the screens one call per outside feature. Each method tries its replaceable link first;
 * when that is unset it uses the game's or engine's own implementation, or logs the gap through
 * Missing and carries on. The links are static and shared by all callers, so one that is set stays
 * in force until it is replaced or ResetForTests clears it.
 */
#include "game/ui/ui_links.h"

#include <set>

#include "engine/analytics/analytics.h"
#include "engine/core/log.h"
#include "framework/native/native_api.h"
#include "game/audio/audio_manager.h"
#include "game/data/player_data.h"
#include "game/floor2/extension_scene_manager.h"

namespace Tolmek_HotFix {

namespace {

// One line per link that was needed and not there.
void Missing(const char* link) {
    // insert reports true only for a name not seen before, which limits the log to one line per
    // link. ResetForTests does not empty this set, so a link already told of stays quiet
    // afterwards.
    static std::set<std::string> told;
    if (told.insert(link).second) engine::Debug::LogWarning(std::string("UILinks: ") + link + " is not wired");
}

}  // namespace

void UILinks::PlaySound(const std::string& clipKey, bool loop) {
    if (playSound)
        playSound(clipKey, loop);
    else
        AudioManager::PlaySound(clipKey, loop);
}

void UILinks::Report(const std::string& event, const nlohmann::json& properties) {
    if (report)
        report(event, properties);
    else
        engine::Analytics::Track(event, properties);
}

void UILinks::Vibrate() {
    if (vibrate)
        vibrate();
    else if (PlayerDataKeys::Haptic())
        NorraModules::NativeAPI::Inst()->Vibrate(false);
}

// With the link unset the callback is dropped uncalled, so a caller must not depend on an answer.
void UILinks::RefreshShopGiftPack(int jumpType, int giftType, std::function<void(bool)> callback) {
    if (refreshShopGiftPack)
        refreshShopGiftPack(jumpType, giftType, std::move(callback));
    else
        Missing("refreshShopGiftPack");
}

bool UILinks::IsFloor2() {
    if (isFloor2) return isFloor2();
    // HasInstance comes first so that merely asking never reaches for a manager that does not
    // exist.
    return ExtensionSceneManager::HasInstance() && ExtensionSceneManager::Instance()->IsFloor2;
}

std::string UILinks::GuideStep() {
    if (guideStep) return guideStep();
    PlayerData& pd = PlayerData::instance();
    if (!pd._data || !pd._data->sensitiveData) return {};
    return pd._data->sensitiveData->guideStep;
}

// The numbers must match those in SetSetting: type 2 reads Haptic here and writes it there. An
// unknown type such as 7 reads as off and is ignored on writing.
bool UILinks::GetSetting(int type) {
    if (getSetting) return getSetting(type);
    switch (type) {
        case 0: return PlayerDataKeys::Music();
        case 1: return PlayerDataKeys::Sound();
        case 2: return PlayerDataKeys::Haptic();
        case 3: return PlayerDataKeys::Eco();
        default: return false;
    }
}

void UILinks::SetSetting(int type, bool on) {
    if (setSetting) {
        setSetting(type, on);
        return;
    }
    switch (type) {
        case 0: PlayerDataKeys::SetMusic(on); break;
        case 1: PlayerDataKeys::SetSound(on); break;
        case 2: PlayerDataKeys::SetHaptic(on); break;
        case 3: PlayerDataKeys::SetEco(on); break;
        default: break;
    }
}

void UILinks::SetEventImage(const std::vector<std::string>& eventSplit, const Configs::CLEventsItem* eventCfg,
                            engine::Image* image, LoaderBase& loader) {
    if (setEventImage)
        setEventImage(eventSplit, eventCfg, image, loader);
    else
        Missing("setEventImage");
}

void UILinks::Login(LoginCallback callback) {
    if (login) {
        login(std::move(callback));
        return;
    }
    Missing("login");
    // Answered before Login returns, so the caller must be ready for its callback to run inside
    // the call.
    if (callback) callback(std::nullopt);
}

UILinks::EvaluateTotals UILinks::GetEvaluateTotals() {
    if (evaluateTotals) return evaluateTotals();
    Missing("evaluateTotals");
    return {};
}

// The links are listed by hand; a new one has to be added here or its test replacement leaks into
// the next test.
void UILinks::ResetForTests() {
    login = nullptr;
    evaluateTotals = nullptr;
    playSound = nullptr;
    report = nullptr;
    vibrate = nullptr;
    refreshShopGiftPack = nullptr;
    isFloor2 = nullptr;
    guideStep = nullptr;
    getSetting = nullptr;
    setSetting = nullptr;
    setEventImage = nullptr;
}

}  // namespace Tolmek_HotFix
