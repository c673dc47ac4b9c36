/*
 * Collects the player's state into one JSON object and gives it to the analytics service in two
 * ways. DoUserSet sends the identity fields and registers DynamicProp as the provider of super
 * properties; DoFullUserSet sends the same object as user properties and arms its own next run.
 * The recipe and employee figures come in through hooks that answer 0 until they are bound.
 */
#include "game/sdk/ta_manager.h"

#include <exception>

#include "engine/analytics/analytics.h"
#include "engine/core/log.h"
#include "framework/native/native_api.h"
#include "game/data/player_data.h"
#include "game/data/sensitive_data.h"

namespace Tolmek_HotFix {

namespace {
int32_t Zero() { return 0; }
}  // namespace

// constinit has these hooks ready before dynamic initialisation starts, so binding one from
// another file's static initialiser is not undone later.
constinit engine::Hook<int32_t()> TAManager::recipeCount{"RecipeManager owned recipes", &Zero,
                                                          engine::Hook<int32_t()>::Unbound::Warn};
constinit engine::Hook<int32_t()> TAManager::recipeScore{"RecipeManager recipe score", &Zero,
                                                          engine::Hook<int32_t()>::Unbound::Warn};
constinit engine::Hook<int32_t()> TAManager::employeeScore{"EmployeeManager total score", &Zero,
                                                            engine::Hook<int32_t()>::Unbound::Warn};

void TAManager::Track(const std::string& eventName, const nlohmann::json& properties) {
    engine::Analytics::Track(eventName, properties);
}

void TAManager::DoUserSet() {
    nlohmann::json props = nlohmann::json::object();
    props["device_id"] = engine::Analytics::deviceId();
    props["channel"] = NorraModules::NativeAPI::Inst()->Platform();
    props["dbID"] = PlayerData::Unicode().value_or(std::string());
    bool loaded = PlayerData::instance()._data != nullptr;
    props["openID"] = loaded ? PlayerData::data().openId.value_or(std::string()) : std::string();
    props["fakeId"] = loaded ? PlayerData::data().fakeId.value_or(std::string()) : std::string();
    engine::Analytics::UserSet(props);
    engine::Analytics::SetDynamicSuperProperties(&TAManager::DynamicProp);
}

void TAManager::DoFullUserSet() {
    // Clearing first keeps a single loop: entered again 40 s into a wait, it drops the old call
    // and the next one comes 60 s from now, not 20. Arming before the send keeps the loop going
    // even if the send throws.
    callOnce.Clear();
    callOnce.DoDelayCall(kFullUserSetSeconds, [] { TAManager::instance()->DoFullUserSet(); });
    engine::Analytics::UserSet(DynamicProp());
}

nlohmann::json TAManager::DynamicProp() {
    // The object is local to the try block, so one getter or hook that throws drops the whole set;
    // a half-filled one is not sent.
    try {
        // While the save is being replaced there is no document to read.
        if (!PlayerData::instance()._data || !PlayerData::data().sensitiveData) return nlohmann::json::object();
        const CloudPlayerData& d = PlayerData::data();
        const SensitiveData& s = *d.sensitiveData;
        nlohmann::json p = nlohmann::json::object();
        p["tmp_money"] = d.GetGold();
        p["tmp_diamond"] = d.GetDiamond();
        p["tmp_strength"] = d.GetStrength();
        p["tmp_recipe"] = recipeCount();
        p["tmp_scenelevel"] = d.sceneLevel();
        p["tmp_decorationscore"] = d.envScore();
        p["tmp_recipescore"] = recipeScore();
        p["tmp_empscore"] = employeeScore();
        p["tmp_heart"] = d.GetHeart();
        p["tmp_greatHeart"] = d.GetMaxHeart();
        p["tmp_book"] = d.GetEmployeeUpgrade();
        p["tmp_advanceBook"] = d.GetEmployeeAdvanced();
        p["total_ad"] = static_cast<int32_t>(s.totalAD);
        p["total_pay"] = static_cast<float>(s.totalPay);
        return p;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("analytics super properties not read: ") + e.what());
        return nlohmann::json::object();
    }
}

}  // namespace Tolmek_HotFix
