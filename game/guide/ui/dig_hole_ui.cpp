/*
 * Darkens the screen around a rectangular hole and runs a tutorial callback when a click reaches
 * its target. SetData and SetWorldData place the hole and the finger, PlaceHole starts the
 * shrinking, and LateUpdate refits four shades around the hole each frame. PassEvent holds the
 * click callback, which a typed hint can replace once it has finished. A separate one-shot
 * callback, polled in Update, reacts to a release anywhere. Each placement also restarts the tap
 * effect, which is timed to the finger's animation.
 */
#include "game/guide/ui/dig_hole_ui.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "game/restaurant/camera_manager.h"
#include "game/tools/utils.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {
constexpr const char* kFingerFigure = "GuideFinger";
constexpr const char* kTapFigure = "GuideTap";
const Color kShade{0, 0, 0, 0.7f};
}  // namespace

// ---- pass-through ----

void PassEvent::SetClicked(std::function<void()> cb, bool first) {
    // Holds one callback at a time: a new one replaces the last and an empty one disarms it.
    // OnPointerClick calls a copy, so a callback may arm its successor here.
    clicked = std::move(cb);
    checkFirst = first;
}

void PassEvent::OnPointerClick(engine::PointerEventData& e) {
    bool delivered = Pass<engine::IPointerClickHandler>(e, [&e](engine::IPointerClickHandler& h) { h.OnPointerClick(e); });
    // The widget's own handler has run; then the tutorial's callback.
    engine::GameObject* at = e.pointerCurrentRaycast.gameObject;
    // With sceneTarget set, a click counts even if no widget took it, provided it hit something
    // other than a shade; the four shades share this name.
    const bool inHole = sceneTarget && at && at->name != kHoleBackground;
    if (delivered || inHole)
        if (auto cb = clicked) cb();
}

// ---- the mask ----

void DigHoleUI::SetData(float x, float y, float width, float height, std::function<void()> clicked, bool isShowFinger) {
    // This overload sets transform positions directly, while SetWorldData sets anchored positions.
    if (engine::RectTransform* m = MaskHole.get()) m->transform()->SetPosition({x, y, 0});
    if (engine::RectTransform* r = RealHole.get()) r->transform()->SetPosition({x, y, 0});
    if (engine::RectTransform* f = Finger.get()) {
        f->transform()->SetPosition({x, y, 0});
        f->gameObject()->SetActive(isShowFinger);
    }
    PlaceHole(width, height);
    if (PassEvent* p = passEvent.get()) {
        p->SetClicked(std::move(clicked), true);
        // Each placement turns this off, so a caller that wants scene clicks to count must set it
        // after placing the hole.
        p->sceneTarget = false;
    }
    RestartEffect();
}

void DigHoleUI::SetWorldData(engine::Vector3 world, float width, float height, std::function<void()> clicked) {
    // The camera moves first, so that the hole lands where the object is after the jump.
    CameraManager::instance()->ForceFocus(world);
    engine::Vector3 canvas = Utils::WorldToScreenPoint(world);
    engine::Vector2 at{canvas.x, canvas.y};
    // The point can serve as an anchored position because these pieces are anchored at the bottom
    // left with a central pivot: (300, 500) puts the centre 300 right of and 500 above that
    // corner.
    if (engine::RectTransform* m = MaskHole.get()) m->SetAnchoredPosition(at);
    if (engine::RectTransform* r = RealHole.get()) r->SetAnchoredPosition(at);
    // Only the position changes; unlike SetData, this leaves the finger shown or hidden as it was.
    if (engine::RectTransform* f = Finger.get()) f->SetAnchoredPosition(at);
    PlaceHole(width, height);
    if (PassEvent* p = passEvent.get()) {
        p->SetClicked(std::move(clicked), true);
        p->sceneTarget = false;
    }
    RestartEffect();
}

void DigHoleUI::PlaceHole(float width, float height) {
    // A hole without a hint shows no empty hint panel.
    if (TextExt* label = Content.get(); label && label->text().empty())
        if (engine::Transform* bg = label->transform()->parent()) bg->gameObject()->SetActive(false);
    // RealHole has its final size at once, while MaskHole gets the same size and reaches it
    // through the scale tween.
    if (engine::RectTransform* r = RealHole.get()) r->SetSizeDelta({width, height});
    engine::RectTransform* m = MaskHole.get();
    if (!m) return;
    m->SetSizeDelta({width, height});
    // A tween still running from an earlier placement would go on writing the same scale, so it is
    // stopped first.
    holeTween_.Kill();
    m->transform()->localScale = {kHoleScaleFrom, kHoleScaleFrom, 1};
    holeTween_ = engine::Tweens::Scale(m->transform(), 1.0f, kHoleScaleTime);
}

