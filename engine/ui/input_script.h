#pragma once
// Scripted input: a small text script of timed actions, played into the same input queue that the
// window backend feeds. Headless runs and end-to-end tests use it to play as a player would.
//
// One action per line; blank lines and lines starting with "#" are skipped. Times are seconds of the
// game clock counted from the start of the script. Points are canvas points of the 720x1280 portrait
// screen, x from the left edge and y from the top edge, as in a screenshot.
//
//   wait S                        the actions below happen S seconds later
//   at S                          ... or at S seconds after the start (never before the previous action)
//   tap X Y                       press and release at the point
//   press X Y                     pointer down at the point, kept down
//   move X Y                      moves the pointer (drags while it is down)
//   release [X Y]                 pointer up where it is, or at the point
//   hold X Y S                    press, keep still for S seconds, release: a long press
//   drag X1 Y1 X2 Y2 ... [over S] press at the first point, move through the others, release at the
//                                 last, in S seconds (0.3 by default)
//   type TEXT                     the rest of the line as typed text (UTF-8)
//   key NAME                      press and release a key: Return, Backspace, Tab, Escape, Space,
//                                 Delete, Up, Down, Left, Right, Home, End, PageUp, PageDown,
//                                 KeypadEnter, LeftShift, RightShift, LeftControl, RightControl,
//                                 LeftAlt, RightAlt, F1..F12, A..Z, 0..9
//   keydown NAME / keyup NAME     one half of a key press
//   screenshot FILE               writes a PNG of the screen at the end of the frame
//   quit                          ends the run
//
// Every press, release, key change and typed text lands in a frame of its own, in script order, so a
// tap is a press in one frame and a release in the next at any frame rate. Hold and drag take their
// time; the other actions take none. A press, release, key or text that a slow frame rate holds back
// moves the steps after it back by as much, so holds and waits keep their length; an "at" line keeps
// its time from the start.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/input.h"

namespace engine {

class Runtime;

struct InputStep {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text, Screenshot, Quit };
    Kind kind = Kind::Move;
    double at = 0;       // seconds after the start of the script, as written
    bool fromStart = false;  // an "at" line's step: not moved back by steps held back before it
    Vector2 point;       // canvas point, top-left origin (pointer steps)
    KeyCode key = KeyCode::None;
    std::string text;    // typed text, or the screenshot's file
    int line = 0;        // where it came from, for messages
};

struct InputScript {
    static constexpr float kCanvasWidth = 720, kCanvasHeight = 1280;
    static constexpr double kDefaultDragSeconds = 0.3;

    std::vector<InputStep> steps;

    // Reads a whole script. A bad line makes it fail with "line N: reason" in `error`.
    static bool Parse(std::string_view text, InputScript& out, std::string& error);
    // Reads the script file at `path`; an unreadable file fails with the reason.
    static bool Load(const std::string& path, InputScript& out, std::string& error);
    // The key of a script key name ("Return", "A", "7", ...), or None.
    static KeyCode KeyByName(std::string_view name);
    // Goes on with a script that a restart broke off: only the steps from `line` on stay, `seconds` of
    // script time earlier (none before the new start).
    void ResumeAt(int line, double seconds);
};

// Plays a script on a runtime: pointer, key and text steps go into Input's queue when their time has
// come, screenshots and the quit are done at the end of the frame. Steps wait while no frame gathers
// input (no event system), so a script that never gets played shows as unfinished.
class InputScriptPlayer {
public:
    using ScreenshotFn = std::function<bool(const std::string& path)>;

    InputScriptPlayer(InputScript script, ScreenshotFn screenshot = {});
    ~InputScriptPlayer();
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    // Starts playing on `runtime`; the script's times count from now.
    void Start(Runtime& runtime);
    // Quit the runtime once the last step is done (the demo programs end with their script).
    void set_quitWhenDone(bool on) { quitWhenDone_ = on; }

    bool finished() const { return next_ >= script_.steps.size(); }
    // A screenshot step could not be written.
    bool failed() const { return failed_; }
    // The line of the next step to play, 0 once finished.
    int nextLine() const { return finished() ? 0 : script_.steps[next_].line; }
    // How far the script has gone, in its own seconds (steps held back move it later).
    double scriptTime() const { return Now() - lag_; }

private:
    void Feed();        // first thing in each frame's input
    void EndOfFrame();  // screenshots, quit
    double Now() const;
    bool Due(const InputStep& s, double now) const;
    void Played(const InputStep& s, double now);
    Vector2 ToScreen(Vector2 canvasPoint) const;

    InputScript script_;
    ScreenshotFn screenshot_;
    Runtime* runtime_ = nullptr;
    double start_ = 0;
    size_t next_ = 0;
    double lag_ = 0;  // how far held-back steps have moved the rest of the script
    int sourceId_ = 0;
    int hookId_ = 0;
    bool failed_ = false;
    bool quitWhenDone_ = false;
    bool quitSent_ = false;
    Vector2 pointer_;  // the last pointer position, in screen units
};

// For the programs that take a script: their exit code after the run. A run that ended before its
// script did, or a script screenshot that failed, prints a line on standard error (named after
// `program`) and gives 1; otherwise `rc` stands.
int ScriptExitCode(const InputScriptPlayer* player, const std::string& scriptPath, int rc, const char* program);
// A headless demo that plays a script and is given no frame count stops after this many frames.
constexpr long kScriptedFrameLimit = 60L * 600;

}  // namespace engine
