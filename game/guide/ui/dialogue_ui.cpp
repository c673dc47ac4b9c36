/*
 * Shows one dialogue line at a time and holds back the next step until the text is typed out.
 * SetData resets the screen, then the data object's AfterLoaded and RenderContent call back into
 * it to fill the speakers and start Print, whose completion ends in TypedOut. PrintOver is the
 * gate between the two kinds of input: Hurry acts only while it is false, Continue only while it
 * is true. Continue shuts the gate before it runs nextFunc, so that the callback can set up the
 * next line.
 */
#include "game/guide/ui/dialogue_ui.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "engine/ui/input.h"
#include "game/configs/configs.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {

const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kNameBg = Color::FromBytes(236, 160, 90);

// Falls back to the raw id, so a speaker without an NPC row still shows some name.
std::string NpcName(const std::string& id) {
    if (const auto* row = Configs::Get_NPC(id)) return Configs::TranslateLanguage(row->name);
    return id;
}

// Accepts null and skips SetActive when the state already matches.
void SetShown(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}

}  // namespace

// ---- speakers ----

void DialogRole::LoadRoleData() {
    if (go.empty()) return;
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::Load(go);
    if (!data) return;
    // The lists are not cleared first, so a second call adds the same names again; the first
    // entry, and with it the choice, stays the same. A figure without skins or animations leaves
    // the authored choice alone.
    for (const std::string& s : data->skins) skinNames.push_back(s);
    if (!skinNames.empty()) skinName = skinNames.front();
    for (const auto& a : data->animations) animations.push_back(a.name);
    if (!animations.empty()) animation = animations.front();
}

DialogRole DialogRole::FromJson(const nlohmann::json& j) {
    DialogRole r;
    // Anything but an object yields a default role. Below, a missing key takes its default too,
    // but a key holding an incompatible type makes value() throw.
    if (!j.is_object()) return r;
    r.roleID = j.value("roleID", std::string());
    r.npcName = j.value("npcName", std::string());
    // Only 1 selects the right; any other number counts as left.
    r.roleDirection = j.value("roleDirection", 0) == 1 ? eRoleDirection::Right : eRoleDirection::Left;
    r.go = j.value("go", std::string());
    r.isColor = j.value("isColor", false);
    // Needs exactly four channels, otherwise the colour stays white. Dividing by 255 maps [255,
    // 51, 0, 255] to (1, 0.2, 0, 1).
    if (auto c = j.find("color"); c != j.end() && c->is_array() && c->size() == 4)
        r.color = Color{(*c)[0].get<float>() / 255, (*c)[1].get<float>() / 255, (*c)[2].get<float>() / 255,
                        (*c)[3].get<float>() / 255};
    r.animation = j.value("animation", std::string());
    r.skinName = j.value("skinName", std::string());
    return r;
}

// ---- the data ----

void DialogData::AfterLoaded(DialogueUI* screen) {
    // The screen is remembered because RenderContent takes no argument and finds its target
    // through this reference.
    ui = screen;
    RenderContent();
}

void DialogData::RenderContent() {
    DialogueUI* s = ui.get();
    if (!s) return;
    if (leftRoleID.empty()) {
        SetShown(s->Trans_LeftRole.get(), false);
    } else {
        // The left side shows either the figure or the head picture: naming skeleton data hides
        // the head, even if that data then fails to load.
        bool figure = !dialogRole.go.empty();
        if (figure) s->SetLeftRoleAnim(dialogRole);
        if (engine::Image* head = s->Img_LeftHead.get()) SetShown(head->gameObject(), !figure);
        SetShown(s->Trans_LeftRole.get(), true);
        // The authored name wins, then the translated name of the NPC row, then the id itself.
        if (TextExt* t = s->Txt_LeftName.get()) t->text(!dialogRole.npcName.empty() ? dialogRole.npcName : NpcName(leftRoleID));
    }
    if (rightRoleID.empty()) {
        SetShown(s->Trans_RightRole.get(), false);
    } else {
        // The right side takes only a name here; dialogRole applies to the left speaker alone.
        SetShown(s->Trans_RightRole.get(), true);
        if (TextExt* t = s->Txt_RightName.get()) t->text(NpcName(rightRoleID));
    }
    // Typing starts last, when the sides are set up. An empty key starts nothing, and SetData then
    // marks the line as done.
    if (!lanID.empty()) s->Print(Configs::TranslateLanguage(lanID));
}

