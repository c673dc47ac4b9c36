#pragma once
// What the executable calls to start the shell: loads the shell settings, registers the project's
// layers, makes the event system that lasts the whole run and builds the start-up scene, whose root
// "LoadingRoot" carries StartUp. The login chain
// then runs in the frame loop and hands over to "Items/GameRoot".
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tolmek_Main {

class StartUp;

struct ShellBootstrapOptions {
    // The function server (scheme://host:port); empty keeps the configured one.
    std::string serverUrl;
    // The settings file; empty means "<content folder>/config/shell_settings.json".
    std::string settingsFile;
};

class ShellBootstrap {
public:
    // Start-up screens add their objects under the root here, before StartUp is created.
    static std::vector<std::function<void(engine::GameObject& root)>>& RootBuilders();

    // Needs a current engine::Runtime. Returns the StartUp component, or null when the settings could
    // not be read (the reason is logged as an error).
    static StartUp* Start(const ShellBootstrapOptions& options);

    // Whether a function-server request of the shell is in flight (the login, or one of
    // NetWorkManager's), or the ad network still has video events to raise. A headless run on the
    // manual clock can hold its clock while this holds, so that transfers take no game time, as they
    // take almost none on a device.
    static bool NetworkBusy();
};

}  // namespace Tolmek_Main
