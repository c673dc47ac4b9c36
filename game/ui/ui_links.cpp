#include "game/ui/ui_links.h"

#include <set>

#include "engine/analytics/analytics.h"
#include "engine/core/log.h"
#include "framework/native/native_api.h"

namespace Tolmek_HotFix {

namespace {

// One line per link that was needed and not there.
void Missing(const char* link) {
    static std::set<std::string> told;
    if (told.insert(link).second) engine::Debug::LogWarning(std::string("UILinks: ") + link + " is not wired");
}

}  // namespace

void UILinks::PlaySound(const std::string& clipKey, bool loop) {
    if (playSound)
        playSound(clipKey, loop);
    else
        Missing("playSound");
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
    else
        NorraModules::NativeAPI::Inst()->Vibrate(false);
}

void UILinks::RefreshShopGiftPack(int jumpType, int giftType, std::function<void(bool)> callback) {
    if (refreshShopGiftPack)
        refreshShopGiftPack(jumpType, giftType, std::move(callback));
    else
        Missing("refreshShopGiftPack");
}

bool UILinks::IsFloor2() { return isFloor2 ? isFloor2() : false; }

std::string UILinks::GuideStep() {
    if (guideStep) return guideStep();
    Missing("guideStep");
    return {};
}

bool UILinks::GetSetting(int type) {
    if (getSetting) return getSetting(type);
    Missing("getSetting");
    return false;
}

void UILinks::SetSetting(int type, bool on) {
    if (setSetting)
        setSetting(type, on);
    else
        Missing("setSetting");
}

void UILinks::SetEventImage(const std::vector<std::string>& eventSplit, const Configs::CLEventsItem* eventCfg,
                            engine::Image* image, LoaderBase& loader) {
    if (setEventImage)
        setEventImage(eventSplit, eventCfg, image, loader);
    else
        Missing("setEventImage");
}

void UILinks::ResetForTests() {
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
