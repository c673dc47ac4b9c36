/*
 * Turns a text script into timed input steps and plays them into Input as if a user were at the
 * device. Parse runs each line through Parser, which checks it against the clock and the held
 * pointer and keys, then pushes steps in time order. After Start, the player works from two
 * callbacks sharing next_ and lag_: Feed queues pointer, key and text steps as a frame's input is
 * gathered, and EndOfFrame handles screenshots and quitting. ScriptExitCode then folds the outcome
 * into the program's return code.
 */
#include "engine/ui/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

constexpr double kMaxSeconds = 24 * 3600;  // a longer time is a typing error, not a test
constexpr double kMoveRate = 30;           // drag moves per second

struct Named {
    std::string_view name;
    KeyCode key;
};
// Names match exactly, case included. Letters, digits and F1 to F12 are not listed, since
// KeyByName works them out.
constexpr Named kKeys[] = {
    {"Return", KeyCode::Return},       {"Enter", KeyCode::Return},         {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},             {"Escape", KeyCode::Escape},        {"Space", KeyCode::Space},
    {"Delete", KeyCode::Delete},       {"Up", KeyCode::UpArrow},           {"Down", KeyCode::DownArrow},
    {"Left", KeyCode::LeftArrow},      {"Right", KeyCode::RightArrow},     {"Home", KeyCode::Home},
    {"End", KeyCode::End},             {"PageUp", KeyCode::PageUp},        {"PageDown", KeyCode::PageDown},
    {"KeypadEnter", KeyCode::KeypadEnter}, {"LeftShift", KeyCode::LeftShift},  {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl}, {"RightControl", KeyCode::RightControl}, {"LeftAlt", KeyCode::LeftAlt},
    {"RightAlt", KeyCode::RightAlt},
};

// The words are views into s, so they are valid only as long as the text behind it.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t b = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > b) out.push_back(s.substr(b, i - b));
    }
    return out;
}

