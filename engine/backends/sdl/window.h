#pragma once
// The game window: a portrait 720×1280 logical screen scaled to fit the desktop. Mouse and touch become
// pointers, keys and typed text go to Input, and every frame is drawn after the runtime steps.
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Kitchen";
    int logicalWidth = 720, logicalHeight = 1280;
    float scale = 0;          // window size / logical size; 0 fits 90 % of the desktop height
    double runSeconds = 0;    // stop after this much real time (0: until closed or quit)
    long maxFrames = 0;       // stop after this many frames (0: no limit)
    std::string screenshotPath;  // write a screenshot of the frame below
    long screenshotFrame = -1;   // at this frame (counted from the start of the run) ...
    double screenshotTime = -1;  // ... or after this much run time
    bool quitAfterScreenshot = false;
    std::function<bool()> stopAfterFrame;  // asked after each frame: true ends the run
};

// True when a video display can be opened here.
bool HasDisplay();
// Runs the frame loop in a window until it is closed, the runtime quits or a limit is reached.
// Returns 0, or 1 with an error line when the window cannot be made or the screenshot fails.
int RunWindowed(Runtime& runtime, const WindowOptions& options = {});

}  // namespace engine::sdl
