/*
 * Gives each kind of flight a fixed number and, through ToString, the text that names its trail
 * prototype and that FlyAnything::Fly looks up.
 */
#pragma once
// The kinds of flight; a member's name is the key of its skeletal-trail template.
#include <string>

namespace Tolmek_HotFix {

enum class eFlyType {
    FlyCash = 0,
    FlyDiamond = 1,
    FlyActivityCoin = 2,
    FlyGamePassExp = 3,
    FlyStamp = 4,
    FlyStrength = 5,
    FlyPurpleHeart = 6,
    FlyGamePassDecExp = 7,
    FlyGardenCoin = 8,
};

// The strings must match the prototype names exactly. With no default case, compilers that check
// enum switches can report a new member left out here.
inline std::string ToString(eFlyType t) {
    switch (t) {
        case eFlyType::FlyCash: return "FlyCash";
        case eFlyType::FlyDiamond: return "FlyDiamond";
        case eFlyType::FlyActivityCoin: return "FlyActivityCoin";
        case eFlyType::FlyGamePassExp: return "FlyGamePassExp";
        case eFlyType::FlyStamp: return "FlyStamp";
        case eFlyType::FlyStrength: return "FlyStrength";
        case eFlyType::FlyPurpleHeart: return "FlyPurpleHeart";
        case eFlyType::FlyGamePassDecExp: return "FlyGamePassDecExp";
        case eFlyType::FlyGardenCoin: return "FlyGardenCoin";
    }
    // Reached only by a number cast to eFlyType that matches no member.
    return {};
}

}  // namespace Tolmek_HotFix