// The whole word must be a number: "1.5x" fails because parsing stops before the x. "inf" and
// "nan" parse but fail the finite check, which keeps them out of the clock and the coordinates.
bool Number(std::string_view w, double& out) {
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out, std::chars_format::general);
    return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow; 4 marks a byte that can't start
        // a character.
        size_t more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 4;
        // Catches a character cut off at the end: a lone 0xC3 wants one more byte, and 0 + 1 >= 1
        // fails it before s[i + k] is read.
        if (more > 3 || i + more >= s.size()) return false;
        for (size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

// Reads a script line by line, keeping the clock and what is held, so a bad script fails at the line
// that makes it bad.
class Parser {
public:
    explicit Parser(InputScript& out) : out_(out) {}

    bool Line(std::string_view raw, int line, std::string& why) {
        // Set before anything else, because Fail and Push both stamp it on what they produce.
        line_ = line;
        while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.remove_suffix(1);
        auto words = Words(raw);
        if (words.empty() || words[0][0] == '#') return true;
        std::string_view verb = words[0];
        std::vector<std::string_view> args(words.begin() + 1, words.end());
        if (verb == "type") {
            // The text is the rest of the line as written, inner and trailing spaces included.
            size_t at = raw.find("type") + 4;
            std::string_view text = raw.substr(at);
            // Removes one separator only, so two spaces after the verb type one space before the
            // text.
            if (!text.empty() && (text[0] == ' ' || text[0] == '\t')) text.remove_prefix(1);
            if (text.empty()) return Fail(why, "type needs the text to type");
            if (!ValidUtf8(text)) return Fail(why, "type: the text is not UTF-8");
            Push(InputStep::Kind::Text).text = std::string(text);
            return true;
        }
        if (verb == "wait" || verb == "at") {
            double s;
            if (args.size() != 1 || !Number(args[0], s)) return Fail(why, std::string(verb) + " needs one number of seconds");
            if (s < 0 || s > kMaxSeconds) return Fail(why, std::string(verb) + " " + std::string(args[0]) + ": seconds must be from 0 to 86400");
            if (verb == "wait") {
                clock_ += s;
            } else {
                // The tolerance absorbs rounding in summed waits: 0.1 + 0.2 comes out slightly
                // above 0.3, and "at 0.3" must still be accepted after them.
                if (s + 1e-9 < clock_)
                    return Fail(why, "at " + std::string(args[0]) + " is before the time the script has reached (" + Seconds(clock_) + " s)");
                clock_ = s;
                // Marks only the next pushed step as tied to the script's start; steps after it
                // are timed with the player's lag.
                fromStart_ = true;
            }
            return true;
        }
        if (verb == "tap" || verb == "press" || verb == "move" || verb == "hold") {
            size_t want = verb == "hold" ? 3 : 2;
            if (args.size() != want)
                return Fail(why, std::string(verb) + (verb == "hold" ? " needs a point and seconds (x y s)" : " needs a point (x y)"));
            Vector2 p;
            if (!Point(args[0], args[1], p, why)) return false;
            if (verb == "move") {
                Push(InputStep::Kind::Move).point = p;
                return true;
            }
            // A move is handled above this check because it is valid with the pointer up or down,
            // while the other three verbs begin with a press.
            if (down_) return Fail(why, std::string(verb) + " while the pointer is already down (release it first)");
            if (verb == "press") {
                down_ = true;
                Push(InputStep::Kind::Press).point = p;
                return true;
            }
            // A tap keeps 0 here, so its press and release carry the same time. The player still
            // puts them in separate frames, since it feeds one button event per frame.
            double hold = 0;
            if (verb == "hold" && (!Number(args[2], hold) || hold <= 0 || hold > kMaxSeconds))
                return Fail(why, "hold " + std::string(args[2]) + ": seconds must be a number above 0");
            Push(InputStep::Kind::Press).point = p;
            // The clock stays advanced afterwards: "hold 10 20 1.5" at 2 s presses at 2, releases
            // at 3.5, and the next line starts from 3.5.
            clock_ += hold;
            Push(InputStep::Kind::Release).point = p;
            return true;
        }
        if (verb == "release") {
            if (!down_) return Fail(why, "release without a press");
            // The step is pushed before its arguments are checked. That leaves no half-made step
            // behind, because Parse discards the whole result when a line fails.
            InputStep& s = Push(InputStep::Kind::Release);
            // Without a point of its own, the release happens at the last point parsed, which may
            // come from a move after the press.
            s.point = last_;
            if (!args.empty()) {
                if (args.size() != 2) return Fail(why, "release takes no point or one point (x y)");
                if (!Point(args[0], args[1], s.point, why)) return false;
            }
            down_ = false;
            return true;
        }
        if (verb == "drag") return Drag(args, why);
        if (verb == "key" || verb == "keydown" || verb == "keyup") {
            if (args.size() != 1) return Fail(why, std::string(verb) + " needs one key name");
            KeyCode k = InputScript::KeyByName(args[0]);
            if (k == KeyCode::None) return Fail(why, "unknown key '" + std::string(args[0]) + "'");
            int code = static_cast<int>(k);
            if (verb == "keyup") {
                // erase returns 0 when the key wasn't held, so one call both checks and clears it.
                if (!held_.erase(code)) return Fail(why, "keyup " + std::string(args[0]) + " without its keydown");
                Push(InputStep::Kind::KeyUp).key = k;
                return true;
            }
            // This covers plain "key" as well, whose KeyUp would otherwise let go of a key that an
            // earlier keydown still holds.
            if (held_.count(code)) return Fail(why, std::string(verb) + " " + std::string(args[0]) + " while the key is already down");
            Push(InputStep::Kind::KeyDown).key = k;
            // Only keydown records the key; "key" pushes its own KeyUp at the same time, and the
            // player delivers that in a later frame.
            if (verb == "keydown") held_.insert(code);
            else Push(InputStep::Kind::KeyUp).key = k;
            return true;
        }
        if (verb == "screenshot") {
            if (args.size() != 1) return Fail(why, "screenshot needs one file name (without spaces)");
            Push(InputStep::Kind::Screenshot).text = std::string(args[0]);
            return true;
        }
        if (verb == "quit") {
            if (!args.empty()) return Fail(why, "quit takes nothing after it");
            Push(InputStep::Kind::Quit);
            return true;
        }
        return Fail(why, "unknown action '" + std::string(verb) + "'");
    }

private:
    // Expands one line into a press, evenly timed moves and a release. "drag 0 0 100 0 over 1"
    // gives 30 moves, one every 1/30 s and about 3.3 units apart, with the last move and the
    // release both at the end time.
    bool Drag(const std::vector<std::string_view>& args, std::string& why) {
        if (down_) return Fail(why, "drag while the pointer is already down (release it first)");
        size_t n = args.size();
        double seconds = InputScript::kDefaultDragSeconds;
        if (n >= 2 && args[n - 2] == "over") {
            if (!Number(args[n - 1], seconds) || seconds <= 0 || seconds > kMaxSeconds)
                return Fail(why, "drag ... over " + std::string(args[n - 1]) + ": seconds must be a number above 0");
            n -= 2;
        }
        if (n < 4 || n % 2 != 0) return Fail(why, "drag needs two points or more (x1 y1 x2 y2 ...), then optionally 'over S'");
        std::vector<Vector2> pts;
        for (size_t i = 0; i < n; i += 2) {
            Vector2 p;
            if (!Point(args[i], args[i + 1], p, why)) return false;
            pts.push_back(p);
        }
        // Moves at an even pace along the path, so the pointer's speed is the same on every segment.
        std::vector<float> along{0};
        // along[i] is the path length from the first point to point i, which turns a travelled
        // distance into a segment and a position on it.
        for (size_t i = 1; i < pts.size(); ++i) along.push_back(along.back() + Vector2::Distance(pts[i], pts[i - 1]));
        const double start = clock_;
        Push(InputStep::Kind::Press).point = pts.front();
        // At least as many moves as segments, however short the time: 0.01 s over four points
        // gives 3 moves rather than 1.
        int moves = std::max(static_cast<int>(pts.size()) - 1, static_cast<int>(std::ceil(seconds * kMoveRate)));
        size_t seg = 1;
        for (int k = 1; k <= moves; ++k) {
            double f = static_cast<double>(k) / moves;
            // Distance travelled by move k. For 0 0, 100 0, 100 300, along is {0, 100, 400}; at
            // half time d is 200, so seg becomes 2, t is (200 - 100) / 300, and the point is (100,
            // 100). As d never decreases, seg only moves forward.
            float d = static_cast<float>(f * along.back());
            while (seg + 1 < pts.size() && along[seg] < d) ++seg;
            float len = along[seg] - along[seg - 1];
            // Two equal neighbouring points make a segment of length 0; t is then 1 instead of a
            // division by zero.
            float t = len > 0 ? (d - along[seg - 1]) / len : 1.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            // Computed from start each time rather than added up, so rounding errors don't build
            // up over many moves.
            clock_ = start + seconds * f;
            Push(InputStep::Kind::Move).point = pts[seg - 1] + (pts[seg] - pts[seg - 1]) * t;
        }
        clock_ = start + seconds;
        Push(InputStep::Kind::Release).point = pts.back();
        return true;
    }

    // Reads a point in canvas units, with y counted downwards from the top edge (ToScreen flips
    // it). The edges themselves are allowed. last_ changes only when the point is valid.
    bool Point(std::string_view xs, std::string_view ys, Vector2& p, std::string& why) {
        double x, y;
        if (!Number(xs, x) || !Number(ys, y))
            return Fail(why, "'" + std::string(xs) + " " + std::string(ys) + "' is not a point (two numbers x y)");
        if (x < 0 || y < 0 || x > InputScript::kCanvasWidth || y > InputScript::kCanvasHeight)
            return Fail(why, "the point (" + std::string(xs) + ", " + std::string(ys) + ") lies outside the 720x1280 screen");
        p = {static_cast<float>(x), static_cast<float>(y)};
        last_ = p;
        return true;
    }

    // Stamps the step with the current clock and line, and uses up a pending "at". The returned
    // reference is good only until the next Push, which may move the vector's storage.
    InputStep& Push(InputStep::Kind k) {
        InputStep s;
        s.kind = k;
        s.at = clock_;
        s.fromStart = fromStart_;
        s.line = line_;
        fromStart_ = false;
        out_.steps.push_back(std::move(s));
        return out_.steps.back();
    }

    // Always returns false, so a caller can set the message and leave in one statement.
    bool Fail(std::string& why, const std::string& reason) const {
        why = "line " + std::to_string(line_) + ": " + reason;
        return false;
    }

    static std::string Seconds(double s) {
        // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
        std::ostringstream o;
        o << s;
        return o.str();
    }

    InputScript& out_;
    double clock_ = 0;
    bool fromStart_ = false;  // an "at" line is waiting for its step
    int line_ = 0;
    // Pointer state as of the line being parsed, kept by press and release; tap, hold and drag end
    // with the pointer up and leave it alone.
    bool down_ = false;
    Vector2 last_;
    std::set<int> held_;
};

}  // namespace

