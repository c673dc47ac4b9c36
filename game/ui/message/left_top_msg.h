#pragma once
// The kinds of corner tip; each kind has its own template and look.
#include <cstdint>

namespace Tolmek_HotFix {

enum class eLeftTopMsg : int32_t {
    Message = 0,
    Gold = 1,
    Diamond = 2,
    Skill = 3,
    EnvScore = 4,
    EmployeeScore = 5,
    RecipeScore = 6,
    Garden = 7,
    Item = 8,
};

}  // namespace Tolmek_HotFix
