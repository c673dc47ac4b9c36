/*
 * Builds and drives the small shared screens and the tap effect. RegisterDialogTemplates passes
 * RegisterScreen one builder per screen, which lays out the widgets and stores those needed later
 * in the screen's Ref fields. SetData, AddListners, Show and FadeOut work through these fields and
 * test them for null first. Two static flags, isClose and waitClose, can be set while no screen
 * exists and are read in Show. The tap effect is built apart, by EnsureClickUI, and polls the
 * input in Update.
 */
#include "game/ui/dialogs/dialogs.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "game/ui/button_ext.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {
const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kInk = Color::FromBytes(73, 53, 51);
constexpr float kSlide = 0.5f;

// `w` must carry a TextExt, since the result of Get is used unchecked. Returning `w` lets layout
// calls follow.
ui::W Ink(ui::W w) {
    w.Get<TextExt>()->color = kInk;
    return w;
}
}  // namespace

// ---- confirmation ----

void ConfirmUI::AddListners() {
    UIBase::AddListners();
    // Reads the member at click time, so SetData can change the action without adding listeners
    // again. A copy runs, because the action may itself call SetData and replace the function
    // object while it is executing.
    if (ButtonExt* b = btn_confirm.get()) b->AddClickListner([this] {
        if (auto action = confirm_callback) action();
    });
    if (ButtonExt* b = btn_cancel.get()) b->AddClickListner([this] {
        if (auto action = cancel_callback) action();
    });
}

void ConfirmUI::SetData(const std::string& titleText, const std::string& descText, std::function<void()> confirm,
                        std::function<void()> cancel) {
    if (TextExt* t = txt_title.get()) t->text(titleText);
    if (TextExt* t = txt_desc.get()) t->text(descText);
    confirm_callback = std::move(confirm);
    cancel_callback = std::move(cancel);
    // Tests the members, not the parameters, which have been moved from by now. With an action for
    // confirm and none for cancel, only the confirm button shows.
    if (ButtonExt* b = btn_confirm.get()) b->SetActive(static_cast<bool>(confirm_callback));
    if (ButtonExt* b = btn_cancel.get()) b->SetActive(static_cast<bool>(cancel_callback));
}

// ---- explanation ----

void ExplainUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { Close(); });
}

void ExplainUI::SetData(const std::string& title, const std::string& descTitle, const std::string& desc) {
    if (TextExt* t = Txt_Title.get()) t->text(title);
    if (TextExt* t = Txt_DescriptionTitle.get()) t->text(descTitle);
    if (TextExt* t = Txt_Description.get()) t->text(desc);
}

// ---- purchase mask ----

void LoadingMaskUI::SetLoadingDes(const std::string& str) {
    if (engine::Text* t = Txt_Desc.get()) t->SetText(str);
}

void LoadingMaskUI::Show() {
    UIBase::Show();
    if (isClose) {
        // Cleared before closing, so one request closes one showing; left set, it would close the
        // next mask too.
        isClose = false;
        UIManager::Close(kName);
    }
}

void LoadingMaskUI::Close() {
    UIBase::Close();
    // Emptied so that the next mask does not open with the old description.
    if (engine::Text* t = Txt_Desc.get()) t->SetText("");
}

// ---- floor-switch cover ----

void CrossLoadingUI::WholeOverlay(std::function<void()> then) {
    // Holds one action at a time: a second call before the cover is complete replaces the first.
    // An action stored here while the cover is still moving is run by the slide's completion in
    // Show.
    callback = std::move(then);
    if (overlayAll && callback) {
        // Taken out of the member first, so it runs once and may itself register a follow-up
        // through WholeOverlay.
        auto run = std::exchange(callback, nullptr);
        run();
    }
}

