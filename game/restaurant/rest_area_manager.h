#pragma once
// The rest area: the queue seats where groups wait for a free hall table, in scene order.
#include <vector>

#include "engine/core/object.h"
#include "game/core/main_mono_base.h"
#include "game/restaurant/seat.h"

namespace Tolmek_HotFix {

class CustomerGroupController;

class RestAreaManager : public MainMonoBase {
public:
    static inline engine::Ref<RestAreaManager> instance;

    std::vector<engine::Ref<QueueSeat>> queueSeats;

    // No queue seat is free (also with no queue seats at all).
    bool hasFull() const;
    // Every free queue seat, in list order.
    std::vector<QueueSeat*> FindEmptyQueues(CustomerGroupController* group) const;
    void FindSeats();

protected:
    void OnCreate() override;
};

}  // namespace Tolmek_HotFix
