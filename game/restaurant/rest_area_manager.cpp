/*
 * Keeps the list of queue seats found under its object and reports which can be used, while a
 * static reference gives other code access to the current rest area.
 */
#include "game/restaurant/rest_area_manager.h"

#include "engine/core/resets.h"

namespace Tolmek_HotFix {

void RestAreaManager::OnCreate() {
    instance = this;
    MainMonoBase::OnCreate();
    // Seats already listed are kept; the search runs only for an empty list.
    if (queueSeats.empty()) FindSeats();
}

bool RestAreaManager::hasFull() const {
    for (const auto& s : queueSeats)
        if (s && s->CanUse()) return false;
    return true;
}

std::vector<QueueSeat*> RestAreaManager::FindEmptyQueues(CustomerGroupController*) const {
    std::vector<QueueSeat*> out;
    for (const auto& s : queueSeats)
        if (s && s->CanUse()) out.push_back(s.get());
    return out;
}

void RestAreaManager::FindSeats() {
    // Cleared first, so a repeated search does not list seats twice.
    queueSeats.clear();
    for (QueueSeat* s : gameObject()->GetComponentsInChildren<QueueSeat>(true)) queueSeats.push_back(s);
}

namespace {
[[maybe_unused]] const bool kResetJoined =
    engine::Resets::Join(engine::Resets::Floor::Game, [] { RestAreaManager::instance.reset(); });
}  // namespace

}  // namespace Tolmek_HotFix
