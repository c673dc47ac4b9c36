#pragma once
// End-to-end runs of the built programs: the local function server on a free loopback port, and the
// game executable playing an input script against it with its own user-data folder. Each test gets a
// sandbox folder (kept when the test fails, so its logs and screenshots can be read).
//
//   kitchen_test::Sandbox box;
//   kitchen_test::Server& server = box.StartServer();
//   kitchen_test::GameRun run = box.Player("new").Play(server, "wait 1\ntap 360 590\n...", 5);
//   EXPECT_TRUE(run.Logged("UnloadLoadingUI"));
//   EXPECT_EQ(server.Count("Certificate -> 200"), 1);
//
// Waiting here is for other processes (a server starting, a game ending, a window appearing); it is
// always bounded and ends the test with a message naming what did not come.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A new device's real-name form as a player fills it in (name, ID number, confirm), in script lines:
// a literal, so scripts join it to their own lines at compile time ("wait 0.5\n" KITCHEN_REAL_NAME_FORM).
#define KITCHEN_REAL_NAME_FORM "tap 360 590\ntype 张三\ntap 360 690\ntype 11010519491231002X\ntap 360 830\n"

namespace kitchen_test {

// The built programs and the content folder.
std::string KitchenExe();
std::string ServerExe();
std::string GalleryExe();  // empty in a build without the window backend
std::string ScreensExe();
std::string ContentDir();

std::string ReadFile(const std::string& path);
bool WriteFile(const std::string& path, const std::string& text);
int CountOf(const std::string& text, const std::string& part);
// Polls `done` every few milliseconds for at most `seconds` of wall time.
bool WaitUntil(const std::function<bool()>& done, double seconds);
// Whether an executable of that name is on PATH.
bool OnPath(const std::string& program);

// A started program whose standard output and error go to files.
class Child {
public:
    // Starts `argv` with `env` added to the environment; null with `error` set when it cannot start.
    static std::unique_ptr<Child> Start(const std::vector<std::string>& argv, const std::string& outFile,
                                        const std::string& errFile, const std::map<std::string, std::string>& env,
                                        std::string& error);
    ~Child();  // a child still running is killed
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The exit status (128 + signal when killed by one), or nothing when it still runs after `seconds`.
    std::optional<int> Wait(double seconds);
    bool Running();
    void Signal(int sig);
    // Asks it to stop (SIGTERM), then kills it when it has not ended after `seconds`.
    int Stop(double seconds = 5);
    pid_t pid() const { return pid_; }
    std::string Out() const { return ReadFile(outFile_); }
    std::string Err() const { return ReadFile(errFile_); }

private:
    Child() = default;
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string outFile_, errFile_;
};

// kitchen-server on 127.0.0.1 with a free port and its store in its own folder.
class Server {
public:
    // `extra` flags are added to its command line ("--fixed-time", "1780279200000").
    explicit Server(const std::string& folder, const std::vector<std::string>& extra = {});
    ~Server();
    bool ok() const { return child_ != nullptr && port_ > 0; }
    const std::string& error() const { return error_; }
    int port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // What it has logged: one line per request, "PUT /Pimsel_Ondral Certificate -> 200".
    std::string Log() const { return child_ ? child_->Err() : std::string(); }
    int Count(const std::string& part) const { return CountOf(Log(), part); }

private:
    std::unique_ptr<Child> child_;
    int port_ = 0;
    std::string error_;
};

// What a finished game run left: its exit status, its output and log, and where its files are.
struct GameRun {
    std::optional<int> exitCode;  // nothing: it had to be killed after the wall-time limit
    std::string out;              // standard output (the executable's own lines)
    std::string log;              // standard error: the engine's log
    std::string folder;           // where the script, logs and screenshots of this run are
    bool Logged(const std::string& part) const { return CountLogged(part) > 0; }
    int CountLogged(const std::string& part) const { return CountOf(log, part); }
    // For a failed expectation: the exit code and the log's last lines.
    std::string Describe() const;
};

// Runs a program to its end in `folder` (created; its output, log and relative files go there),
// killing it after `wallSeconds`.
GameRun RunProgram(const std::vector<std::string>& argv, const std::string& folder, double wallSeconds = 120);

// One player's device: a user-data folder kept across runs.
class Device {
public:
    Device(std::string folder);
    const std::string& userData() const { return userData_; }
    const std::string& folder() const { return folder_; }

