#pragma once
// What a skill adds to its employee; the marks skills leave on groups and tables are the
// restaurant's SkillImpactData (game/restaurant/table_hooks.h).

namespace Tolmek_HotFix {

// Summed by the employee record over its three skills.
struct SkillAttributeData {
    float score = 0;
    float moveSpeed = 0;  // percent
    float cookSpeed = 0;  // percent
};

}  // namespace Tolmek_HotFix
