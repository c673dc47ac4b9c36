#pragma once
// Places a character takes: the seats of a table, the queue seats of the rest area and the place
// where the table is cleared. Each has an entry point (walked to first, and where a sitter is put
// when it gets up), a seat point and a facing.
#include <string>

#include "engine/core/object.h"
#include "game/core/main_mono_base.h"
#include "game/restaurant/skeleton_animator_controller.h"

namespace Tolmek_HotFix {

class ControllerBase;

// The shared body of Seat and CleanSeat (which is not a Seat, so lookups of seats skip it).
class SeatPlace : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> EntryPoint;
    engine::Ref<engine::GameObject> SeatPoint;
    engine::Ref<engine::GameObject> LookAt;
    eTowardDir dir = eTowardDir::None;
    bool HasSit = false;
    engine::Ref<ControllerBase> owner;

    bool Occupied() const { return occupied_; }
    void Occupied(bool v) { occupied_ = v; }
    const std::string& clipName() const { return clipName_; }

    virtual void SetDefault();
    virtual bool CanUse() const { return !HasSit && !occupied_; }
    // Teleports the owner onto the seat point and seats it facing `dir`.
    virtual void SitDown(const std::string& clipName);
    // Puts the owner back on the grid (at the entry point when it sat), then frees the seat.
    virtual void Leave();

    void MakeBusy(ControllerBase* character);
    void Occupy() { occupied_ = true; }

    // The facing for an offset from the seat point to the look-at point.
    static eTowardDir GetDir(float x, float y);

private:
    bool occupied_ = false;
    std::string clipName_;
};

class Seat : public SeatPlace {};

// A seat of the rest area, where groups wait for a free table.
class QueueSeat : public Seat {
public:
    void SetDefault() override { Seat::SetDefault(); }
};

class CleanSeat : public SeatPlace {};

}  // namespace Tolmek_HotFix