// Types a hint, then either makes cb the hole's click action or runs it directly. While the text
// is typing, the earlier click callback stays armed. With isSetPassEvent an empty cb clears the
// click action; without a Content label nothing happens and cb is dropped.
void DigHoleUI::ShowText(const std::string& text, std::function<void()> cb, bool isSetPassEvent) {
    TextExt* label = Content.get();
    if (!label) return;
    // PlaceHole hides this panel while the label is empty, so it has to be shown again.
    if (engine::Transform* bg = label->transform()->parent()) bg->gameObject()->SetActive(true);
    // Typing can outlast the screen, so the callback checks a Ref before touching anything.
    engine::Ref<DigHoleUI> self(this);
    TypeTextComponentUtility::Print(label, text, 0.1f, [self, cb = std::move(cb), isSetPassEvent] {
        DigHoleUI* s = self.get();
        if (!s) return;
        if (isSetPassEvent) {
            if (PassEvent* p = s->passEvent.get()) p->SetClicked(cb, true);
        } else if (cb) {
            cb();
        }
    });
}

// Armed for a single release; a second call before that replaces the first callback.
void DigHoleUI::SetAnyKeyCallBack(std::function<void()> cb) {
    callBack = std::move(cb);
    anyKeyCallBack = true;
}

void DigHoleUI::ShowFinger(bool show) {
    if (engine::RectTransform* f = Finger.get()) f->gameObject()->SetActive(show);
}

void DigHoleUI::Update() {
    if (!anyKeyCallBack || !engine::Input::PrimaryReleasedThisFrame()) return;
    // Cleared first: the callback may arm the next one.
    anyKeyCallBack = false;
    if (auto cb = callBack) cb();
}

