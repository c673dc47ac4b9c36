#pragma once
// Feature unlocking and jumps. A feature (a "system") is a short numeric id; its SystemOpen row lists
// open conditions on the store level, the main task line and an activity's time window, with a tip per
// condition.
//
//   if (ApproachManager::instance()->IsOpen("30", true)) ...   // a locked feature toasts its tip
//   ApproachManager::instance()->JumpToSystem("12");           // the shop's diamonds
//   ApproachManager::instance()->TryApproach("104", true);     // a where-to-get link
#include <string>

#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class ApproachManager : public Singleton<ApproachManager> {
public:
    static constexpr const char* kNotOpen = "活动尚未开启";

    bool IsOpen(const std::string& systemID, bool popMsg);
    bool TryApproach(const std::string& approachId, bool autoJump);
    void JumpToSystem(const std::string& systemID);
    void JumpToDecoration(const std::string& decorationID);
    void JumpToDecorationGroup(const std::string& groupType);

private:
    bool TaskCheck(const std::string& taskID, int targetOrder, const std::string& tip, bool popMsg);
    // Opens the pass screen with the player's pass of that configuration id.
    void OpenGamePass(const std::string& passId);
};

}  // namespace Tolmek_HotFix
