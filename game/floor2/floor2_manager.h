#pragma once
// The house elves' bonuses to the restaurant, summed fresh at every read over the elves living in the
// house slots, and the second-floor red point of the main screen.
#include "engine/core/hook.h"
#include "game/core/delay_calls.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class Floor2Manager : public Singleton<Floor2Manager> {
public:
    // MainUI.ShowFloor2Red, bound by the main screen.
    static engine::Hook<void(bool)> showFloor2Red;

    Floor2Manager() { _tag = "Floor2Manager"; }

    float CookSpeed(int32_t menuType) const;
    float GetPrice(int32_t menuType) const;
    float EmployeeSpeedUp() const;
    float ConstomerSpeedUp() const;
    float ConstomerEatSpeedUp() const;
    // Every second from now on, the main screen's second-floor point follows HasRed.
    void CheckNeedShowRedPoint();
    bool HasRed() const;

private:
    Tools::SecondsLoopCall redLoop_;
};

}  // namespace Tolmek_HotFix