void DigHoleUI::LateUpdate() {
    // The surround follows the hole as it shrinks into place.
    engine::RectTransform* m = MaskHole.get();
    engine::RectTransform* rootRect = gameObject()->GetComponent<engine::RectTransform>();
    if (!m || !rootRect) return;
    engine::Vector2 screen = rootRect->size();
    engine::Vector2 c = m->anchoredPosition();
    engine::Vector2 s = m->sizeDelta();
    // The visible size is the size times the current scale: a 200 wide hole at scale 1.5 covers
    // 300, so the shades close in as the tween runs.
    float w = s.x * m->transform()->localScale.x, h = s.y * m->transform()->localScale.y;
    float l = c.x - w / 2, r = c.x + w / 2, b = c.y - h / 2, t = c.y + h / 2;
    auto put = [](engine::RectTransform* piece, float x0, float y0, float x1, float y1) {
        if (!piece) return;
        // Clamping at zero keeps a hole that reaches past the screen edge from giving a shade a
        // negative size.
        piece->SetSizeDelta({std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
        piece->SetAnchoredPosition({(x0 + x1) / 2, (y0 + y1) / 2});
    };
    // Top and bottom span the full width, while left and right fill only the hole's height, so the
    // translucent shades do not overlap and darken twice. On a 1000 by 2000 screen a 200 square
    // hole centred at (500, 900) gives top 1000 to 2000, bottom 0 to 800, left 0 to 400 and right
    // 600 to 1000.
    put(holeTop.get(), 0, t, screen.x, std::max(t, screen.y));
    put(holeBottom.get(), 0, std::min(0.0f, b), screen.x, b);
    put(holeLeft.get(), std::min(0.0f, l), b, l, t);
    put(holeRight.get(), r, b, std::max(r, screen.x), t);
}

// Falls back to 1 s when the figure, its data or a positive idle length is missing.
float DigHoleUI::FingerCycle() const {
    engine::SkeletonGraphic* f = fingerFigure.get();
    if (f && f->skeletonDataAsset)
        if (const auto* idle = f->skeletonDataAsset->FindAnimation("idle"); idle && idle->duration > 0) return idle->duration;
    return 1.0f;
}

// The old loop is stopped first so that two never run together; the play count starts again with
// each placement.
void DigHoleUI::RestartEffect() {
    StopEffect();
    effectPlays_ = 0;
    effect_ = StartCoroutine(EffectLoop(engine::Ref<DigHoleUI>(this)));
}

void DigHoleUI::StopEffect() {
    if (effect_) StopCoroutine(effect_);
    // Clearing the handle makes a repeated call harmless.
    effect_ = {};
    if (engine::SkeletonGraphic* e = tapEffect.get()) e->gameObject()->SetActive(false);
}

engine::Routine DigHoleUI::EffectLoop(engine::Ref<DigHoleUI> self) {
    DigHoleUI* s = self.get();
    if (!s) co_return;
    float d = s->FingerCycle();
    // The first tap starts kEffectLead before the finger's cycle ends, and tail plus lead then add
    // up to one cycle. With a 1 s cycle and a lead of, say, 0.2 s, taps start at 0.8, 1.8 and 2.8
    // s. A cycle shorter than the lead waits zero here instead of a negative time.
    engine::WaitForSeconds lead(std::max(0.0f, d - kEffectLead));
    engine::WaitForSeconds tail(kEffectLead);
    co_await lead;
    while (true) {
        // The screen may have been destroyed during the wait, so the pointer is fetched again on
        // each round.
        s = self.get();
        if (!s) co_return;
        if (engine::SkeletonGraphic* e = s->tapEffect.get()) {
            e->gameObject()->SetActive(true);
            e->state.SetAnimation(0, "idle", false);
        }
        ++s->effectPlays_;
        co_await tail;
        co_await lead;
    }
}

void DigHoleUI::OnDisable() { StopEffect(); }

void DigHoleUI::OnTeardown() {
    // The tween writes to MaskHole's transform, so it must end before the screen is taken down.
    holeTween_.Kill();
    UIBase::OnTeardown();
}

void DigHoleUI::RegisterTemplate() {
    RegisterScreen<DigHoleUI>(eUIType::DigHoleUI, [](ui::W& w, DigHoleUI& s) {
        s.canvasGroup = w.Get<engine::CanvasGroup>();
        s.passEvent = w.Add<PassEvent>();
        // One shared corner and a central pivot give all pieces the same coordinates, which the
        // arithmetic in LateUpdate relies on.
        auto corner = [&](ui::W piece) {
            piece.Anchor(ui::BottomLeft).Pivot(0.5f, 0.5f);
            return piece;
        };
        for (engine::Ref<engine::RectTransform>* piece : {&s.holeTop, &s.holeBottom, &s.holeLeft, &s.holeRight})
            *piece = corner(w.Panel(PassEvent::kHoleBackground, kShade)).rect();
        // Takes no raycasts, so the visible frame does not catch clicks meant for what is below
        // it.
        s.MaskHole = corner(w.Panel("MaskHole", Color{1, 1, 1, 0.12f})).Size(200, 200).RaycastTarget(false).rect();
        s.RealHole = corner(w.Panel("RealHole", Color{1, 1, 1, 0})).Size(200, 200).rect();
        ui::W finger = corner(w.Node("Finger")).Size(10, 10);
        s.Finger = finger.rect();
        AddGuideFinger(finger);
        // Either figure may fail to load; its reference then stays empty, and FingerCycle and
        // EffectLoop both allow for that.
        if (auto data = engine::SkeletonData::Load(kFingerFigure)) {
            auto* f = engine::SkeletonGraphic::NewSkeletonGraphicGameObject(data, finger.transform());
            f->startingAnimation = "idle";
            f->startingLoop = true;
            f->transform()->localPosition = {60, -60, 0};
            s.fingerFigure = f;
        }
        if (auto data = engine::SkeletonData::Load(kTapFigure)) {
            auto* e = engine::SkeletonGraphic::NewSkeletonGraphicGameObject(data, finger.transform());
            e->gameObject()->SetActive(false);
            s.tapEffect = e;
        }
        ui::W hint = w.Panel("ContentBg", Color::FromBytes(255, 246, 228)).Anchor(ui::Center).Pos(0, 420).Size(900, 200);
        // The hint takes no raycasts either, so it does not block a hole it happens to cover.
        hint.RaycastTarget(false);
        s.Content = InkText(hint, "Content", "", 42, Color::FromBytes(73, 53, 51), engine::TextAnchor::MiddleCenter)
                        .Stretch(30, 20, 30, 20)
                        .RaycastTarget(false)
                        .Get<TextExt>();
        hint.Find("Content").Add<TextPrinter>();
    }, ScreenLook{false, false});
}

namespace {
[[maybe_unused]] const bool kTemplate = (DigHoleUI::RegisterTemplate(), true);
}  // namespace

}  // namespace Tolmek_HotFix