void CrossLoadingUI::Show() {
    UIBase::Show();
    // Still set from an earlier exit, this would make FadeOut return at once.
    fading_ = false;
    if (waitClose) {
        FadeOut();
        return;
    }
    engine::RectTransform* c = Content.get();
    overlayAll = false;
    // With nothing to slide, the cover counts as complete and a waiting action runs now.
    if (!c) {
        overlayAll = true;
        WholeOverlay(std::move(callback));
        return;
    }
    // Starts one screen height above its place and slides to local y 0: on a screen 1920 high, a
    // cover at anchored y 0 starts from 1920.
    engine::Vector2 at = c->anchoredPosition();
    c->SetAnchoredPosition({at.x, at.y + static_cast<float>(engine::Screen::height)});
    engine::Ref<CrossLoadingUI> self(this);
    slide_.Kill();
    slide_ = engine::Tweens::LocalMoveY(c->transform(), 0, kSlide).OnComplete([self] {
        CrossLoadingUI* s = self.get();
        if (!s) return;
        s->overlayAll = true;
        if (auto run = std::exchange(s->callback, nullptr)) run();
    });
}

void CrossLoadingUI::FadeOut() {
    if (fading_) return;
    fading_ = true;
    // Stops an entry slide that is still running, as two tweens would otherwise pull the same y in
    // opposite directions.
    slide_.Kill();
    engine::RectTransform* c = Content.get();
    if (!c) {
        Close();
        return;
    }
    engine::Ref<CrossLoadingUI> self(this);
    slide_ = engine::Tweens::LocalMoveY(c->transform(), static_cast<float>(engine::Screen::height), kSlide).OnComplete([self] {
        if (CrossLoadingUI* s = self.get()) s->Close();
    });
}

void CrossLoadingUI::OnTeardown() {
    slide_.Kill();
    UIBase::OnTeardown();
}

// ---- tap effect ----

void ClickUI::Update() {
    engine::GameObject* effect = ClickEffect.get();
    if (!effect) return;
    auto* playing = effect->GetComponent<engine::SkeletonAnimation>();
    // Evaluated before the press below is handled, so a tap on an idle effect shows its ring from
    // the next Update on.
    if (engine::GameObject* r = ring.get()) {
        auto entry = playing ? playing->state.GetCurrent(0) : nullptr;
        bool on = entry && !entry->IsComplete();
        if (r->activeSelf() != on) r->SetActive(on);
    }
    if (!engine::Input::PrimaryPressedThisFrame()) return;
    auto* rect = effect->GetComponent<engine::RectTransform>();
    engine::Vector2 p = engine::Input::PrimaryPosition();
    // Converts the pointer from screen pixels to canvas units: with a canvas 1080 wide on a screen
    // 540 wide, a press at x 270 lands at 540. Without a canvas rect the two sizes are equal and
    // the position is kept. The result fits the effect's bottom-left anchor, and the lower bound
    // of 1 prevents a division by zero.
    engine::Vector2 canvas{static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    if (UIManager* m = UIManager::Instance())
        if (engine::RectTransform* r = m->canvasRect.get()) canvas = r->size();
    float sw = static_cast<float>(std::max(1, engine::Screen::width));
    float sh = static_cast<float>(std::max(1, engine::Screen::height));
    if (rect) rect->SetAnchoredPosition({p.x * canvas.x / sw, p.y * canvas.y / sh});
    if (auto* figure = effect->GetComponent<engine::SkeletonAnimation>()) {
        // Cleared first, so that a tap during a running effect starts it over.
        figure->state.ClearTracks();
        figure->state.SetAnimation(0, "idle", false);
    }
    ++plays_;
}

// ---- templates ----

engine::GameObject* EnsureClickUI(engine::Transform* parent) {
    if (ClickUI* live = ClickUI::instance()) return live->gameObject();
    ui::W layer = parent ? ui::Wrap(parent->gameObject()).Node("ClickUI") : ui::RootCanvas("ClickUI", 50);
    layer.Stretch().RaycastTarget(false);
    // Inactive while it is put together, so ClickUI wakes with both Refs set; Awake then stores
    // the instance that the check at the top finds.
    layer.Active(false);
    auto* click = layer.Add<ClickUI>();
    ui::W effect = layer.Node("ClickEffect").Anchor(ui::BottomLeft).Size(10, 10);
    auto* figure = effect.Add<engine::SkeletonGraphic>();
    // Update plays the animation by the name "idle", and its duration decides how long the ring
    // stays visible after a tap.
    figure->skeletonDataAsset = engine::SkeletonData::Parse(
        R"({"name": "ClickEffect", "width": 40, "height": 40, "bones": [{"name": "root"}],
            "animations": [{"name": "idle", "duration": 0.3}]})");
    ui::W r = effect.Panel("Ring", Color{1, 1, 1, 0.55f}).Size(60, 60).RaycastTarget(false);
    r.Active(false);
    click->ClickEffect = effect.go();
    click->ring = r.go();
    layer.Active(true);
    return layer.go();
}

