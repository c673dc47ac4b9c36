/*
 * Collects raw input events in a queue and turns them once per frame into the state that the
 * getters report. The Queue methods only append, under a mutex; BeginFrame runs the frame sources,
 * takes the queue, clears the marks of the last frame, applies events in order and rebuilds the
 * pointer list. Until the next BeginFrame the getters therefore give the same answers. They read
 * the state without the lock, so they belong on the thread that calls BeginFrame.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/resets.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

// One shape serves all kinds of event, and the kind decides which fields count. A scroll carries
// its delta in position.
struct RawEvent {
    enum Kind { MouseButton, MouseMove, Scroll, TouchEv, Key, Text } kind;
    int code = 0;  // button, finger or key
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    std::string text;
};

// An ended touch stays in the table for the rest of its frame so that its release can be seen; the
// next BeginFrame removes it.
struct TouchSlot {
    Touch touch;
    bool ended = false;  // ended this frame, dropped at the next
    bool began = false;  // began this frame
};

// The mutex guards the queue alone. The held fields last across frames, while the Down and Up ones
// hold for a single frame.
struct State {
    std::mutex mutex;  // backends may queue from their event thread
    std::deque<RawEvent> queue;

    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    Vector2 mousePos;
    Vector2 mouseDelta;
    Vector2 scroll;
    std::map<int, TouchSlot> touches;
    int primaryFinger = -1;  // the touch that counts while multi-touch is off
    std::set<int> keysHeld, keysDown, keysUp;
    std::string text;
    std::vector<PointerState> pointers;
    std::vector<std::pair<int, std::function<void()>>> sources;  // main thread only
    int nextSourceId = 1;
};

// Built on first use, so it is ready even for a call made during static initialization.
State& S() {
    static State s;
    return s;
}

void Push(RawEvent e) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().queue.push_back(std::move(e));
}

}  // namespace

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
Vector3 Input::mousePosition() { return {S().mousePos.x, S().mousePos.y, 0}; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// Touches are counted in order of finger id, not of age, so an index may mean another finger once
// a lower id joins or leaves. An index out of range gives a default Touch.
Touch Input::GetTouch(int index) {
    int i = 0;
    for (auto& [id, slot] : S().touches)
        if (i++ == index) return slot.touch;
    return {};
}

bool Input::GetKey(KeyCode k) { return S().keysHeld.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyDown(KeyCode k) { return S().keysDown.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp.count(static_cast<int>(k)) > 0; }
// A touch that ended this frame still counts, as it is in the table until the next one.
bool Input::anyKey() {
    auto& s = S();
    return !s.keysHeld.empty() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2] || !s.touches.empty();
}
bool Input::anyKeyDown() {
    auto& s = S();
    if (!s.keysDown.empty() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2]) return true;
    for (auto& [id, t] : s.touches)
        if (t.began) return true;
    return false;
}
const std::string& Input::inputString() { return S().text; }

bool Input::multiTouchEnabled() { return Application::multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool on) { Application::multiTouchEnabled = on; }

// Here and in the two tests below, any pointer will do: the left mouse button or a finger.
bool Input::PrimaryHeld() {
    for (auto& p : S().pointers)
        if (p.down) return true;
    return false;
}
bool Input::PrimaryPressedThisFrame() {
    for (auto& p : S().pointers)
        if (p.pressedThisFrame) return true;
    return false;
}
bool Input::PrimaryReleasedThisFrame() {
    for (auto& p : S().pointers)
        if (p.releasedThisFrame) return true;
    return false;
}
Vector2 Input::PrimaryPosition() {
    auto& s = S();
    // The mouse has id -1 and is passed over, so the touch with the lowest finger id wins and the
    // mouse position serves when there is none.
    for (auto& p : s.pointers)
        if (p.id >= 0) return p.position;
    return s.mousePos;
}

void Input::QueueMouseButton(int button, bool down, Vector2 position) {
    RawEvent e{RawEvent::MouseButton};
    e.code = button;
    e.down = down;
    e.position = position;
    Push(std::move(e));
}
void Input::QueueMouseMove(Vector2 position) {
    RawEvent e{RawEvent::MouseMove};
    e.position = position;
    Push(std::move(e));
}
void Input::QueueScroll(Vector2 delta) {
    RawEvent e{RawEvent::Scroll};
    e.position = delta;
    Push(std::move(e));
}
void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    RawEvent e{RawEvent::TouchEv};
    e.code = fingerId;
    e.phase = phase;
    e.position = position;
    Push(std::move(e));
}
void Input::QueueKey(KeyCode k, bool down) {
    RawEvent e{RawEvent::Key};
    e.code = static_cast<int>(k);
    e.down = down;
    Push(std::move(e));
}
void Input::QueueText(const std::string& utf8) {
    RawEvent e{RawEvent::Text};
    e.text = utf8;
    Push(std::move(e));
}

int Input::AddFrameSource(std::function<void()> source) {
    // Ids only count upward, and a reset does not restart them, so an old id cannot remove a
    // source added later.
    auto& s = S();
    int id = s.nextSourceId++;
    s.sources.emplace_back(id, std::move(source));
    return id;
}

void Input::RemoveFrameSource(int id) {
    auto& v = S().sources;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& e) { return e.first == id; }), v.end());
}

void Input::BeginFrame() {
    auto& s = S();
    // A copy: a source may remove itself.
    auto sources = s.sources;
    // Sources run before the queue is taken, so what they queue counts in this same frame. They
    // also run outside the lock, since queuing takes that mutex and it cannot be locked twice by
    // one thread. Because a copy is walked, a source added now first runs in the next frame.
    for (auto& [id, source] : sources) source();
    std::deque<RawEvent> events;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Swapping keeps the lock short; events queued from here on wait for the next frame.
        events.swap(s.queue);
    }
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    s.scroll = {};
    Vector2 mouseBefore = s.mousePos;
    for (auto it = s.touches.begin(); it != s.touches.end();) {
        if (it->second.ended) {
            // Frees the primary role, so that the next finger to touch can take it while
            // multi-touch is off.
            if (it->first == s.primaryFinger) s.primaryFinger = -1;
            it = s.touches.erase(it);
        } else {
            it->second.touch.phase = TouchPhase::Stationary;
            it->second.began = false;
            it->second.touch.deltaPosition = {};
            ++it;
        }
    }

    // Apply in order; an event that would undo what this frame already reports (a second press after a
    // release) waits for the next frame, so no press or release is lost.
    size_t applied = 0;
    for (; applied < events.size(); ++applied) {
        RawEvent& e = events[applied];
        bool stop = false;
        switch (e.kind) {
            case RawEvent::MouseButton: {
                if (e.code < 0 || e.code > 2) break;
                // For press, release, press in one batch, the first two are applied and this frame
                // reports both down and up. The second press waits, and the next frame reports it
                // as a new one.
                if (e.down && s.mouseUp[e.code]) {
                    stop = true;
                    break;
                }
                s.mousePos = e.position;
                // Only a change of state sets a mark: a second press while held, or a release
                // while not held, just moves the position.
                if (e.down && !s.mouseHeld[e.code]) {
                    s.mouseHeld[e.code] = true;
                    s.mouseDown[e.code] = true;
                } else if (!e.down && s.mouseHeld[e.code]) {
                    s.mouseHeld[e.code] = false;
                    s.mouseUp[e.code] = true;
                }
                break;
            }
            case RawEvent::MouseMove:
                // Holding the move back keeps the position where the left button was let go for
                // this whole frame.
                if (s.mouseUp[0]) {
                    stop = true;  // a move after a release belongs to the next frame
                    break;
                }
                s.mousePos = e.position;
                break;
            case RawEvent::Scroll: s.scroll += e.position; break;
            case RawEvent::TouchEv: {
                auto it = s.touches.find(e.code);
                if (e.phase == TouchPhase::Began) {
                    // The same finger touching again must wait, as a new slot would overwrite the
                    // release still to be seen.
                    if (it != s.touches.end() && it->second.ended) {
                        stop = true;
                        break;
                    }
                    // With multi-touch off a second finger gets no slot, so its later moves and
                    // its end find nothing and are dropped too.
                    if (!Application::multiTouchEnabled && s.primaryFinger >= 0 && s.primaryFinger != e.code) break;
                    TouchSlot slot;
                    slot.touch = {e.code, e.position, {}, TouchPhase::Began};
                    slot.began = true;
                    s.touches[e.code] = slot;
                    if (s.primaryFinger < 0) s.primaryFinger = e.code;
                } else if (it != s.touches.end() && !it->second.ended) {
                    Touch& t = it->second.touch;
                    // Adds up over the frame: moves from 10 to 14 and then to 20 give 10 in all.
                    t.deltaPosition += e.position - t.position;
                    t.position = e.position;
                    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
                        t.phase = e.phase;
                        // A touch that begins and ends in one frame keeps its began mark, so its
                        // pointer reports both the press and the release.
                        it->second.ended = true;
                    } else if (t.phase != TouchPhase::Began) {
                        t.phase = TouchPhase::Moved;
                    }
                }
                break;
            }
            case RawEvent::Key:
                if (e.down) {
                    if (s.keysUp.count(e.code)) {
                        stop = true;
                        break;
                    }
                    // The insert succeeds only for a key not yet held, so repeated down events of
                    // a held key do not count as new presses.
                    if (s.keysHeld.insert(e.code).second) s.keysDown.insert(e.code);
                } else if (s.keysHeld.erase(e.code)) {
                    s.keysUp.insert(e.code);
                }
                break;
            case RawEvent::Text: s.text += e.text; break;
        }
        if (stop) break;
    }
    // One blocked event holds back all that follow it, which keeps their order. They go to the
    // front in reverse, ahead of anything queued meanwhile: with 2 of 5 applied, pushing 4, 3, 2
    // leaves 2, 3, 4.
    if (applied < events.size()) {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (size_t i = events.size(); i-- > applied;) s.queue.push_front(std::move(events[i]));
    }
    s.mouseDelta = s.mousePos - mouseBefore;

    // The pointers for the event system.
    s.pointers.clear();
    {
        // The mouse is always the first pointer, even on a touch screen, and only its left button
        // counts.
        PointerState p;
        p.id = -1;
        p.position = s.mousePos;
        p.delta = s.mouseDelta;
        p.down = s.mouseHeld[0];
        p.pressedThisFrame = s.mouseDown[0];
        p.releasedThisFrame = s.mouseUp[0];
        s.pointers.push_back(p);
    }
    for (auto& [id, slot] : s.touches) {
        // Fingers that went down while multi-touch was on keep their slots after it is switched
        // off, but only the primary one still makes a pointer.
        if (!Application::multiTouchEnabled && id != s.primaryFinger) continue;
        PointerState p;
        p.id = id;
        p.position = slot.touch.position;
        p.delta = slot.touch.deltaPosition;
        p.pressedThisFrame = slot.began;
        p.releasedThisFrame = slot.ended;
        p.down = !slot.ended;
        s.pointers.push_back(p);
    }
}

const std::vector<PointerState>& Input::Pointers() { return S().pointers; }

// Removes the frame sources as well, so whoever needs one must add it again. The multi-touch
// setting lives in Application and is left as it is.
void Input::ResetForTests() {
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.queue.clear();
    for (int b = 0; b < 3; ++b) s.mouseHeld[b] = s.mouseDown[b] = s.mouseUp[b] = false;
    s.mousePos = s.mouseDelta = s.scroll = {};
    s.touches.clear();
    s.primaryFinger = -1;
    s.keysHeld.clear();
    s.keysDown.clear();
    s.keysUp.clear();
    s.text.clear();
    s.pointers.clear();
    s.sources.clear();
}

namespace {
// Joins the reset during static initialization; the constant exists only to make that call happen.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &Input::ResetForTests);
}  // namespace

}  // namespace engine
