/*
 * Starts other programs for the tests, feeds them input and reads back what they leave. Child
 * wraps one spawned process, and Server, RunProgram, Device and VirtualDisplay are built on it;
 * output goes to files, not pipes, so it can be read while the process still runs and no full pipe
 * can block it. Sandbox hands out one Server and named Devices, and the Server is passed to
 * Device::Play or StartWindowed. VirtualDisplay::FindWindow has to succeed before canvas points
 * are tapped or looked up in a capture, because both use the window id, position and size it
 * stored.
 */
#include "game_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/services/preferences.h"
#if KITCHEN_HAS_SDL
#include "engine/backends/sdl/screenshot.h"
#endif

// POSIX leaves it to the program to declare this variable. It stays outside the namespace so that
// it names the C library's own symbol.
extern char** environ;

namespace kitchen_test {

namespace fs = std::filesystem;

std::string KitchenExe() { return KITCHEN_EXE; }
std::string ServerExe() { return KITCHEN_SERVER_EXE; }
#if KITCHEN_HAS_SDL
std::string GalleryExe() { return KITCHEN_GALLERY_EXE; }
std::string ScreensExe() { return KITCHEN_SCREENS_EXE; }
#else
std::string GalleryExe() { return {}; }
std::string ScreensExe() { return {}; }
#endif
std::string ContentDir() { return std::string(KITCHEN_SOURCE_DIR) + "/content"; }

// A file that does not exist reads as an empty string, not as an error. The polls for the port
// file and the X lock file rely on that, as both appear some time after their process starts.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // The stream buffers, so a full disk may show up no earlier than the flush; flushing here gets
    // that failure into the result instead of losing it in the destructor.
    return static_cast<bool>(out.flush());
}

