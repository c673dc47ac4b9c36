#pragma once
// What the save uses of features that are built elsewhere and may not be in the game yet: the item
// grant of the starting strength, the task hook of the environment score, the analytics report and
// the two screens of the look-up. Each owner sets its link when it starts; an unset link is logged
// once, so a missing wire shows instead of silently dropping a grant.
#include <cstdint>
#include <functional>
#include <string>

namespace Tolmek_HotFix {

struct SaveLinks {
    // ItemManager.AddStrength(count, eStrengthSource.None).
    static inline std::function<void(int64_t)> addStrength;
    // TaskManager.UpdateEnvScoreTask().
    static inline std::function<void()> updateEnvScoreTask;
    // SDKManager.Report(name) without properties; unset: the engine's analytics directly.
    static inline std::function<void(const std::string&)> report;
    // A toast of the message screen, and closing the loading mask screen.
    static inline std::function<void(const std::string&)> showToast;
    static inline std::function<void()> closeLoadingMask;

    static void AddStrength(int64_t count);
    static void UpdateEnvScoreTask();
    static void Report(const std::string& name);
    static void ShowToast(const std::string& text);
    static void CloseLoadingMask();
    static void ResetForTests();
};

}  // namespace Tolmek_HotFix
