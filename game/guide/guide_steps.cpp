/*
 * Runs the general tutorial actions as sub-steps: Init reads a step's fields from its graph node,
 * Run starts the visible part, and End finishes the step and brings its OnEnd effect. The camera,
 * music and dream sound steps call End inside Run, so their whole effect sits in OnEnd. The
 * dialogue, naming, dishes and eye-opening steps end later from a screen's callback, and the task
 * highlight ends by a timer. Those callbacks hold the bare step pointer, so a step must outlive
 * them. Static registration at the bottom ties each class to its name.
 */
#include "game/guide/guide_steps.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/audio/audio_manager.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/data/player_data.h"
#include "engine/ui/rect_transform.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/guide/ui/guide_overlays.h"
#include "game/restaurant/camera_adapter.h"
#include "game/managers/game_date_manager.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {
// Reads a point from a JSON array field. A missing field, a non-array or fewer than two elements
// gives the default vector; otherwise a non-numeric or absent element counts as 0, so [3, 4]
// becomes (3, 4, 0) and ["a", 5] becomes (0, 5, 0).
engine::Vector3 PointOf(const engine::GraphNode& node, const char* field) {
    auto it = node.fields.find(field);
    if (it == node.fields.end() || !it->is_array() || it->size() < 2) return {};
    auto at = [&](size_t i) { return i < it->size() && (*it)[i].is_number() ? (*it)[i].get<float>() : 0.0f; };
    return {at(0), at(1), at(2)};
}
}  // namespace

// ---- camera ----

void CameraFocusStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    FocusPosition = PointOf(node, "FocusPosition");
}

void CameraFocusStep::Run() {
    SubStep::Run();
    End();
}

// The step does not wait for the camera to arrive: the move is requested as the step finishes, so
// later steps can run while it is under way.
void CameraFocusStep::OnEnd() { CameraManager::instance()->Focus(FocusPosition, kMoveSpeed); }

// ---- dialogue ----

void GuideDialogStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    LanID = node.Text("LanID");
    // A node without a role passes an empty object to FromJson, so that function also has to
    // accept missing keys.
    dialogRole = DialogRole::FromJson(node.fields.value("dialogRole", nlohmann::json::object()));
}

void GuideDialogStep::Run() {
    UIManager::Show<DialogueUI>(eUIType::DialogueUI, [this](DialogueUI* ui) {
        if (ui) ShowDialog(ui);
    });
}

void GuideDialogStep::ShowDialog(DialogueUI* ui) {
    data = std::make_shared<GuideDialogData>();
    data->lanID = LanID;
    data->leftRoleID = dialogRole.roleID;
    data->dialogRole = dialogRole;
    // On the live path this callback is what ends the step; showing the dialogue alone does not.
    data->nextFunc = [this] { Clicked(); };
    ui->SetData(data);
}

void GuideDialogStep::Clicked() {
    // The screen is closed before End, so that a following dialogue step which opens the same
    // screen does not have it closed by this one.
    UIManager::Close(eUIType::DialogueUI);
    data.reset();
    End();
}

// ---- music and sound ----

void PlayBGMStep::Run() {
    SubStep::Run();
    End();
}

// The time of day is read when the step ends, so a replay picks the track for the present hour and
// not for the one at which the step first ran.
void PlayBGMStep::OnEnd() { AudioManager::PlayBgm(GameDateManager::instance()->IsDayTime ? "bgm_day" : "bgm_night"); }

void PlayDreamClipStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    Play = node.Bool("Play", true);
}

void PlayDreamClipStep::Run() {
    SubStep::Run();
    End();
}

void PlayDreamClipStep::OnEnd() {
    if (Play) {
        // Stopping the clip leaves hasPlay set, so a sequence of play, stop, play starts the sound
        // once, stops it, and then does nothing until the flag is reset.
        if (hasPlay) return;
        hasPlay = true;
        AudioManager::PlaySound(kClip, true);
    } else {
        AudioManager::StopSound(kClip);
    }
}

// ---- naming, dishes, eyes ----

void SetNameStep::Run() {
    SubStep::Run();
    UIManager::Show<NameUI>(eUIType::NameUI, [this](NameUI* ui) {
        if (ui) ui->SetData([this] { DelayEnd(); });
    });
}

void SetNameStep::DelayEnd() {
    Tools::DelayCallOnce::Do(1.0f, [this] { End(); });
}

void SetNameStep::OnEnd() {
    // Only an absent or empty name is replaced, so a name the player has entered survives both the
    // normal end and a replay.
    const auto& name = PlayerData::data().userName;
    if (!name || name->empty()) PlayerData::instance().SetUserName(NameUI::DefaultShopName());
}

