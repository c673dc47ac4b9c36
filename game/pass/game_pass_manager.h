#pragma once
// The passes' rules seen from outside: task progress handed on by the task hub (counted only by
// passes in their season), whether a pass has something to take, and opening a pass's screen.
//
//   GamePassManager::instance()->UpdateTaskProgress(eTaskType::Checkout, 1);
#include <string>

#include "game/core/singleton.h"
#include "game/events/events.h"
#include "game/liveops/task_data.h"

namespace Tolmek_HotFix {

class GamePass;

class GamePassManager : public Singleton<GamePassManager> {
public:
    void OpenPass(GamePass& pass);
    void RefreshPass(GamePass& pass);
    void UpdateTaskProgress(eTaskType type, int value);
    bool HasRewardToFetch(const std::string& passId) const;

private:
    EventGamePassTaskProgressChanged progressEvent_;
};

}  // namespace Tolmek_HotFix
