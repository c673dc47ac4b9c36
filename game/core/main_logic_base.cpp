/*
 * Subscribes listeners once per life cycle: Init sets its flag before calling AddListners, so a
 * nested Init returns at once, and the base RemoveListners clears it.
 */
#include "game/core/main_logic_base.h"

namespace Tolmek_HotFix {

MainLogicBase::MainLogicBase() = default;

MainLogicBase::~MainLogicBase() { LeaveTickLists(); }

void MainLogicBase::Init() {
    if (hasRegisterListners) return;
    hasRegisterListners = true;
    AddListners();
}

void MainLogicBase::RemoveListners() { hasRegisterListners = false; }

void MainLogicBase::OnTeardown() {
    Loader().Clear();
    RemoveListners();
    LeaveTickLists();
}

void MainLogicBase::Clear() { OnTeardown(); }

}  // namespace Tolmek_HotFix
