/*
 * Forwards each call to the function its owner has set. With no owner, Report falls back to the
 * engine's analytics and the others warn through Unwired, whose shared set lets each distinct text
 * through once.
 */
#include "game/data/save_links.h"

#include <set>

#include "engine/analytics/analytics.h"
#include "engine/core/log.h"

namespace Tolmek_HotFix {

namespace {
std::set<std::string>& Warned() {
    static std::set<std::string> w;
    return w;
}
void Unwired(const std::string& what) {
    if (Warned().insert(what).second) engine::Debug::LogWarning("save: no link for " + what);
}
}  // namespace

void SaveLinks::AddStrength(int64_t count) {
    // The count is part of the remembered text, so ungranted amounts of 50, 50 and 100 log two
    // lines, not one or three.
    if (addStrength) addStrength(count);
    else Unwired("the strength grant (" + std::to_string(count) + " not granted)");
}
void SaveLinks::UpdateEnvScoreTask() {
    if (updateEnvScoreTask) updateEnvScoreTask();
    else Unwired("the environment score task");
}
void SaveLinks::Report(const std::string& name) {
    if (report) report(name);
    else engine::Analytics::Track(name);
}
void SaveLinks::ShowToast(const std::string& text) {
    if (showToast) showToast(text);
    else Unwired("toasts");
}
void SaveLinks::CloseLoadingMask() {
    if (closeLoadingMask) closeLoadingMask();
    else Unwired("the loading mask");
}
void SaveLinks::ResetForTests() {
    addStrength = nullptr;
    updateEnvScoreTask = nullptr;
    report = nullptr;
    showToast = nullptr;
    closeLoadingMask = nullptr;
    // Forgets the texts already logged, or a later test would miss its warning.
    Warned().clear();
}

}  // namespace Tolmek_HotFix
