#pragma once
// The game's wrapper of the analytics service: events, the first user properties, the dynamic super
// properties (the player's state at each event) and the full user-property set, which repeats every
// 60 s of game time once the first paid product has been delivered.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/hook.h"
#include "game/core/delay_calls.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class TAManager : public Singleton<TAManager> {
public:
    static constexpr float kFullUserSetSeconds = 60;

    // The one-shot call that carries the user-property loop.
    Tools::DelayCallOnce callOnce;

    void Track(const std::string& eventName, const nlohmann::json& properties);
    // The device and save identity as user properties; registers the super-property provider.
    void DoUserSet();
    // The player's state as user properties, and again 60 s later, and so on.
    void DoFullUserSet();
    bool LoopArmed() const { return callOnce.IsPending(); }

    // The 14 player-state properties now; an empty object when anything cannot be read.
    static nlohmann::json DynamicProp();

    // Figures of areas that own them: the owned recipes and their score, the employees' score.
    static engine::Hook<int32_t()> recipeCount;
    static engine::Hook<int32_t()> recipeScore;
    static engine::Hook<int32_t()> employeeScore;
};

}  // namespace Tolmek_HotFix