// ---- the screen ----

void DialogueUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Next.get()) b->AddClickListner([this] { Hurry(); });
    if (ButtonExt* b = SkipButton.get()) b->AddClickListner([this] { Continue(); });
}

void DialogueUI::SetData(std::shared_ptr<DialogData> d) {
    data = std::move(d);
    PrintOver = false;
    SetShown(root.get(), true);
    // Both sides are cleared, since the next line may be typed on the other side and would leave
    // the old text standing.
    for (TextExt* t : {LeftPrinter.get(), RightPrinter.get()})
        if (t) t->text("");
    if (ButtonExt* skip = SkipButton.get()) skip->SetActive(false);
    // With null data the box stays empty and PrintOver stays false, so nothing can be continued
    // until a later call shows a line.
    if (!data) return;
    data->AfterLoaded(this);
    // A line without text has nothing to type: it counts as typed out, so it can go on.
    if (data->lanID.empty()) TypedOut();
}

// Must choose the side by the same test as Print, or Hurry would speed up a printer that is not
// typing. With both speakers set, the left one wins.
TextPrinter* DialogueUI::SpeakingPrinter() {
    TextExt* label = data && !data->leftRoleID.empty() ? LeftPrinter.get() : RightPrinter.get();
    return label ? TypeTextComponentUtility::PrinterOf(label) : nullptr;
}

void DialogueUI::Print(const std::string& content) {
    // Repeated from SetData because Print is public and may start a new text on its own.
    PrintOver = false;
    if (ButtonExt* skip = SkipButton.get()) skip->SetActive(false);
    TextExt* label = data && !data->leftRoleID.empty() ? LeftPrinter.get() : RightPrinter.get();
    if (!label) return;
    // The callback holds a Ref, not a bare pointer, as the screen may be gone by the time the
    // typing ends.
    engine::Ref<DialogueUI> self(this);
    TypeTextComponentUtility::Print(label, content, speed, [self] {
        if (DialogueUI* s = self.get()) s->TypedOut();
    });
}

void DialogueUI::TypedOut() {
    PrintOver = true;
    if (ButtonExt* skip = SkipButton.get()) skip->SetActive(true);
}

void DialogueUI::LineShown() { TypedOut(); }

void DialogueUI::Hurry() {
    if (PrintOver) return;
    // At the default 0.1 s a character this gives about 0.017 s, so 30 remaining characters take
    // 0.5 s instead of 3 s.
    if (TextPrinter* p = SpeakingPrinter(); p && p->IsSkippable()) p->SpeedUp(p->speed / kHurry);
}

void DialogueUI::Continue() {
    if (!PrintOver) return;
    // Reset before the callback, not after: nextFunc may show a line that is complete at once, and
    // a later reset would block it. The callback is also copied, since replacing data can destroy
    // the original while it runs.
    PrintOver = false;
    if (ButtonExt* skip = SkipButton.get()) skip->SetActive(false);
    if (data)
        if (auto next = data->nextFunc) next();
}

void DialogueUI::Update() {
    if (PrintOver && engine::Input::anyKeyDown()) Continue();
}

void DialogueUI::SetLeftRoleAnim(const DialogRole& role) {
    engine::RectTransform* target = Trans_TargetPos.get();
    if (!target) return;
    // The figure is expected as the anchor's first child. It is removed before the new one loads,
    // so a failed load leaves the place empty.
    if (target->transform()->childCount() > 0) engine::GameObject::Destroy(target->transform()->GetChild(0)->gameObject());
    std::shared_ptr<const engine::SkeletonData> skeleton = role.go.empty() ? nullptr : engine::SkeletonData::Load(role.go);
    if (!skeleton) return;
    engine::SkeletonGraphic* figure = engine::SkeletonGraphic::NewSkeletonGraphicGameObject(skeleton, target->transform());
    if (!figure) return;
    // The negative x scale mirrors the figure.
    figure->transform()->localScale = {-2.3f, 2.3f, 0};
    figure->transform()->SetPosition(target->transform()->position());
    if (!role.skinName.empty()) figure->initialSkinName = role.skinName;
    figure->Initialize(true);
    if (!role.animation.empty()) figure->state.SetAnimation(0, role.animation, true);
    // The figure's tint is optional: reset() leaves it unset, which differs from setting white.
    if (role.isColor)
        figure->bodyColor = role.color;
    else
        figure->bodyColor.reset();
}

