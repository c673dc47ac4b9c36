#pragma once
// The start window: from the start's adoption of a save to the main screen. While it is open, a
// device write of the player's keys outside a batch does not wait for the disk: what a start writes
// then is made again from the adopted save, which is durable (docs/start_durability.md). Grants and
// whole saves are batches, and a batch commits durably wherever it is.

namespace Tolmek_HotFix {

void SetStartWindow(bool open);
bool StartWindowOpen();

}  // namespace Tolmek_HotFix
