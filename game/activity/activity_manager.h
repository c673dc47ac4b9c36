#pragma once
// The time-limited activities: opens the order-merge activity while an eligible Activity row's window
// holds the server time and closes it (a fresh record, its coin and strength taken away, every
// activity screen closed) once the window has passed; draws the customers' orders without repeats,
// resets the activity's tasks and shop, and counts the task reports of the task hub.
#include <cstdint>
#include <string>

#include "game/activity/activity_data.h"
#include "game/core/delay_calls.h"
#include "game/core/singleton.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"

namespace Tolmek_HotFix {

class ActivityManager : public Singleton<ActivityManager> {
public:
    static constexpr const char* kCoin = "MA10301";
    static constexpr const char* kStrength = "MA10302";
    static constexpr const char* kIceBox = "MA10204";
    static constexpr const char* kPaper = "MA10304";
    static constexpr const char* kGuideOrder = "10301";
    static constexpr int32_t kLoginTask = 24;

    static MergeOrderActivityData* mergeOrderActivity();
    static MergeActivityData* mergeActivity();

    void Init() override;
    void CheckActivityStatus(EventActivityUpdate&);
    void CheckActivityStatus();
    // True when now lies inside [start, end]; an unreadable time closes the window.
    static bool CheckActivityIsOver(const std::string& startTime, const std::string& endTime);
    void InitMergeOrderActivity(const std::string& activityId);
    // The first type-2 row open now at the player's store level; "" when none.
    static std::string GetCurActivityId();
    static const Configs::ActivityItem* GetCurActivity(int32_t type);
    // The next order of the board.
    void InidMergeOrderData();
    void ResetActivityShop();
    void ResetActivityTask();
    void UpdateTaskProgress(int32_t type, int32_t value);
    void SetShopBuyTimes(const std::string& id);
    void InitMergeActivity(const std::string& activityId);
    // The daily reset of the running activity: today's purchase counts, and the tasks unless the
    // activity's main screen is shown.
    void RefeshActivityData();
    // A task that is complete and not yet received.
    static bool HasTaskToReceive();
    // Milliseconds since 1970 of the next midnight of the server date.
    static double NextMidnight();

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }

private:
    EventSubscriptions events;
    Tools::FrameCallOnce firstCheck_;
};

}  // namespace Tolmek_HotFix
