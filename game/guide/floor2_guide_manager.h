#pragma once
// The second floor's line: up the stairs, the elf tree and on. It is never resumed: a line left
// unfinished by quitting is closed at the next start-up (the default elf as amends).
//
//   Floor2GuideManager::instance()->CheckGuideFinished();   // once the offline pop-up is settled
//   Floor2GuideManager::instance()->TryGuide();             // chapter 4, a store upgrade, the stair
#include "game/core/singleton.h"
#include "game/guide/guide_manager.h"

namespace Tolmek_HotFix {

class Floor2GuideManager : public Singleton<Floor2GuideManager>, public GuideLine {
public:
    static constexpr const char* kLastStep = "1024";
    static constexpr const char* kSystem = "38";
    static constexpr int32_t kStoreLevel = 3;  // the start-up check starts the line above this level

    bool isStart = false;  // this run has started the line; never cleared

    eGuideType Type() const override { return eGuideType::Floor2; }
    const char* GraphName() const override { return "Floor2GuideGraph"; }
    const char* StartText() const override { return "正在二楼引导 "; }
    std::string SavedStep() const override;
    bool GuideFinished() const override;  // guideStep >= "1024" as text
    void RecordGuide(GuideNodeBase& node) override;
    // The start-up check: closes a line left from an earlier run, or starts it above store level 3.
    void CheckGuideFinished();
    static bool RuleOpen();

protected:
    LoaderBase& GraphLoader() override { return Loader(); }
    bool MayStart() const override { return RuleOpen(); }
    GuideNodeBase* ChooseStart() override;
    void OnLineEnd() override;
};

}  // namespace Tolmek_HotFix