void RegisterDialogTemplates() {
    RegisterScreen<ConfirmUI>(
        ConfirmUI::kName,
        [](ui::W& root, ConfirmUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(820, 560);
            s.txt_title = Ink(AddText(panel, "txt_title", "提示", 48)).Anchor(ui::Top).Pos(0, -40).Size(760, 80).Align(engine::TextAnchor::MiddleCenter)
                              .Get<TextExt>();
            s.txt_desc = Ink(AddText(panel, "txt_desc", "", 36)).Anchor(ui::Top).Pos(0, -150).Size(740, 220)
                             .Get<TextExt>();
            // The buttons' centres are 380 apart and each is 300 wide, which leaves a gap of 80.
            // The positions are fixed, so a button shown alone stays on its own side.
            s.btn_cancel = AddButton(panel, "btn_cancel", "取消", 36).Anchor(ui::Bottom).Pos(-190, 50).Size(300, 100)
                               .Get<ButtonExt>();
            s.btn_confirm = AddButton(panel, "btn_confirm", "确定", 36).Anchor(ui::Bottom).Pos(190, 50)
                                .Size(300, 100).Get<ButtonExt>();
        },
        ScreenLook{true, true});
    RegisterScreen<ExplainUI>(
        ExplainUI::kName,
        [](ui::W& root, ExplainUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(860, 1100);
            s.Txt_Title = Ink(AddText(panel, "Txt_Title", "说明", 50)).Anchor(ui::Top).Pos(0, -40).Size(700, 80).Align(engine::TextAnchor::MiddleCenter)
                              .Get<TextExt>();
            s.Txt_DescriptionTitle = Ink(AddText(panel, "Txt_DescriptionTitle", "", 38)).Anchor(ui::Top)
                                         .Pos(0, -150).Size(780, 60).Get<TextExt>();
            ui::W body = Ink(AddText(panel, "Txt_Description", "", 32)).Anchor(ui::Top).Pos(0, -230).Size(780, 760);
            body.Align(engine::TextAnchor::UpperLeft);
            s.Txt_Description = body.Get<TextExt>();
            s.Btn_Close = AddButton(panel, "Btn_Close", "知道了", 36).Anchor(ui::Bottom).Pos(0, 40).Size(300, 100)
                              .Get<ButtonExt>();
        },
        ScreenLook{true, true});
    RegisterScreen<LoadingMaskUI>(
        LoadingMaskUI::kName,
        [](ui::W& root, LoadingMaskUI& s) {
            root.Panel("Mask", Color{0, 0, 0, 0.5f}).Stretch();  // takes every tap while it is up
            s.Txt_Desc = root.Label("Txt_Desc", "", 40).Size(800, 80).Color(Color::white()).Get<engine::Text>();
        },
        ScreenLook{false, false});
    RegisterScreen<CrossLoadingUI>(
        CrossLoadingUI::kName,
        [](ui::W& root, CrossLoadingUI& s) {
            ui::W cover = root.Panel("Content", Color::FromBytes(250, 226, 180)).Stretch();
            // A child of the cover, so it moves along when Show and FadeOut slide Content.
            cover.Label("Txt_Loading", "加载中...", 48).Size(600, 100).Color(kInk);
            s.Content = cover.Get<engine::RectTransform>();
        },
        ScreenLook{false, false});
}

}  // namespace Tolmek_HotFix
