#pragma once
// The start-up shell's packed screens: registers their templates ("UI/AlertUI", ...) and has the
// shell build its screen manager and loading screen under "LoadingRoot" on the first frame.
namespace engine {
class GameObject;
}

namespace Tolmek_Main {

// Registers the templates and the root builder; safe to call more than once.
void InstallShellScreens();
// What the root builder does: the manager with its layers, and the loading screen shown at once.
void BuildShellScreens(engine::GameObject& loadingRoot);

}  // namespace Tolmek_Main
