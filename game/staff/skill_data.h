#pragma once
// What a skill adds to its employee, and the marks skills leave on a customer group or a table for
// the restaurant to read.
#include "engine/core/hook.h"

namespace Tolmek_HotFix {

// Summed by the employee record over its three skills.
struct SkillAttributeData {
    float score = 0;
    float moveSpeed = 0;  // percent
    float cookSpeed = 0;  // percent
};

// One per customer group and one per table, made with them.
class SkillImpactData {
public:
    bool paymentRightNow = false;  // the table pays without the cashier's wait
    bool selfClean = false;        // the customers clear their table after the meal
    bool expensive = false;        // the group orders with the expensive flag
    bool _100Rate = false;         // the evaluation's barrage is a good review
    bool giftBullet = false;       // without _100Rate: the barrage is a gift barrage
    float goTableSpeedUp = 0;      // on a table: the next group walks to it faster; 0 once it sat

    // Percent off the eating time: the group's own value plus the second floor's bonus.
    float eatSpeed() const { return _eatSpeed + customerEatSpeedUp(); }
    // Stores the value as given (the bonus is never stored).
    void eatSpeed(float value) { _eatSpeed = value; }
    float ownEatSpeed() const { return _eatSpeed; }

    // Floor2Manager.ConstomerEatSpeedUp: the house elves' eating speed-up of customers (0 until built).
    static engine::Hook<float()> customerEatSpeedUp;

private:
    float _eatSpeed = 1.0f;
};

}  // namespace Tolmek_HotFix
