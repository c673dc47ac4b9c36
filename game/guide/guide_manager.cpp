#include "game/guide/guide_manager.h"

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/data/player_data_uploader_manager.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/ui/rows/gain_item.h"

namespace Tolmek_HotFix {

namespace {
// Steps are compared as texts, the way the guide lines store them.
bool AtLeast(const std::string& step, const char* last) { return step.compare(last) >= 0; }
}  // namespace

bool GuideManager::GuideFinished() const { return AtLeast(PlayerData::data().sensitiveData->guideStep, kLastStep); }

void GuideManager::TryGuide(std::function<void()> cb) {
    callback = std::move(cb);
    bool finished = GuideFinished();
    engine::Debug::LogError(std::string("GuideFinished ") + (finished ? "True" : "False"));
    if (finished) {
        if (callback) callback();
        return;
    }
    StartGuide();
}

void GuideManager::StartGuide() {
    // The beginner guide's graph is not in the game yet: its line ends at once.
    Log("新手引导图尚未加入，直接结束引导");
    OnGuideEnd();
}

void GuideManager::OnGuideEnd() {
    PlayerData::data().sensitiveData->guideStep = kLastStep;
    PlayerData::data().Save();
    PlayerDataUploaderManager::instance()->SilenceUploadData();
    if (auto cb = callback) cb();
}

void FeatureGuide::TryGuide(std::function<void()> cb) {
    if (GuideFinished()) {
        if (cb) cb();
        return;
    }
    ++startsAsked;
    engine::Debug::Log(std::string(LineName()) + " 未完成，引导图尚未加入");
}

bool MergeGuideManager::GuideFinished() const { return MergeManager::mergeData()->hasGuide; }
bool EmployeeGuideManager::GuideFinished() const {
    return AtLeast(PlayerData::data().sensitiveData->employeeGuideStep, "407");
}
bool EvaluateGuideManager::GuideFinished() const {
    return AtLeast(PlayerData::data().sensitiveData->evaluateGuideStep, "506");
}
bool RecipeGuideManager::GuideFinished() const { return AtLeast(RecipeManager::recipeData()->recipeGuideStep, "307"); }

namespace {
[[maybe_unused]] const bool kInstalled = [] {
    GainItem::employeeGuideFinished.Install([] { return EmployeeGuideManager::instance()->GuideFinished(); });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
