#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

MainMonoBase::MainMonoBase() = default;

// A copy (made by Instantiate) starts with its own loader, tag and ticks.
MainMonoBase::MainMonoBase(const MainMonoBase& o) : engine::Component(o), TaggedTicks<MainMonoBase>() {}

MainMonoBase::~MainMonoBase() { LeaveTickLists(); }

void MainMonoBase::OnCreate() { AddListners(); }

void MainMonoBase::OnTeardown() {
    Destroyed = true;
    Loader().Clear();
    RemoveListners();
    LeaveTickLists();
}

}  // namespace Tolmek_HotFix
