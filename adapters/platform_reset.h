#pragma once
// Drops the process-wide state of the platform services, their adapters and the engine's platform
// stand-ins (between tests, and when a start-up is rebuilt from nothing).
namespace NorraModules {
void ResetPlatformForTests();
}
