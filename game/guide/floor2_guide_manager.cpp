/*
 * Runs the second floor's guide line on top of GuideLine, keeping progress as one text id in
 * Floor2Data. Other modules reach it through hooks that are installed during static
 * initialisation. Each recorded node is saved at once, so the next start-up can tell an untouched
 * line from an abandoned one and close the latter.
 */
#include "game/guide/floor2_guide_manager.h"

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/decoration/store_ui.h"
#include "game/floor2/floor2_data.h"
#include "game/liveops/offline_manager.h"
#include "game/managers/extension_scene_manager.h"
#include "game/liveops/task_manager.h"
#include "game/ui/approach/approach_manager.h"

namespace Tolmek_HotFix {

std::string Floor2GuideManager::SavedStep() const { return Floor2Data::Current().guideStep; }
// Text order: "1012" sorts before "1024" at the third character, "0" at the first. It agrees with
// number order only while the ids of started steps keep four digits.
bool Floor2GuideManager::GuideFinished() const { return SavedStep().compare(kLastStep) >= 0; }
bool Floor2GuideManager::RuleOpen() { return ApproachManager::instance()->IsOpen(kSystem, false); }

void Floor2GuideManager::RecordGuide(GuideNodeBase& node) {
    Floor2Data::Current().guideStep = node.guideId;
    Floor2Data::Current().Save();
}

GuideNodeBase* Floor2GuideManager::ChooseStart() {
    GuideNodeBase* start = GuideLine::ChooseStart();
    isStart = true;
    return start;
}

void Floor2GuideManager::CheckGuideFinished() {
    Floor2Data& data = Floor2Data::Current();
    if (data.guideStep != "0" && data.guideStep != kLastStep) {
        // Started in an earlier run and never finished: closed for good, with the first elf.
        data.TryDispatchDefault();
        // Without this the next start-up would enter the branch again and repeat the dispatch.
        data.guideStep = kLastStep;
        data.Save();
        return;
    }
    // Level 3 does not start the line, level 4 does.
    if (PlayerData::data().sceneLevel() > kStoreLevel) TryGuide();
}

// The floor's own bar was held back while the line ran; the line is over, so it comes now.
void Floor2GuideManager::OnLineEnd() {
    if (ExtensionSceneManager::HasInstance() && ExtensionSceneManager::Instance()->IsFloor2)
        ExtensionSceneManager::showFloor2UI();
    GuideLine::OnLineEnd();
}

namespace {
// The lambdas look the singleton up when they are called, not while this initialiser runs.
[[maybe_unused]] const bool kInstalled = [] {
    GuideLine::Bind(eGuideType::Floor2, [] { return static_cast<GuideLine*>(Floor2GuideManager::instance()); });
    Floor2Data::guideAvailable.Install([] { return true; });
    Floor2Data::guideStarted.Install([] { return Floor2GuideManager::instance()->isStart; });
    Floor2Data::tryGuide.Install([] { Floor2GuideManager::instance()->TryGuide(); });
    StoreUI::floor2GuideFinished.Install([] { return Floor2GuideManager::instance()->GuideFinished(); });
    StoreUI::floor2TryGuide.Install([] { Floor2GuideManager::instance()->TryGuide(); });
    TaskHooks::floor2GuideTry.Install([] { Floor2GuideManager::instance()->TryGuide(); });
    OfflineManager::floor2CheckGuide.Install([] { Floor2GuideManager::instance()->CheckGuideFinished(); });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
