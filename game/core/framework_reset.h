#pragma once
// Class-wide state of the framework outlives a test's runtime; each test starts from here.
namespace Tolmek_HotFix {

// Clears the tick hub, the event bus, every singleton family, the switches and the framework logger's
// one-time narrowing, and puts the engine logger back to its defaults.
void ResetFrameworkForTests();

}  // namespace Tolmek_HotFix
