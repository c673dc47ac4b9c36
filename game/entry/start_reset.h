#pragma once
// Everything class-wide that one start of the game leaves behind, cleared so that another start can
// run in the same process (tests and the start-up benchmark).
namespace Tolmek_HotFix {

void ResetStartForTests();

}  // namespace Tolmek_HotFix
