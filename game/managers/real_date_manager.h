#pragma once
// Listeners of a new calendar day (UTC+8), run by the real clock.
#include <vector>

#include "framework/tools/callback.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class RealDateManager : public Singleton<RealDateManager> {
public:
    using DayCallback = NorraModules::Callback<void()>;

    // Adds the callback unless an equal one (same object and operation) is already listed.
    void RegisterEvents_Day(const DayCallback& callback);
    void RemoveEvents_Day(const DayCallback& callback);
    // Runs the callbacks in registration order; one that fails is logged and the rest still run.
    void DispatchEvents_Day();

    size_t ListenerCount() const { return _listners.size(); }

private:
    std::vector<DayCallback> _listners;
};

}  // namespace Tolmek_HotFix
