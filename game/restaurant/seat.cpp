/*
 * Manages one place a character can take, from reservation to getting up. MakeBusy stores the
 * owner, SitDown moves it onto the seat point and Leave puts it back and frees the place. The
 * facing is worked out once in SetDefault from the seat and look-at points and used by each later
 * SitDown.
 */
#include "game/restaurant/seat.h"

#include <algorithm>
#include <cmath>

#include "game/restaurant/controller_base.h"

namespace Tolmek_HotFix {

// Only direct children are matched by name. If the seat or look-at point is missing, `dir` keeps
// its earlier value.
void SeatPlace::SetDefault() {
    auto child = [this](const char* name) -> engine::GameObject* {
        for (const auto& c : transform()->Children())
            if (c->name == name) return c.get();
        return nullptr;
    };
    EntryPoint = child("EntryPoint");
    SeatPoint = child("SeatPoint");
    LookAt = child("LookAt");
    if (SeatPoint && LookAt) {
        engine::Vector3 d = LookAt->transform()->position() - SeatPoint->transform()->position();
        dir = GetDir(d.x, d.y);
    }
}

void SeatPlace::MakeBusy(ControllerBase* character) {
    owner = character;
    occupied_ = true;
}

// Without an owner the seat is still marked as sat on and the clip is remembered.
void SeatPlace::SitDown(const std::string& clip) {
    clipName_ = clip;
    if (ControllerBase* c = owner.get()) {
        if (SeatPoint) c->Teleport(SeatPoint->transform()->position(), false);
        c->SitDown(dir, clip);
    }
    HasSit = true;
    occupied_ = true;
}

void SeatPlace::Leave() {
    if (ControllerBase* c = owner.get()) {
        // An owner that reserved the seat but never sat stays where it stands. HasSit must
        // therefore be read before it is cleared below.
        engine::Vector3 to = HasSit && EntryPoint ? EntryPoint->transform()->position() : c->transform()->position();
        c->Teleport(to, true);
        c->IsSit = false;
    }
    HasSit = false;
    occupied_ = false;
    owner.reset();
}

// The angle is measured from straight up, positive to the right. (1, 1) gives 45 and RightUp; (-1,
// -1) gives -135 and LeftDown. A zero offset counts as 0, so RightUp, and straight down is 180,
// which falls through to LeftDown.
eTowardDir SeatPlace::GetDir(float x, float y) {
    double len = std::sqrt(double(x) * x + double(y) * y);
    double angle = 0;
    // Rounding can push the quotient just past 1, where acos would return NaN, hence the clamp.
    if (len >= 1e-15) angle = std::acos(std::clamp(double(y) / len, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
    double a = x >= 0 ? angle : -angle;
    if (a >= 0 && a < 90) return eTowardDir::RightUp;
    if (a >= 90 && a < 180) return eTowardDir::RightDown;
    if (a >= -90 && a < 0) return eTowardDir::LeftUp;
    return eTowardDir::LeftDown;
}

}  // namespace Tolmek_HotFix
