/*
 * Fills a speech row that sits inside a larger screen: it picks the speaking side, puts name and
 * figure there and hands the translated line back through a callback, as the row does not type it
 * itself. Both line overloads of SetData reduce their input to a left and a right role id and meet
 * in Line; the choice overload shows two answer buttons instead. dialogeuDir links the steps: Line
 * sets it and LoadRole reads it to place the figure. The row's widget tree comes from a template
 * registered during static initialisation.
 */
#include "game/guide/ui/dialogue_item.h"

#include <cstdlib>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {

// An empty id gives null without a table lookup; callers test the result, so a line may have no
// known speaker.
const Configs::NPCItem* Npc(const std::string& id) { return id.empty() ? nullptr : Configs::Get_NPC(id); }

// An id without a row gives an empty name, which also clears the name an earlier line left in the
// label.
std::string NameOf(const std::string& id) {
    const auto* row = Npc(id);
    return row ? Configs::TranslateLanguage(row->name) : std::string();
}

// Lenient: the leading number of the text, 0 when there is none.
int Direction(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

void DialogueItem::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* a = Btn_ChoiceA.get()) a->AddClickListner([this] {
        // Calls a copy, so an action that replaces choiceAction through SetData does not destroy
        // the function that is still running.
        if (auto act = choiceAction) act("A");
        // Only the answer not taken disappears; the choice overload of SetData shows both buttons
        // again.
        if (ButtonExt* b = Btn_ChoiceB.get()) b->SetActive(false);
    });
    if (ButtonExt* b = Btn_ChoiceB.get()) b->AddClickListner([this] {
        if (auto act = choiceAction) act("B");
        if (ButtonExt* a = Btn_ChoiceA.get()) a->SetActive(false);
    });
}

void DialogueItem::Line(std::function<void(const std::string&)> action, const std::string& param, const std::string& leftRole,
                        const std::string& rightRole) {
    // Splits at the first colon only: "1:Guide_7" gives direction "1" (right) and contentId
    // "Guide_7". Without a colon the whole text is the direction and contentId becomes empty.
    auto colon = param.find(':');
    std::string dir = colon == std::string::npos ? param : param.substr(0, colon);
    dialogeuDir = Direction(dir) == 0 ? eDialogeuDir::Left : eDialogeuDir::Right;
    bool left = dialogeuDir == eDialogeuDir::Left;
    if (engine::GameObject* g = Trans_LeftRole.get()) g->SetActive(left);
    if (engine::GameObject* g = Trans_RightRole.get()) g->SetActive(!left);
    contentId = colon == std::string::npos ? std::string() : param.substr(colon + 1);
    const std::string& speaker = left ? leftRole : rightRole;
    // Only the speaking side's label is written; the other side has just been hidden and keeps its
    // old name.
    if (TextExt* t = (left ? Txt_LeftName : Txt_RightName).get()) t->text(NameOf(speaker));
    // Runs after dialogeuDir is set, because the owner chooses the printer by that side.
    if (action) action(Configs::TranslateLanguage(contentId));
    if (const auto* row = Npc(speaker)) LoadRole(row->template_);
}

void DialogueItem::SetData(std::function<void(const std::string&)> action, const std::string& param, const std::string& eventId) {
    const auto* qa = Configs::Get_RandomQA(eventId);
    // A missing quiz row becomes two empty ids, so the text is still delivered, without a name or
    // a figure.
    Line(std::move(action), param, qa ? qa->leftRole : std::string(), qa ? qa->createRole : std::string());
}

void DialogueItem::SetData(std::function<void(const std::string&)> action, const std::string& param,
                           const std::vector<std::string>& roleIds) {
    // A list with fewer than two ids is padded with empty ones instead of being read past its end.
    Line(std::move(action), param, roleIds.size() > 0 ? roleIds[0] : std::string(), roleIds.size() > 1 ? roleIds[1] : std::string());
}

void DialogueItem::SetData(std::function<void(const std::string&)> choice, const std::vector<std::string>& choiceKeys,
                           const std::string& eventId) {
    choiceAction = std::move(choice);
    const auto* qa = Configs::Get_RandomQA(eventId);
    std::string speaker = qa ? qa->leftRole : std::string();
    // An earlier answer may have hidden one of the buttons, so both are switched on each time.
    if (ButtonExt* a = Btn_ChoiceA.get()) a->SetActive(true);
    if (ButtonExt* b = Btn_ChoiceB.get()) b->SetActive(true);
    // A missing key leaves its label blank, so a short list cannot be read out of range.
    if (TextExt* t = Txt_ChoiceA_Desc.get()) t->text(choiceKeys.size() > 0 ? Configs::TranslateLanguage(choiceKeys[0]) : "");
    if (TextExt* t = Txt_ChoiceB_Desc.get()) t->text(choiceKeys.size() > 1 ? Configs::TranslateLanguage(choiceKeys[1]) : "");
    if (TextExt* t = Txt_LeftName.get()) t->text(NameOf(speaker));
    if (const auto* row = Npc(speaker)) LoadRole(row->template_);
}