void Show6DishesStep::Run() {
    SubStep::Run();
    UIManager::Show<Show6DishesUI>(eUIType::Show6DishesUI, [this](Show6DishesUI* ui) {
        if (!ui) return;
        // The black overlay is lifted only once the dishes screen exists, so it stays up while
        // that screen is loading.
        BlackUI::Show100Black(false);
        ui->SetData([this] { End(); });
    });
}

void Show6DishesStep::OnEnd() {
    // Without the "G014" row nothing is unlocked and the step still ends normally.
    if (const auto* row = Configs::Get_Global("G014"))
        for (const auto& id : row->param2) RecipeManager::instance()->UnlockRecipe(std::string(id));
}

// ---- switches and the task button ----

constinit engine::Hook<void(bool)> GuideParamSetStep::showMainUI{"MainUI.ShowMainUI"};

void GuideParamSetStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    // Dragging defaults to on when the node leaves the field out, so a graph has to switch it off
    // explicitly.
    enableDrag = node.Bool("enableDrag", true);
    blackScreen = node.Bool("blackScreen");
    blockClick = node.Bool("blockClick");
    showMain = node.Bool("showMain");
}

void GuideParamSetStep::Run() {
    SubStep::Run();
    // With no camera adapter the drag switch is skipped, while the overlay, blocker and main
    // screen settings still apply.
    if (CameraAdapterBase* camera = CameraManager::instance()->CameraAdapter.get()) camera->EnableMove(enableDrag);
    BlackUI::Create();
    BlackUI::Show100Black(blackScreen);
    BlackUI::BlockAll(blockClick);
    showMainUI(showMain);
    End();
}

namespace {
// Searches depth first, testing a transform before its children and the children in order, so the
// first match wins when names repeat. Null means that no transform in the subtree has the name.
engine::Transform* FindNamed(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* found = FindNamed(t->GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

void FocusTaskStep::Run() {
    SubStep::Run();
    UIBase* main = UIManager::GetShowInstance(eUIType::MainUI);
    engine::Transform* button = main ? FindNamed(main->transform(), "Btn_Task") : nullptr;
    // The button is held through a Ref because the mask may open later; if the button is gone by
    // then, the hole is placed at the zero point.
    UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [button = engine::Ref<engine::GameObject>(button ? button->gameObject() : nullptr)](
                                                        DigHoleUI* mask) {
        if (!mask) return;
        engine::Vector3 at{};
        if (engine::GameObject* b = button.get()) {
            at = b->transform()->position();
            if (auto* rect = b->GetComponent<engine::RectTransform>()) {
                engine::Vector3 c[4];
                rect->GetWorldCorners(c);
                // The hole needs the middle of the rectangle, while position() gives the pivot,
                // which may lie elsewhere. Opposite corners (100, 200) and (300, 260) give (200,
                // 230).
                at = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0};
            }
        }
        mask->SetData(at.x, at.y, kWidth, kHeight, nullptr, true);
    });
    // The highlight lasts a second whatever the player does.
    Tools::DelayCallOnce::Do(kSeconds, [this] {
        UIManager::Close(eUIType::DigHoleUI);
        End();
    });
}

void ShowAwakeUIStep::Run() {
    SubStep::Run();
    UIManager::Show<AwakeEffectUI>(eUIType::AwakeEffectUI, [this](AwakeEffectUI* ui) {
        if (!ui) return;
        ui->RegisterCallback([this] { End(); });
        // The overlay is lowered through a frame call instead of right here, so it still covers
        // the picture while this callback runs.
        Tools::FrameCallOnce::Do([] { BlackUI::Show100Black(false); });
    });
}

namespace {
void ForgetDreamClip() { PlayDreamClipStep::hasPlay = false; }
// The flag is static and outlives the step objects, so it joins the Game reset to let the dream
// sound play again afterwards.
[[maybe_unused]] const bool kDreamReset = engine::Resets::Join(engine::Resets::Floor::Game, &ForgetDreamClip);
// The chain runs from left to right and stops at the first false, which would leave the steps
// after it unregistered.
[[maybe_unused]] const bool kSteps =
    RegisterSubStep<CameraFocusStep>("CameraFocusStep") && RegisterSubStep<GuideDialogStep>("GuideDialogStep") &&
    RegisterSubStep<PlayBGMStep>("PlayBGMStep") && RegisterSubStep<PlayDreamClipStep>("PlayDreamClipStep") &&
    RegisterSubStep<SetNameStep>("SetNameStep") && RegisterSubStep<Show6DishesStep>("Show6DishesStep") &&
    RegisterSubStep<ShowAwakeUIStep>("ShowAwakeUIStep") && RegisterSubStep<GuideParamSetStep>("GuideParamSetStep") &&
    RegisterSubStep<FocusTaskStep>("FocusTaskStep");
}  // namespace

}  // namespace Tolmek_HotFix