int CountOf(const std::string& text, const std::string& part) {
    // An empty part is found at every position and would not move the search forward, so the loop
    // below would not end.
    if (part.empty()) return 0;
    int n = 0;
    // The search goes on behind the whole match, so matches do not overlap: "aa" is counted twice
    // in "aaaa", not three times.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

bool WaitUntil(const std::function<bool()>& done, double seconds) {
    // The steady clock keeps the limit right when the system time is changed during a wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        // One last check after the deadline, so a condition that came true during the final sleep
        // still counts. It also means `done` runs at least once, even with a limit of 0, which
        // Child::Running() uses as a plain poll.
        if (std::chrono::steady_clock::now() >= end) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    // Empty entries, which a shell takes as the current folder, are passed over here.
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// ---- Child ----

std::unique_ptr<Child> Child::Start(const std::vector<std::string>& argv, const std::string& outFile,
                                    const std::string& errFile, const std::map<std::string, std::string>& env,
                                    std::string& error) {
    if (argv.empty()) {
        error = "nothing to start";
        return nullptr;
    }
    // Inherited variables named in `env` are left out of the copy, so a name does not appear twice
    // with two values. That is also how an empty value removes one: it is dropped here and not
    // added again below.
    std::vector<std::string> envStore;
    for (char** e = environ; e && *e; ++e) {
        std::string kv = *e;
        std::string key = kv.substr(0, kv.find('='));
        if (!env.count(key)) envStore.push_back(kv);
    }
    for (auto& [k, v] : env)
        if (!v.empty()) envStore.push_back(k + "=" + v);  // an empty value removes the variable
    // The pointers are taken once envStore is complete: a later push_back could move the strings
    // and leave them dangling. Both stores have to outlive the posix_spawn call, and both pointer
    // lists end with a null as exec requires.
    std::vector<char*> envp, args;
    for (auto& kv : envStore) envp.push_back(kv.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore = argv;
    for (auto& a : argStore) args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is /dev/null, so a program that reads it gets end of file at once instead of
    // waiting on the terminal of the test run.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Relative paths of the run (screenshots of a script) land next to its logs.
    std::string cwd = fs::path(outFile).parent_path().string();
    // File actions run in the order they were added. The output files are opened before the change
    // of folder, so relative names for them still refer to the folder of the test process.
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    pid_t pid = -1;
    // posix_spawn takes a path and does not search PATH, which is why tools known by name are
    // started through /usr/bin/env. It returns the error number instead of setting errno, hence
    // strerror(rc) below.
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return nullptr;
    }
    std::unique_ptr<Child> c(new Child());
    c->pid_ = pid;
    c->outFile_ = outFile;
    c->errFile_ = errFile;
    return c;
}

Child::~Child() {
    // A killed child is also waited for, so it does not stay behind as a zombie while the tests go
    // on.
    if (Running()) {
        Signal(SIGKILL);
        Wait(10);
    }
}

std::optional<int> Child::Wait(double seconds) {
    // A process can be reaped once; after that waitpid fails and the system may give the id to
    // another process. The first result is therefore kept and returned from then on.
    if (status_) return status_;
    WaitUntil(
        [&] {
            int st = 0;
            pid_t r = waitpid(pid_, &st, WNOHANG);
            // An exit with 3 gives 3, a death by SIGKILL (9) gives 128 + 9 = 137. With WNOHANG a
            // result of 0 means still running, and status_ stays empty for the next poll.
            if (r == pid_) status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            else if (r < 0 && errno != EINTR) status_ = -1;
            return status_.has_value();
        },
        seconds);
    return status_;
}

// Also reaps: a child that has just ended gets its status stored by this call, and a later Wait()
// returns it without asking the system.
bool Child::Running() { return pid_ > 0 && !Wait(0); }

void Child::Signal(int sig) {
    // The check keeps the signal from going to a process id that was reaped and may belong to
    // another process by now.
    if (Running()) kill(pid_, sig);
}

int Child::Stop(double seconds) {
    Signal(SIGTERM);
    if (auto st = Wait(seconds)) return *st;
    Signal(SIGKILL);
    // SIGKILL cannot be caught, so this wait is short in practice; -1 stands for a status that
    // still did not come within 10 s.
    return Wait(10).value_or(-1);
}

// ---- Server ----

Server::Server(const std::string& folder, const std::vector<std::string>& extra) {
    fs::create_directories(folder);
    std::string portFile = folder + "/port";
    // With port 0 the system picks a free port, so test runs side by side do not collide. The port
    // file is how the number gets back here.
    std::vector<std::string> argv{ServerExe(), "--data", folder + "/data", "--port", "0", "--port-file", portFile,
                                  "--products", ContentDir() + "/Configs"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    child_ = Child::Start(argv, folder + "/server.out", folder + "/server.log", {}, error_);
    if (!child_) return;
    bool up = WaitUntil(
        [&] {
            // The closing newline marks the number as complete; without that check a half-written
            // "80" of "8080" could be taken for the port. A server that has ended stops the wait
            // early.
            std::string text = ReadFile(portFile);
            return (!text.empty() && text.back() == '\n') || !child_->Running();
        },
        30);
    std::string text = ReadFile(portFile);
    // When the server ended without writing a port, `up` is true but the text is empty, so port_
    // stays 0 and the branch below reports the failure.
    if (up && !text.empty()) port_ = std::atoi(text.c_str());
    if (port_ <= 0) {
        // The message has to be built before the reset, because Log() reads through child_. The
        // reset then kills a server that is still running.
        error_ = "kitchen-server did not start (" + std::string(up ? "it ended" : "no port after 30 s") + "): " + Log();
        child_.reset();
    }
}

Server::~Server() {
    // Stop() sends SIGTERM first and gives the server 5 s to end by itself before it is killed.
    if (child_) child_->Stop();
}

// ---- runs ----

std::string GameRun::Describe() const {
    std::string tail = log;
    size_t keep = 4000;
    // Counts bytes, not lines: of a log of 10000 bytes the last 4000 are shown, so the first line
    // shown may be cut.
    if (tail.size() > keep) tail = "..." + tail.substr(tail.size() - keep);
    return "exit " + (exitCode ? std::to_string(*exitCode) : std::string("none (killed after the time limit)")) +
           ", files in " + folder + "\n--- output:\n" + out + "--- log (end):\n" + tail;
}

GameRun RunProgram(const std::vector<std::string>& argv, const std::string& folder, double wallSeconds) {
    GameRun run;
    run.folder = folder;
    fs::create_directories(folder);
    std::string error;
    auto child = Child::Start(argv, folder + "/out.txt", folder + "/log.txt", {}, error);
    if (!child) {
        run.log = error;
        return run;
    }
    // exitCode is filled from this first wait alone. After a timeout the status of the kill is
    // dropped on purpose below, since an empty exitCode is what Describe() reports as the time
    // limit.
    run.exitCode = child->Wait(wallSeconds);
    if (!run.exitCode) child->Signal(SIGKILL);
    // Returns at once when the program has ended already; after a kill it waits for the end, so
    // the files read next are no longer being written.
    child->Wait(10);
    run.out = child->Out();
    run.log = child->Err();
    return run;
}

// userData_ is built from folder_, not from the parameter, which has been moved from by then. This
// needs folder_ to stay declared before userData_ in the class.
Device::Device(std::string folder) : folder_(std::move(folder)), userData_(folder_ + "/userdata") {
    fs::create_directories(userData_);
    // The player of a test has agreed to the legal texts on this device already; the consent tests
    // take the agreement back first.
    SetPreference(kConsentKey, 1);
}

bool Device::SetPreference(const std::string& key, int value) {
    // Each preference call opens its own store and closes it on return, so nothing is held open
    // between calls while a game run uses the same folder.
    engine::PreferenceStore store(userData_);
    return store.isOpen() && store.SetInt(key, value) && store.Save();
}

bool Device::SetPreference(const std::string& key, const std::string& value) {
    engine::PreferenceStore store(userData_);
    return store.isOpen() && store.SetString(key, value) && store.Save();
}

std::string Device::StringPreference(const std::string& key) const {
    engine::PreferenceStore store(userData_);
    // An empty result can also mean that the store did not open; HasPreference tells a missing key
    // from one stored as empty or, for integers, as 0.
    return store.isOpen() ? store.GetString(key) : std::string();
}

bool Device::DeletePreference(const std::string& key) {
    engine::PreferenceStore store(userData_);
    return store.isOpen() && store.DeleteKey(key) && store.Save();
}

int Device::IntPreference(const std::string& key) const {
    engine::PreferenceStore store(userData_);
    return store.isOpen() ? store.GetInt(key, 0) : 0;
}

void Device::AddSkipGuide(std::vector<std::string>& argv) const {
#if KITCHEN_DEBUG_PANELS
    if (!guided_) argv.push_back("--skip-guide");
#else
    (void)argv;
#endif
}

GameRun Device::Play(const Server& server, const std::string& script, double seconds, std::vector<std::string> extra,
                     double wallSeconds) {
    // The counter is shared with StartWindowed, so runs of one device get run1, run2 and so on and
    // keep their own logs, while the user data stays common to them.
    std::string folder = folder_ + "/run" + std::to_string(++runs_);
    fs::create_directories(folder);
    std::ostringstream secs;
    // A stream writes 5 as "5" and 0.5 as "0.5", where std::to_string would give "5.000000".
    secs << seconds;
    std::vector<std::string> argv{KitchenExe(), "--headless", "--seconds", secs.str(), "--userdata", userData_,
                                  "--content", ContentDir(), "--server", server.Url(), "--seed", "7"};
    if (!script.empty()) {
        WriteFile(folder + "/play.txt", script);
        argv.push_back("--input");
        argv.push_back(folder + "/play.txt");
    }
    AddSkipGuide(argv);
    argv.insert(argv.end(), extra.begin(), extra.end());
    return RunProgram(argv, folder, wallSeconds);
}

std::unique_ptr<Child> Device::StartWindowed(const Server& server, const std::string& display, double seconds,
                                             std::vector<std::string> extra, std::string& error) {
    // Unlike Play, this returns while the game is running. The caller owns the Child, and letting
    // go of it kills the game.
    std::string folder = folder_ + "/run" + std::to_string(++runs_);
    fs::create_directories(folder);
    std::ostringstream secs;
    secs << seconds;
    std::vector<std::string> argv{KitchenExe(), "--window", "--seconds", secs.str(), "--userdata", userData_,
                                  "--content", ContentDir(), "--server", server.Url()};
    AddSkipGuide(argv);
    argv.insert(argv.end(), extra.begin(), extra.end());
    // No sound device under a bare X server; the game then plays silently. The window's system
    // libraries (D-Bus, the X and GL drivers it loads) keep memory to the end of the process, which a
    // sanitizer build would report as leaks of the game; the headless runs keep the leak check.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Start() replaces an inherited variable of the same name, so the caller's options are joined
    // in by hand. The new one comes last because a later option wins: "verbosity=1" becomes
    // "verbosity=1:detect_leaks=0".
    std::string asanOptions = std::string(asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    return Child::Start(argv, folder + "/out.txt", folder + "/log.txt",
                        {{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"},
                         {"ASAN_OPTIONS", asanOptions}},
                        error);
}

bool Device::HasPreference(const std::string& key) const {
    engine::PreferenceStore store(userData_);
    return store.isOpen() && store.HasKey(key);
}

// ---- VirtualDisplay ----

VirtualDisplay::VirtualDisplay(const std::string& folder) : folder_(folder) {
    fs::create_directories(folder_);
    if (!OnPath("Xvfb") || !OnPath("xdotool")) {
        error_ = "Xvfb and xdotool are needed (bash scripts/install-deps.sh installs them)";
        return;
    }
    for (int n = 12; n <= 19 && !child_; ++n) {
        std::string d = std::to_string(n);
        // A lock or socket from another X server, running or left over, rules the number out
        // without the cost of a start.
        if (fs::exists("/tmp/.X" + d + "-lock") || fs::exists("/tmp/.X11-unix/X" + d)) continue;
        std::string why;
        // `env` replaces itself with Xvfb and keeps its process id, so pid() can be compared with
        // the id in the lock file. The screen has the size of the canvas, so a window that fills
        // it shows the canvas at scale 1.
        auto x = Child::Start({"/usr/bin/env", "Xvfb", ":" + d, "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
                              folder_ + "/xvfb.out", folder_ + "/xvfb.log", {}, why);
        if (!x) {
            error_ = why;
            return;
        }
        // It owns the display once its lock holds its process id and its socket exists; a display
        // another test took at the same moment makes it end, and the next one is tried.
        auto owns = [&] {
            // atoi skips the spaces that pad the id in the lock file and gives 0 for a missing
            // file, which cannot equal the id of a started child.
            return std::atoi(ReadFile("/tmp/.X" + d + "-lock").c_str()) == x->pid() && fs::exists("/tmp/.X11-unix/X" + d);
        };
        bool up = WaitUntil([&] { return owns() || !x->Running(); }, 15);
        // The wait also ends when Xvfb exits, so both conditions are checked again. If they do not
        // hold, `x` goes out of scope at the end of this round, which kills a server that is still
        // running before the next number is tried.
        if (up && x->Running() && owns()) {
            child_ = std::move(x);
            name_ = ":" + d;
        } else {
            error_ = "Xvfb :" + d + " did not start: " + ReadFile(folder_ + "/xvfb.log");
        }
    }
    if (!child_ && error_.empty()) error_ = "no free X display from :12 to :19";
}

VirtualDisplay::~VirtualDisplay() {
    if (child_) child_->Stop();
}

std::optional<std::string> VirtualDisplay::Xdo(const std::vector<std::string>& args, double seconds) {
    if (!child_) return std::nullopt;
    std::vector<std::string> argv{"/usr/bin/env", "xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    // Numbered files keep the output of each call, so the steps of a failed test can be followed
    // in its folder.
    std::string base = folder_ + "/xdotool" + std::to_string(++calls_);
    std::string why;
    auto c = Child::Start(argv, base + ".out", base + ".log", {{"DISPLAY", name_}}, why);
    if (!c) {
        error_ = why;
        return std::nullopt;
    }
    auto st = c->Wait(seconds);
    // Covers both a timeout and a failed command. An xdotool that is still running is killed when
    // `c` goes out of scope on return.
    if (!st || *st != 0) {
        error_ = "xdotool " + (args.empty() ? std::string() : args[0]) + " " +
                 (st ? "failed with " + std::to_string(*st) : std::string("did not end")) + ": " + c->Err();
        return std::nullopt;
    }
    return c->Out();
}

bool VirtualDisplay::FindWindow(const std::string& title, double seconds) {
    // The first window of a program can be replaced while it starts (a renderer that needs another
    // kind of window), so a window that is gone before its size is read is looked for again.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        double left = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        // xdotool takes the name as a regular expression. The anchors keep "Kitchen" from matching
        // "Kitchen Gallery", but special characters in a title keep their meaning, so a dot
        // matches any character. --sync blocks until a window shows up, so the remaining time is
        // passed as the limit.
        auto id = Xdo({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, left);
        if (!id || id->empty()) return false;
        // The search prints one id per line; the first is used.
        window_ = id->substr(0, id->find('\n'));
        auto geo = Xdo({"getwindowgeometry", "--shell", window_});
        if (!geo) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        // With --shell the geometry comes as lines such as "WIDTH=720", which are split at the
        // equals sign. A missing key reads as 0, so missing sizes fail the check below.
        std::map<std::string, int> values;
        std::stringstream lines(*geo);
        for (std::string line; std::getline(lines, line);)
            if (size_t eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
        auto value = [&](const std::string& key) { return values.count(key) ? values[key] : 0; };
        x_ = value("X");
        y_ = value("Y");
        width_ = value("WIDTH");
        height_ = value("HEIGHT");
        if (width_ > 0 && height_ > 0) return true;
        error_ = "the window has no size: " + *geo;
    }
}

bool VirtualDisplay::WindowPoint(float x, float y, int& wx, int& wy) const {
    if (window_.empty()) return false;
    // The portrait screen is scaled to fit the window and centred in it.
    float scale = std::min(width_ / 720.0f, height_ / 1280.0f);
    // Example for a 360x800 window: the scale is min(0.5, 0.625) = 0.5, the canvas takes 360x640
    // and leaves 80 pixels above and below. Canvas point (360, 590) becomes (180, 80 + 295) =
    // (180, 375). Adding 0.5 before the cast rounds to the nearest pixel. The result is relative
    // to the window, not to the screen.
    wx = static_cast<int>((width_ - 720 * scale) / 2 + x * scale + 0.5f);
    wy = static_cast<int>((height_ - 1280 * scale) / 2 + y * scale + 0.5f);
    return true;
}

bool VirtualDisplay::Drag(float x1, float y1, float x2, float y2, int steps) {
    int wx = 0, wy = 0;
    if (!WindowPoint(x1, y1, wx, wy)) {
        error_ = "no window was found";
        return false;
    }
    if (!Xdo({"mousemove", "--window", window_, std::to_string(wx), std::to_string(wy), "mousedown", "1"})) return false;
    for (int i = 1; i <= steps; ++i) {
        // t runs from 1/steps to exactly 1, so the last move lands on the end point: from x 100 to
        // 700 in 6 steps the pointer visits 200, 300 and on to 700. The sleeps spread the moves
        // over real time instead of sending them in one burst.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        WindowPoint(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, wx, wy);
        if (!Xdo({"sleep", "0.05", "mousemove", "--window", window_, std::to_string(wx), std::to_string(wy)})) return false;
    }
    return Xdo({"sleep", "0.1", "mouseup", "1"}).has_value();
}

bool VirtualDisplay::Tap(float x, float y) {
    int wx = 0, wy = 0;
    if (!WindowPoint(x, y, wx, wy)) {
        error_ = "no window was found";
        return false;
    }
    return Xdo({"mousemove", "--window", window_, std::to_string(wx), std::to_string(wy), "click", "1"}).has_value();
}

VirtualDisplay::Shot VirtualDisplay::Capture() {
    Shot shot;
    std::string file = folder_ + "/capture.xwd", why;
    // Captures the whole screen and not just the window, so ColourAt has to add the window's
    // position.
    auto c = Child::Start({"/usr/bin/env", "xwd", "-root", "-silent", "-display", name_, "-out", file},
                          folder_ + "/xwd.out", folder_ + "/xwd.log", {}, why);
    auto st = c ? c->Wait(20) : std::nullopt;
    if (!st || *st != 0) {
        error_ = "xwd could not capture the display: " + (c ? c->Err() : why);
        return shot;
    }
    // XWD: a header of 25 big-endian 32-bit fields, the window name, the colour map, then the rows.
    std::string d = ReadFile(file);
    auto field = [&](int i) {
        const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + i * 4;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    // The 25 fields take 25 * 4 = 100 bytes, so `field` may be called after this check but not
    // before. Until width is set further down, the returned shot counts as failed.
    if (d.size() < 100) {
        error_ = "xwd wrote no image";
        return shot;
    }
    uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7), bpp = field(11),
             stride = field(12), redMask = field(14), greenMask = field(15), blueMask = field(16), colours = field(19);
    // headerSize covers the window name as well, and a colour map entry takes 12 bytes: 256
    // colours put the rows 3072 bytes behind the header.
    size_t bytes = bpp / 8, start = headerSize + size_t(colours) * 12;
    // The rows are measured by the stride and not by width * bytes, since a row can be padded at
    // its end. A truncated file is turned away here, before the loops read from it.
    if ((bytes != 3 && bytes != 4) || width == 0 || d.size() < start + size_t(stride) * height) {
        error_ = "xwd wrote an image this helper does not read (" + std::to_string(bpp) + " bits a pixel)";
        return shot;
    }
    // The position of the mask's lowest set bit: 0xFF0000 gives 16. The test for 0 ends the loop
    // for an empty mask.
    auto shift = [](uint32_t mask) {
        int n = 0;
        while (mask && !(mask & 1)) mask >>= 1, ++n;
        return n;
    };
    shot.width = static_cast<int>(width);
    shot.height = static_cast<int>(height);
    shot.rgb.resize(size_t(width) * height * 3);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + start + size_t(y) * stride + x * bytes;
            // Puts the pixel together in the byte order of the file, 0 being lowest byte first.
            // The bytes 00 80 FF 00 then give 0x00FF8000, and masks of FF0000, FF00 and FF split
            // that into red 255, green 128 and blue 0.
            uint32_t v = 0;
            for (size_t k = 0; k < bytes; ++k)
                v |= uint32_t(p[k]) << (8 * (byteOrder == 0 ? k : bytes - 1 - k));
            uint8_t* o = &shot.rgb[(size_t(y) * width + x) * 3];
            o[0] = uint8_t((v & redMask) >> shift(redMask));
            o[1] = uint8_t((v & greenMask) >> shift(greenMask));
            o[2] = uint8_t((v & blueMask) >> shift(blueMask));
        }
    return shot;
}

bool VirtualDisplay::ColourAt(const Shot& shot, float x, float y, int rgb[3]) const {
    int wx = 0, wy = 0;
    if (!shot.ok() || !WindowPoint(x, y, wx, wy)) return false;
    // WindowPoint is relative to the window and the capture shows the screen, so the position
    // stored by FindWindow is added. A window moved or resized since then needs another
    // FindWindow.
    int sx = x_ + wx, sy = y_ + wy;
    // Part of a window can lie off the screen; such a point has no pixel, and `rgb` is left as it
    // was.
    if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) return false;
    const uint8_t* p = &shot.rgb[(size_t(sy) * shot.width + sx) * 3];
    for (int k = 0; k < 3; ++k) rgb[k] = p[k];
    return true;
}

bool VirtualDisplay::SaveCapture(const std::string& path) {
#if KITCHEN_HAS_SDL
    Shot shot = Capture();
    if (!shot.ok()) return false;
    engine::sdl::Image img;
    img.width = shot.width;
    img.height = shot.height;
    img.rgba.resize(size_t(shot.width) * shot.height * 4);
    for (size_t i = 0, n = size_t(shot.width) * shot.height; i < n; ++i) {
        for (int k = 0; k < 3; ++k) img.rgba[i * 4 + k] = shot.rgb[i * 3 + k];
        // X pixels carry no alpha here, so the picture is made fully opaque.
        img.rgba[i * 4 + 3] = 255;
    }
    return engine::sdl::SavePng(img, path);
#else
    (void)path;
    return false;
#endif
}

bool VirtualDisplay::WaitForScreen(const std::function<bool(const Shot&)>& ready, double seconds) {
    return WaitUntil(
        [&] {
            // Each poll runs xwd anew, and WaitUntil looks at the time between polls, so a slow
            // capture can carry the wait past `seconds`. A failed capture counts as not ready and
            // is tried again.
            Shot shot = Capture();
            return shot.ok() && ready(shot);
        },
        seconds);
}

bool VirtualDisplay::Type(const std::string& text, int delayMs) {
    // Xdo's default limit of 20 s applies to the whole text: at 100 ms a key that is about 200
    // characters.
    return Xdo({"type", "--delay", std::to_string(delayMs), text}).has_value();
}

bool VirtualDisplay::Key(const std::string& keysym) { return Xdo({"key", keysym}).has_value(); }

// ---- Sandbox ----

Sandbox::Sandbox() {
    std::string tmpl = (fs::temp_directory_path() / "kitchen-e2e-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so it needs the writable buffer of tmpl. On
    // failure path_ stays empty, which the destructor checks before it removes anything.
    if (char* made = mkdtemp(tmpl.data())) path_ = made;
    else ADD_FAILURE() << "cannot make a temporary folder: " << std::strerror(errno);
}

Sandbox::~Sandbox() {
    // The server writes into this folder, so it is stopped before the folder is removed; as a
    // member it would otherwise outlive this body. A VirtualDisplay or windowed Child that uses
    // the folder is not owned here and should be declared after the Sandbox, so that it ends
    // first.
    server_.reset();
    devices_.clear();
    if (path_.empty()) return;
    // KITCHEN_E2E_KEEP=1 keeps a passing test's files too, to look at its screenshots and logs.
    const char* keep = std::getenv("KITCHEN_E2E_KEEP");
    if (::testing::Test::HasFailure() || (keep && std::string(keep) == "1")) {
        std::fprintf(stderr, "kitchen e2e: the files of this test are kept in %s\n", path_.c_str());
        return;
    }
    std::error_code ec;
    // The error code overload reports a failure without throwing, which would end the program from
    // inside a destructor.
    fs::remove_all(path_, ec);
}

Server& Sandbox::StartServer(const std::vector<std::string>& extra) {
    // `extra` counts on the first call; later calls return the running server and ignore it. A
    // failed start is reported once and not repeated, and the Server returned then has ok() false.
    if (!server_) {
        server_ = std::make_unique<Server>(path_ + "/server", extra);
        if (!server_->ok()) ADD_FAILURE() << server_->error();
    }
    return *server_;
}

Device& Sandbox::Player(const std::string& name) {
    // The lookup inserts an empty pointer for a new name, which the next line fills. The same name
    // gives the same device with its saved data, and the name is also its folder beside "server",
    // so that one is taken.
    auto& d = devices_[name];
    if (!d) d = std::make_unique<Device>(path_ + "/" + name);
    return *d;
}

}  // namespace kitchen_test