// Replaces the row's single figure. The old one is destroyed only once the new data and its anchor
// are found, so a failed load leaves the previous figure in place.
void DialogueItem::LoadRole(const std::string& figureName) {
    std::string asset = figureName + "_SkeletonData";
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::Load(asset);
    if (!data) {
        engine::Debug::Log(asset + "加载失败");
        return;
    }
    bool left = dialogeuDir == eDialogeuDir::Left;
    engine::RectTransform* at = (left ? Trans_LeftTargetPos : Trans_RightTargetPos).get();
    if (!at) return;
    if (engine::SkeletonGraphic* old = roleGraphic.get()) engine::GameObject::Destroy(old->gameObject());
    engine::SkeletonGraphic* g = engine::SkeletonGraphic::NewSkeletonGraphicGameObject(data, at->transform());
    g->transform()->localPosition = {0, 0, 0};
    // The negative x scale mirrors the left figure, so the two sides face opposite ways.
    g->transform()->localScale = {left ? -2.3f : 2.3f, 2.3f, 0};
    g->initialSkinName = "default";
    g->Initialize(true);
    g->skeleton.SetSlotsToSetupPose();
    g->state.SetAnimation(0, "front_stand_idle", true);
    // Kept so that the next load can destroy this figure, whichever side it stands on.
    roleGraphic = g;
}

void DialogueItem::RegisterTemplate() {
    // Within this member function kTemplate is the class's template name, not the flag of the same
    // name at the end of the file.
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        return BuildInactive(kTemplate, parent, [](ui::W& w) {
            w.Size(1000, 260);
            auto* row = w.Add<DialogueItem>();
            ui::W left = w.Node("Trans_LeftRole").Stretch();
            row->Trans_LeftRole = left.go();
            row->Trans_LeftTargetPos = left.Node("Trans_LeftTargetPos").Anchor(ui::BottomLeft).Pos(100, 20).Size(10, 10).rect();
            row->Txt_LeftName = InkText(left, "Txt_LeftName", "", 36, Color::FromBytes(73, 53, 51)).Anchor(ui::TopLeft).Pos(220, -10).Size(300, 50)
                                    .Get<TextExt>();
            row->LeftPrinter = InkText(left, "LeftPrinter", "", 36, Color::FromBytes(73, 53, 51), engine::TextAnchor::UpperLeft)
                                   .Stretch(220, 20, 20, 70)
                                   .Get<TextExt>();
            ui::W right = w.Node("Trans_RightRole").Stretch();
            row->Trans_RightRole = right.go();
            row->Trans_RightTargetPos = right.Node("Trans_RightTargetPos").Anchor(ui::BottomRight).Pos(-100, 20).Size(10, 10).rect();
            row->Txt_RightName = InkText(right, "Txt_RightName", "", 36, Color::FromBytes(73, 53, 51)).Anchor(ui::TopRight).Pos(-220, -10).Size(300, 50)
                                     .Get<TextExt>();
            row->RightPrinter = InkText(right, "RightPrinter", "", 36, Color::FromBytes(73, 53, 51), engine::TextAnchor::UpperRight)
                                    .Stretch(20, 20, 220, 70)
                                    .Get<TextExt>();
            // Both buttons start inactive, so a row used for a plain line shows no choices.
            ui::W a = AddButton(w, "Btn_ChoiceA", "", 34).Anchor(ui::Left).Pos(230, 0).Size(360, 100).Active(false);
            row->Btn_ChoiceA = a.Get<ButtonExt>();
            row->Txt_ChoiceA_Desc = a.Find("Txt").Get<TextExt>();
            ui::W b = AddButton(w, "Btn_ChoiceB", "", 34).Anchor(ui::Right).Pos(-230, 0).Size(360, 100).Active(false);
            row->Btn_ChoiceB = b.Get<ButtonExt>();
            row->Txt_ChoiceB_Desc = b.Find("Txt").Get<TextExt>();
        });
    });
}

namespace {
// Initialising this flag performs the registration; the comma expression drops the void result and
// yields true.
[[maybe_unused]] const bool kTemplate = (DialogueItem::RegisterTemplate(), true);
}  // namespace

}  // namespace Tolmek_HotFix