KeyCode InputScript::KeyByName(std::string_view name) {
    for (const Named& n : kKeys)
        if (n.name == name) return n.key;
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // Relies on the letters being consecutive in KeyCode, as the digits below must be. Either
        // case works: "q" and "Q" both give KeyCode::Q.
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    // A lone "F" was already taken as the letter above. The number must fill the rest of the name
    // and lie in 1 to 12, so "F12" is a key and "F13" gives None.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc() && p == name.data() + name.size() && n >= 1 && n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    return KeyCode::None;
}

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
    // Parsed into a local first, so out is untouched when any line fails.
    InputScript result;
    Parser parser(result);
    int line = 0;
    size_t pos = 0;
    // pos may equal the size, which makes empty text or the part after a final newline one blank
    // line. At the last line end is the size, so pos goes one past it and the loop ends.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        if (!parser.Line(text.substr(pos, end - pos), line, error)) return false;
        pos = end + 1;
    }
    out = std::move(result);
    return true;
}

// Drops the steps from lines before the given one and moves the rest earlier. With seconds at 6,
// steps at 4 and 10 land at 0 and 4; the clamp keeps times from going negative.
void InputScript::ResumeAt(int line, double seconds) {
    std::erase_if(steps, [line](const InputStep& s) { return s.line < line; });
    for (InputStep& s : steps) s.at = std::max(0.0, s.at - seconds);
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
    // Binary mode passes the bytes through unchanged; Line strips the '\r' of Windows line endings
    // itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input script '" + path + "'";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), out, error);
}

