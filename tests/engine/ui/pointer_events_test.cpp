/*
 * Queues touches, mouse buttons and keys, steps frames, and checks which events reach the objects
 * under the pointer and in what order. Queued input takes effect in the next Frame(), so the tests
 * alternate between the two, and the number of frames is part of what they check. The fixture puts
 * a recording component on a panel in the middle of the screen; its log carries the pointer ids,
 * which lets the two-finger test tell the fingers apart. The later tests look at the Input state
 * itself, at button listeners, and at when a pointer that stays still is cast again.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using ui_test::kDt;
using ui_test::UiFixture;

namespace {
// Records what reaches it, with the pointer ids and deltas.
struct Recorder : Cloneable<Recorder>, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler,
                  ILongPressHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string> log;
    Vector2 dragged;
    void OnPointerDown(PointerEventData& e) override { log.push_back("down" + std::to_string(e.pointerId)); }
    void OnPointerUp(PointerEventData& e) override { log.push_back("up" + std::to_string(e.pointerId)); }
    void OnPointerClick(PointerEventData& e) override { log.push_back("click" + std::to_string(e.pointerId)); }
    void OnLongPress(PointerEventData& e) override { log.push_back("long" + std::to_string(e.pointerId)); }
    void OnBeginDrag(PointerEventData& e) override { log.push_back("begin" + std::to_string(e.pointerId)); }
    // Consecutive drags of one pointer leave one entry, while a drag of another pointer starts a
    // new one, so interleaved fingers would show in the log.
    void OnDrag(PointerEventData& e) override {
        dragged += e.delta;
        if (log.empty() || log.back() != "drag" + std::to_string(e.pointerId)) log.push_back("drag" + std::to_string(e.pointerId));
    }
    void OnEndDrag(PointerEventData& e) override { log.push_back("end" + std::to_string(e.pointerId)); }
};
using Log = std::vector<std::string>;
}  // namespace

// Target is centred on the 720x1280 screen and spans 260 to 460 across and 540 to 740 up. Points
// such as {360, 640} hit it, and {50, 50} misses it.
class PointerEventsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        root = ui::RootCanvas("Root");
        target = root.Panel("Target").Size(200, 200);
        rec = target.Add<Recorder>();
        label = target.Label("Label", "x");  // not a raycast target: events go up to Target
    }
    ui::W root, target, label;
    // The component belongs to Target's object; this is a plain pointer to it that the tests read
    // and must not delete.
    Recorder* rec = nullptr;
};

TEST_F(PointerEventsTest, ClickLongPressAndDragSequences) {
    struct Case {
        const char* name;
        float holdSeconds;
        Vector2 move;  // from the press, in steps of 5 frames
        bool releaseInside;
        Log expected;
    };
    // A shift of 6 still counts as a click, so it lies below the drag threshold. The "drag" case
    // ends at (420, 670), still inside Target, which shows that it is the drag and not the place
    // of release that takes the click away.
    const Case cases[] = {
        {"tap", 0.1f, {0, 0}, true, {"down0", "up0", "click0"}},
        {"small wobble is still a click", 0.1f, {6, 0}, true, {"down0", "up0", "click0"}},
        {"release outside drags away, no click", 0.1f, {0, 0}, false, {"down0", "begin0", "drag0", "up0", "end0"}},
        {"long press, then no click", 0.6f, {0, 0}, true, {"down0", "long0", "up0"}},
        {"drag", 0.1f, {60, 30}, true, {"down0", "begin0", "drag0", "up0", "end0"}},
    };
    for (const Case& c : cases) {
        rec->log.clear();
        rec->dragged = {};
        Vector2 p{360, 640};
        Touch(0, TouchPhase::Began, p);
        Frame();
        // Adding 0.5 rounds to the nearest frame; the cast alone would lose a frame whenever the
        // quotient falls just short of a whole number.
        int frames = static_cast<int>(c.holdSeconds / kDt + 0.5f);
        for (int i = 1; i <= frames; ++i) {
            // The move is spread over the first five frames and then rests: for {60, 30} the
            // second frame is at p + (24, 12), and from the fifth on at p + (60, 30).
            Vector2 q = p + c.move * (std::min(i, 5) / 5.0f);
            Touch(0, TouchPhase::Moved, q);
            Frame();
        }
        Vector2 end = p + c.move;
        // This jump leaves Target and passes the drag threshold at once, so a drag begins. Target
        // still gets the rest of the events, because the press landed on it.
        if (!c.releaseInside) {
            end = {50, 50};
            Touch(0, TouchPhase::Moved, end);
            Frame();
        }
        Touch(0, TouchPhase::Ended, end);
        Frame();
        EXPECT_EQ(rec->log, c.expected) << c.name;
    }
}

TEST_F(PointerEventsTest, DragDeltasSumToTheMoveAfterTheDragBegan) {
    Touch(3, TouchPhase::Began, {360, 640});
    Frame();
    Touch(3, TouchPhase::Moved, {380, 640});  // past the threshold: the drag begins here
    Frame();
    Touch(3, TouchPhase::Moved, {400, 650});
    Frame();
    Touch(3, TouchPhase::Moved, {430, 670});
    Frame();
    Touch(3, TouchPhase::Ended, {430, 670});
    Frame();
    EXPECT_EQ(rec->log, (Log{"down3", "begin3", "drag3", "up3", "end3"}));
    // The steps are (20, 0), (20, 10) and (30, 20), which add up to (70, 30). The move that starts
    // the drag is counted in full, and the release at the same point adds nothing.
    EXPECT_EQ(rec->dragged, (Vector2{70, 30}));
}

TEST_F(PointerEventsTest, ADragBelongsToThePointerThatBeganItAndMultiTouchCanBeSwitchedOff) {
    // Other covers 0 to 100 on both axes in the lower-left corner, clear of Target, so the two
    // fingers press different objects.
    ui::W other = root.Panel("Other").Anchor(ui::BottomLeft).Size(100, 100).Pos(0, 0);
    auto* otherRec = other.Add<Recorder>();
    Touch(0, TouchPhase::Began, {360, 640});
    Touch(1, TouchPhase::Began, {50, 50});
    Frame();
    Touch(0, TouchPhase::Moved, {400, 640});
    Touch(1, TouchPhase::Moved, {80, 80});
    Frame();
    Touch(1, TouchPhase::Moved, {300, 600});  // finger 1 wanders over Target: still Other's drag
    Frame();
    Touch(0, TouchPhase::Ended, {400, 640});
    Touch(1, TouchPhase::Ended, {300, 600});
    Frame();
    EXPECT_EQ(rec->log, (Log{"down0", "begin0", "drag0", "up0", "end0"}));
    EXPECT_EQ(otherRec->log, (Log{"down1", "begin1", "drag1", "up1", "end1"}));

    rec->log.clear();
    otherRec->log.clear();
    Input::SetMultiTouchEnabled(false);
    Touch(0, TouchPhase::Began, {360, 640});
    Frame();
    Touch(1, TouchPhase::Began, {50, 50});  // a second finger is ignored
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    // The ignored finger's end must be ignored too: it may neither reach Other nor end the press
    // of finger 0.
    Touch(1, TouchPhase::Ended, {50, 50});
    Touch(0, TouchPhase::Ended, {360, 640});
    Frame();
    EXPECT_EQ(rec->log, (Log{"down0", "up0", "click0"}));
    EXPECT_TRUE(otherRec->log.empty());
}

TEST_F(PointerEventsTest, HeldAndReleasedThisFrameLastOneFrame) {
    Input::QueueMouseButton(0, true, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::PrimaryPressedThisFrame());
    EXPECT_TRUE(Input::PrimaryHeld());
    // A second frame without new input separates the two states: "down" has passed, "held" goes
    // on.
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::QueueMouseButton(0, false, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::PrimaryReleasedThisFrame());
    EXPECT_FALSE(Input::PrimaryHeld());
    Frame();
    EXPECT_FALSE(Input::PrimaryReleasedThisFrame());
    // Press, release and press again before one frame: nothing is lost, the second press waits.
    Input::QueueMouseButton(0, true, {10, 10});
    Input::QueueMouseButton(0, false, {10, 10});
    Input::QueueMouseButton(0, true, {10, 10});
    // The first press and its release share this frame, so down and up are both true. The second
    // press would hide that release, and is kept for the next frame.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::QueueKey(KeyCode::P, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    Input::QueueKey(KeyCode::P, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
}

TEST_F(PointerEventsTest, ButtonClicksOnlyWhileInteractable) {
    int clicks = 0;
    // The button's centre is 200 above the middle of the screen, at (360, 840), which is where the
    // taps go.
    ui::W button = root.Button("Btn", "好").Size(100, 60).Pos(0, 200).OnClick([&] { ++clicks; });
    Tap({360, 840});
    EXPECT_EQ(clicks, 1);
    // Pressed on the button and let go elsewhere: no click.
    Touch(0, TouchPhase::Began, {360, 840});
    Frame();
    Touch(0, TouchPhase::Moved, {360, 300});
    Frame();
    Touch(0, TouchPhase::Ended, {360, 300});
    Frame();
    EXPECT_EQ(clicks, 1);
    button.Interactable(false);
    Tap({360, 840});
    EXPECT_EQ(clicks, 1);
    button.Interactable(true);
    root.Group(1, false, true);  // a group above switches interaction off, hits still land
    Tap({360, 840});
    EXPECT_EQ(clicks, 1);
    // The hit test still finds the button, so the missing click comes from the group's interaction
    // setting and not from the tap passing through.
    EXPECT_EQ(TopHit({360, 840}), "Btn");
    root.Group(1, true, true);
    Tap({360, 840});
    EXPECT_EQ(clicks, 2);
    // A listener that throws is logged; the other listeners still run.
    button.Get<Button>()->onClick.AddListener([] { throw std::runtime_error("boom"); });
    button.Get<Button>()->onClick.AddListener([&] { ++clicks; });
    Tap({360, 840});
    // Up to here there were 2 clicks. This tap adds one from the first listener and one from the
    // last, although the one between them throws.
    EXPECT_EQ(clicks, 4);
}

namespace {
struct Hover : Cloneable<Hover>, IPointerEnterHandler, IPointerExitHandler {
    int enters = 0, exits = 0;
    void OnPointerEnter(PointerEventData&) override { ++enters; }
    void OnPointerExit(PointerEventData&) override { ++exits; }
};
}  // namespace

// The batches are made anew only when a raycast asks for them after a change; their version shows
// whether a frame cast the pointer.
TEST_F(PointerEventsTest, AStillPointerIsCastOnlyWhenWhatIsUnderItMayHaveChanged) {
    const Vector2 centre{Screen::width / 2.0f, Screen::height / 2.0f};
    Frame();
    uint64_t version = UIBatchesVersion();
    // This write leaves a change pending without asking for a cast. Had either of the next two
    // frames cast the pointer, the batches would have been rebuilt and the version would differ.
    target.go()->transform()->localPosition.x += 5;  // a field: only a cast would see it
    Frame();
    Frame();
    EXPECT_EQ(UIBatchesVersion(), version) << "a mouse that never moved points at nothing";

    Input::QueueMouseMove(centre);
    Frame();
    EXPECT_NE(UIBatchesVersion(), version) << "a move is cast";
    // The version has to be read again, since the cast above changed it; the next check is about
    // the frames after the move.
    version = UIBatchesVersion();
    Frame();
    Frame();
    EXPECT_EQ(UIBatchesVersion(), version) << "no input and nothing changed: no cast";

    // A screen made under the still mouse is entered, once.
    ui::W cover = root.Panel("Cover").Size(300, 300);
    // Cover is centred under the mouse, which has not moved since the last input. The enter event
    // therefore has to come from the changed interface, and the next frame must not repeat it.
    auto* hover = cover.Add<Hover>();
    Frame();
    EXPECT_EQ(hover->enters, 1);
    Frame();
    EXPECT_EQ(hover->enters, 1);
    EXPECT_EQ(hover->exits, 0);
}
