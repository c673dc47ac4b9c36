#pragma once
// The customer spawners of the hall and the private rooms, as far as the start of the game uses
// them: Run starts both. The customer groups themselves come with the restaurant simulation.
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class CustomerGroupManager : public Singleton<CustomerGroupManager> {
public:
    bool hallSpawnerRunning = false;
    bool roomSpawnerRunning = false;

    // Starts the hall and the private-room spawners (once; a second call changes nothing).
    void Run() override;
};

}  // namespace Tolmek_HotFix