// ---- playing ----

InputScriptPlayer::InputScriptPlayer(InputScript script, ScreenshotFn screenshot)
    : script_(std::move(script)), screenshot_(std::move(screenshot)) {}

InputScriptPlayer::~InputScriptPlayer() {
    // Both callbacks capture this, so they must be gone before the player is. The hook is removed
    // only if its runtime is still the current one, as runtime_ may otherwise point to one that
    // has ended.
    if (sourceId_) Input::RemoveFrameSource(sourceId_);
    if (hookId_ && runtime_ && Runtime::TryCurrent() == runtime_) runtime_->RemovePhaseHook(hookId_);
}

void InputScriptPlayer::Start(Runtime& runtime) {
    runtime_ = &runtime;
    // Step times count from this moment, not from the launch of the program.
    start_ = runtime.realtimeSinceStartup();
    // A non-zero id means already registered, so calling Start again restarts the clock without
    // adding a second callback.
    if (!sourceId_) sourceId_ = Input::AddFrameSource([this] { Feed(); });
    if (!hookId_) hookId_ = runtime.AddPhaseHook(Phase::EndOfFrame, [this] { EndOfFrame(); });
}

double InputScriptPlayer::Now() const { return runtime_ ? runtime_->realtimeSinceStartup() - start_ : 0; }

// A step tied to the start ignores the lag; others wait for it. The small tolerance keeps rounding
// from pushing a step into the next frame.
bool InputScriptPlayer::Due(const InputStep& s, double now) const {
    return s.at + (s.fromStart ? 0 : lag_) <= now + 1e-9;
}

void InputScriptPlayer::Played(const InputStep& s, double now) {
    // Moves are never held back (several share a frame); what else comes late moves the rest back.
    if (s.kind == InputStep::Kind::Move) return;
    // Lateness is measured against the already shifted time, so only new delay is added. If a tap
    // at 1.0 has its release played at 1.016, lag_ becomes 0.016 and a step at 2.0 falls due at
    // 2.016, which preserves the gap. A step from an "at" line clears the old lag, then adds its
    // own lateness.
    double late = now - (s.at + (s.fromStart ? 0 : lag_));
    if (s.fromStart) lag_ = 0;
    if (late > 0) lag_ += late;
}