    // Runs the game headless against `server` for `seconds` of game clock, playing `script` (none
    // when empty). `extra` flags are added; `wallSeconds` bounds the real time the run may take.
    GameRun Play(const Server& server, const std::string& script, double seconds, std::vector<std::string> extra = {},
                 double wallSeconds = 120);
    // Starts the game in a window on `display` (":12"), for tests that send real window events.
    std::unique_ptr<Child> StartWindowed(const Server& server, const std::string& display, double seconds,
                                         std::vector<std::string> extra, std::string& error);

    // Debug builds start a new player past the beginner line (--skip-guide), as the scripted runs
    // expect; a guided device plays the line.
    Device& Guided(bool on = true) {
        guided_ = on;
        return *this;
    }

    // Reads the device store after a run: whether the plain preference exists, and an int one.
    bool HasPreference(const std::string& key) const;
    int IntPreference(const std::string& key) const;
    std::string StringPreference(const std::string& key) const;
    // Writes or removes a plain preference before a run.
    bool SetPreference(const std::string& key, int value);
    bool SetPreference(const std::string& key, const std::string& value);
    bool DeletePreference(const std::string& key);
    // The device-wide agreement to the legal texts; a new device has it (see the constructor).
    static constexpr const char* kConsentKey = "modules.privacy";

private:
    std::string folder_, userData_;
    int runs_ = 0;
    bool guided_ = false;
    void AddSkipGuide(std::vector<std::string>& argv) const;
};

// A point of the 720x1280 canvas (y from the top), the real-name form's places on it, and colour
// tests of a captured pixel (RGB) for what the window shows.
struct CanvasPoint {
    float x, y;
};
inline constexpr CanvasPoint kFormName{360, 590}, kFormId{360, 690}, kFormSubmit{360, 830};
inline bool IsWhite(const int* c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; }
inline bool IsGreen(const int* c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; }

// A virtual X server (Xvfb) on the first free display from :12 to :19, and the game's window on it
// driven with real X events through xdotool: pointer moves, clicks and typed keys, in canvas points.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& folder);
    ~VirtualDisplay();
    bool ok() const { return child_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::string& name() const { return name_; }  // ":12"

    // Runs xdotool on this display; its standard output, or nothing (and `error()`) when it failed.
    std::optional<std::string> Xdo(const std::vector<std::string>& args, double seconds = 20);
    // Finds the visible window of that exact title (waiting at most `seconds`) and its size.
    bool FindWindow(const std::string& title, double seconds);
    // Clicks the canvas point (720x1280, y from the top) in the window found last.
    bool Tap(float x, float y);
    // Presses the left button at one canvas point, moves through `steps` points to the other and lets go.
    bool Drag(float x1, float y1, float x2, float y2, int steps = 6);
    // What the display shows now (xwd), as rows of RGB, top first; false (and `error()`) on failure.
    struct Shot {
        int width = 0, height = 0;
        std::vector<uint8_t> rgb;
        bool ok() const { return width > 0; }
    };
    Shot Capture();
    // The colour at a canvas point of the window found last, from a capture.
    bool ColourAt(const Shot& shot, float x, float y, int rgb[3]) const;
    // Waits (at most `seconds`) until `ready` holds for what the display shows.
    bool WaitForScreen(const std::function<bool(const Shot&)>& ready, double seconds);
    // Writes a capture as a PNG (for a failed test's folder).
    bool SaveCapture(const std::string& path);
    // Types UTF-8 text, a key every `delayMs`, into what has the keyboard (the window under the
    // pointer). Characters that are not on the keyboard (Chinese) are mapped to a spare key for the
    // moment of their press: give them time, or a busy game reads the key after the mapping is gone.
    bool Type(const std::string& text, int delayMs = 100);
    bool Key(const std::string& keysym);

private:
    std::unique_ptr<Child> child_;
    bool WindowPoint(float x, float y, int& wx, int& wy) const;
    std::string folder_, name_, error_, window_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0, calls_ = 0;
};

// A temporary folder for one test: removed afterwards unless the test failed.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    const std::string& path() const { return path_; }
    // The server, started on first use (a failed start fails the calling test with the reason).
    Server& StartServer(const std::vector<std::string>& extra = {});
    // The device of that name, made on first use.
    Device& Player(const std::string& name);

private:
    std::string path_;
    std::unique_ptr<Server> server_;
    std::map<std::string, std::unique_ptr<Device>> devices_;
};

}  // namespace kitchen_test