// Hides the box only; Btn_Next lies outside root and stays. SetData brings the box back.
void DialogueUI::Hide() { SetShown(root.get(), false); }

void DialogueUI::Close() {
    UIBase::Close();
    // Keeps a key press after closing from running the closed line's nextFunc.
    PrintOver = false;
}

void DialogueUI::RegisterTemplate() {
    RegisterScreen<DialogueUI>(eUIType::DialogueUI, [](ui::W& w, DialogueUI& s) {
        // The whole screen hurries the typing; the box sits at the bottom.
        ui::W next = AddButton(w, "Btn_Next", "").Stretch().Color(0, 0, 0, 0.25f);
        s.Btn_Next = next.Get<ButtonExt>();
        if (auto* label = next.Find("Txt").go()) label->SetActive(false);
        ui::W box = w.Panel("root", kPaper).Anchor(ui::Bottom).Pos(0, 60).Size(1020, 470);
        s.root = box.go();
        ui::W left = box.Node("Trans_LeftRole").Anchor(ui::TopLeft).Pos(30, 0).Size(480, 90);
        s.Trans_LeftRole = left.go();
        s.Trans_TargetPos = left.Node("Trans_TargetPos").Anchor(ui::BottomLeft).Pos(135, 100).Size(10, 10).rect();
        s.Img_LeftHead = left.Panel("Img_LeftHead", kNameBg).Anchor(ui::BottomLeft).Pos(0, 100).Size(180, 180).Get<engine::Image>();
        ui::W leftName = left.Panel("NameBg", kNameBg).Anchor(ui::BottomLeft).Pos(200, 15).Size(260, 75);
        s.Txt_LeftName = InkText(leftName, "Txt_LeftName", "", 40, Color::white()).Stretch().Get<TextExt>();
        ui::W right = box.Node("Trans_RightRole").Anchor(ui::TopRight).Pos(-30, 0).Size(480, 90);
        s.Trans_RightRole = right.go();
        s.Img_RightHead = right.Panel("Img_RightHead", kNameBg).Anchor(ui::BottomRight).Pos(0, 100).Size(180, 180).Get<engine::Image>();
        ui::W rightName = right.Panel("NameBg", kNameBg).Anchor(ui::BottomRight).Pos(-200, 15).Size(260, 75);
        s.Txt_RightName = InkText(rightName, "Txt_RightName", "", 40, Color::white()).Stretch().Get<TextExt>();
        // The three labels share one frame and overlap, so the side that is not speaking has to be
        // empty.
        auto printer = [&](const char* name) {
            ui::W t = InkText(box, name, "", 46, kInk, engine::TextAnchor::UpperLeft).Stretch(60, 130, 60, 120);
            t.Overflow(engine::HorizontalWrapMode::Wrap, engine::VerticalWrapMode::Truncate);
            t.Add<TextPrinter>();
            return t.Get<TextExt>();
        };
        s.LeftPrinter = printer("LeftPrinter");
        s.RightPrinter = printer("RightPrinter");
        s.Txt_Content = printer("Txt_Content");
        ui::W skip = AddButton(box, "SkipButton", "继续", 40).Anchor(ui::BottomRight).Pos(-30, 30).Size(240, 90);
        s.SkipButton = skip.Get<ButtonExt>();
        // Stays hidden until TypedOut, so it appears only when pressing it has an effect.
        skip.Active(false);
        ui::W branch = w.Column("Trans_Branch", 24).Anchor(ui::Bottom).Pos(0, 600).Size(800, 560);
        branch.ChildAlign(engine::TextAnchor::LowerCenter).ControlChildren(false, false);
        s.Trans_Branch = branch.rect();
        ui::W item = AddButton(w, "DialogBranchItem", "", 44).Size(780, 120);
        s.DialogBranchItem = item.Get<ButtonExt>();
        item.Active(false);
    }, ScreenLook{false, false});
}

namespace {
[[maybe_unused]] const bool kTemplate = [] {
    DialogueUI::RegisterTemplate();
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
