#include "game/sdk/sdk_manager.h"

#include <exception>

#include "engine/core/resets.h"
#include "engine/analytics/analytics.h"
#include "engine/core/log.h"
#include "framework/native/native_api.h"
#include "game/data/player_data.h"

namespace Tolmek_HotFix {

void SDKManager::InitSdk() {
    // The advertising manager is not built yet; the user properties are ours.
    nlohmann::json props = nlohmann::json::object();
    if (auto id = PlayerData::Unicode()) props["user_id"] = *id;
    if (PlayerData::instance()._data && PlayerData::data().regTime) props["reg_time"] = *PlayerData::data().regTime;
    engine::Analytics::UserSet(props);
    PlayerData::report = [](const std::string& name) {
        if (name == "saveup") instance()->Report(eEventName::saveup);
        else engine::Analytics::Track(name);
    };
    engine::Debug::Log("InitCallBack");
}

void SDKManager::Vibrate() {
    if (PlayerDataKeys::Haptic()) NorraModules::NativeAPI::Inst()->Vibrate(false);
}

void SDKManager::Report(eEventName event, const nlohmann::json* properties) {
    if (isTest) return;
    try {
        engine::Analytics::Track(std::string(ToString(event)), properties ? *properties : nlohmann::json::object());
    } catch (const std::exception& e) {
        engine::Debug::LogException(e.what());
    }
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, [] { SDKManager::isTest = false; });
}  // namespace

}  // namespace Tolmek_HotFix
