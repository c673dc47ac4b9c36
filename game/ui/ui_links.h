#pragma once
// What the screen framework uses of other features: the sound player, the platform facade (analytics
// report, vibration), the shop's gift-pack check, the second floor, the saved guide step, the player's
// settings and the garden's event icons. Each is one call here. Where the feature is in the game the
// call goes to it (a set link replaces it, as tests do); where it is not yet (the facade, the shop, the
// garden) its owner sets the link when it starts, and an unset one falls back to the engine where one
// can stand in, else it is logged once, so a missing wire shows instead of silently doing nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/configs/configs.h"

namespace engine {
class Image;
}

namespace Tolmek_HotFix {

class LoaderBase;

struct UILinks {
    // AudioManager.PlaySound(clip key, loop).
    static inline std::function<void(const std::string&, bool)> playSound;
    // SDKManager.Report(event, properties); unset: the engine's analytics directly.
    static inline std::function<void(const std::string&, const nlohmann::json&)> report;
    // SDKManager.Vibrate (a short vibration when the player's vibration setting is on); unset: the
    // native bridge's short vibration.
    static inline std::function<void()> vibrate;
    // ShopManager.RefreshShopGiftPack(jumpType, giftType, callback or none).
    static inline std::function<void(int, int, std::function<void(bool)>)> refreshShopGiftPack;
    // ExtensionSceneManager.IsFloor2; unset: the ground floor (no second floor is loaded).
    static inline std::function<bool()> isFloor2;
    // guideStep of the save's sensitive data (a text).
    static inline std::function<std::string()> guideStep;
    // PlayerData.Music / Sound / Haptic / Eco by eSwitchType value: read, and write (which applies it).
    static inline std::function<bool(int)> getSetting;
    static inline std::function<void(int, bool)> setSetting;
    // GardenManager.SetEventImage(eventSplit, eventCfg, image, loader).
    static inline std::function<void(const std::vector<std::string>&, const Configs::CLEventsItem*, engine::Image*,
                                     LoaderBase&)>
        setEventImage;

    // SDKManager.Login: the WeChat sign-in of the settings screen; the callback gets the open id, or
    // none. Unset: logged once and answered with none.
    using LoginCallback = std::function<void(const std::optional<std::string>&)>;
    static inline std::function<void(LoginCallback)> login;
    // The evaluation record's lifetime counters. Unset: logged once, all zero.
    struct EvaluateTotals {
        int32_t totalLike = 0, totalGift = 0, totalSkill = 0, totalBad = 0;
    };
    static inline std::function<EvaluateTotals()> evaluateTotals;

    static void PlaySound(const std::string& clipKey, bool loop = false);
    static void Report(const std::string& event, const nlohmann::json& properties);
    static void Vibrate();
    static void RefreshShopGiftPack(int jumpType, int giftType, std::function<void(bool)> callback = nullptr);
    static bool IsFloor2();
    // The saved guide step; "" when the save is not reachable.
    static std::string GuideStep();
    static bool GetSetting(int type);
    static void SetSetting(int type, bool on);
    static void SetEventImage(const std::vector<std::string>& eventSplit, const Configs::CLEventsItem* eventCfg,
                              engine::Image* image, LoaderBase& loader);

    static void Login(LoginCallback callback);
    static EvaluateTotals GetEvaluateTotals();

    static void ResetForTests();
};

}  // namespace Tolmek_HotFix