// Scales canvas units to the window and flips y, since Input has its origin at the bottom. With a
// 720x1280 canvas on a 360x640 screen, (720, 0) becomes (360, 640), the top right corner.
Vector2 InputScriptPlayer::ToScreen(Vector2 c) const {
    float sx = static_cast<float>(Screen::width) / InputScript::kCanvasWidth;
    float sy = static_cast<float>(Screen::height) / InputScript::kCanvasHeight;
    return {c.x * sx, static_cast<float>(Screen::height) - c.y * sy};
}

// Runs inside Input::BeginFrame, so what it queues counts for the same frame. It takes any number
// of due moves, then at most one other event, so a press and its release are never merged into one
// frame.
void InputScriptPlayer::Feed() {
    if (!runtime_) return;
    const double now = Now();
    while (!finished()) {
        const InputStep& s = script_.steps[next_];
        if (!Due(s, now)) return;
        using K = InputStep::Kind;
        // next_ stays on this step, so no later input can overtake a screenshot; EndOfFrame moves
        // past it.
        if (s.kind == K::Screenshot || s.kind == K::Quit) return;  // done after the frame
        ++next_;
        Played(s, now);
        switch (s.kind) {
            case K::Move:
                pointer_ = ToScreen(s.point);
                Input::QueueMouseMove(pointer_);
                continue;  // moves share a frame with what came before them
            case K::Press:
            case K::Release:
                pointer_ = ToScreen(s.point);
                Input::QueueMouseButton(0, s.kind == K::Press, pointer_);
                break;
            case K::KeyDown:
            case K::KeyUp: Input::QueueKey(s.key, s.kind == K::KeyDown); break;
            case K::Text: Input::QueueText(s.text); break;
            default: break;
        }
        return;  // one press, release, key or text per frame
    }
}

void InputScriptPlayer::EndOfFrame() {
    const double now = Now();
    // Several due screenshots can be taken at the end of one frame. The loop stops at the first
    // input step, which only Feed may play.
    while (!finished()) {
        const InputStep& s = script_.steps[next_];
        if (!Due(s, now)) break;
        if (s.kind == InputStep::Kind::Screenshot) {
            ++next_;
            Played(s, now);
            if (!screenshot_) {
                Debug::LogError("input script line " + std::to_string(s.line) + ": screenshots need the SDL backend");
                // A failed screenshot doesn't stop the script; the flag reaches the caller through
                // ScriptExitCode.
                failed_ = true;
            } else if (!screenshot_(s.text)) {
                Debug::LogError("input script line " + std::to_string(s.line) + ": the screenshot " + s.text +
                                " could not be written");
                failed_ = true;
            } else {
                Debug::Log("input script: screenshot written to " + s.text);
            }
        } else if (s.kind == InputStep::Kind::Quit) {
            ++next_;
            Played(s, now);
            Debug::Log("input script: quit at line " + std::to_string(s.line));
            if (runtime_) runtime_->Quit();
            return;
        } else {
            break;  // input: the next frame takes it
        }
    }
    // Ends the run once the last step has been played. quitSent_ keeps later frames from asking
    // again while the runtime winds down.
    if (finished() && quitWhenDone_ && !quitSent_ && runtime_) {
        quitSent_ = true;
        runtime_->Quit();
    }
}

// Without a player, rc passes through unchanged. An unfinished script or a failed screenshot turns
// 0 into 1, but an existing error code such as 3 is kept.
int ScriptExitCode(const InputScriptPlayer* player, const std::string& scriptPath, int rc, const char* program) {
    if (!player) return rc;
    if (!player->finished()) {
        std::fprintf(stderr, "%s: the run ended before the input script finished (next: line %d of %s)\n", program,
                     player->nextLine(), scriptPath.c_str());
        return rc ? rc : 1;
    }
    if (player->failed()) {
        std::fprintf(stderr, "%s: a screenshot of the input script %s failed\n", program, scriptPath.c_str());
        return rc ? rc : 1;
    }
    return rc;
}

}  // namespace engine
