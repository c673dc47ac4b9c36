#pragma once
// The daily buffs of the save, as far as the start of the game uses them: TryActive switches on
// every buff that is still valid, applies its start effect and watches each second for its end,
// which applies the same effect again (the readers re-read the buff). The record's saved form and
// the buff screen are not built yet; until then the document's daily-buff text is carried through
// unchanged.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "game/core/delay_calls.h"

namespace Tolmek_HotFix {

class DailyBlessData {
public:
    static constexpr const char* kStaffSpeed = "1001";
    static constexpr const char* kCustomerSpeed = "1002";

    struct Buff {
        std::string id;
        int64_t endTime = 0;  // server milliseconds
        bool active = false;
        std::shared_ptr<Tools::SecondsLoopCall> loopCall;  // the running countdown, once activated
        bool valid() const;
    };
    std::vector<Buff> buffs;

    static DailyBlessData& Current();
    Buff* Find(const std::string& id);
    // Activates every buff whose end lies after the real clock's now; returns how many are active.
    int TryActive();
    // Starts (or restarts) the buff's countdown and applies its start effect.
    void DoActive(Buff& buff);
    // True once the buff has ended (its end effect applied).
    bool CountDown(Buff& buff);
    // The start and end effect of a buff: re-applies what its readers compute from it.
    static void ApplyEffect(const std::string& id);

    // Every employee re-reads its speeds (bound by the staff).
    static engine::Hook<void()> refreshStaffSpeeds;

    static void ResetForTests();
};

}  // namespace Tolmek_HotFix
