#pragma once
// The dialogue screen: one line at a time, a speaker on the left or the right (a figure or a head
// picture), the line typed out at 0.1 s a character. Btn_Next hurries the typing (one sixth of the time
// per character for the rest of the line); once the line is typed out, the first press anywhere or the
// skip button runs the data's next action, once per line.
//
//   auto data = std::make_shared<DialogData>();
//   data->leftRoleID = "NPC_boss"; data->lanID = "Guide_101"; data->nextFunc = [] { ... };
//   UIManager::Show<DialogueUI>(eUIType::DialogueUI, [data](DialogueUI* ui) { if (ui) ui->SetData(data); });
//
// A line without a text key types nothing and counts as typed out at once, so it can be continued.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace engine {
class SkeletonGraphic;
}

namespace Tolmek_HotFix {

class TextPrinter;
class DialogueUI;

enum class eRoleDirection : int32_t { Left = 0, Right = 1 };

// A speaker as authored in a graph.
struct DialogRole {
    std::string roleID;
    std::string npcName;  // empty: the NPC row's translated name
    eRoleDirection roleDirection = eRoleDirection::Left;
    std::string go;  // the figure's skeleton data; empty for none
    bool isColor = false;
    engine::Color color{1, 1, 1, 1};
    std::string animation;
    std::string skinName;
    std::vector<std::string> skinNames, animations;

    // Appends the figure's skins and animations and takes the first of each (nothing without a figure).
    void LoadRoleData();
    void RefreshClicked() { LoadRoleData(); }
    // From a graph's "roleData" object (colour channels 0 to 255).
    static DialogRole FromJson(const nlohmann::json& j);
};

class DialogData {
public:
    virtual ~DialogData() = default;
    std::string leftRoleID;
    std::string rightRoleID;
    std::string lanID;
    DialogRole dialogRole;
    std::function<void()> nextFunc;
    engine::Ref<DialogueUI> ui;

    virtual void AfterLoaded(DialogueUI* screen);
    // Fills the screen: the speakers, their names, and the line typed out.
    virtual void RenderContent();
};

class DialogueUI : public UIBase {
public:
    static constexpr float kSpeed = 0.1f;
    static constexpr int kHurry = 6;

    engine::Ref<engine::GameObject> root;
    engine::Ref<ButtonExt> Btn_Next;
    engine::Ref<ButtonExt> SkipButton;
    engine::Ref<engine::GameObject> Trans_LeftRole, Trans_RightRole;
    engine::Ref<engine::RectTransform> Trans_TargetPos;
    engine::Ref<engine::Image> Img_LeftHead, Img_RightHead;
    engine::Ref<TextExt> Txt_LeftName, Txt_RightName;
    engine::Ref<TextExt> LeftPrinter, RightPrinter;
    engine::Ref<TextExt> Txt_Content;
    engine::Ref<engine::RectTransform> Trans_Branch;
    engine::Ref<ButtonExt> DialogBranchItem;  // the branch-button template (inactive)

    std::shared_ptr<DialogData> data;
    bool PrintOver = true;
    float speed = kSpeed;

    void SetData(std::shared_ptr<DialogData> d);
    // Types `content` on the speaking side: the left printer when the line has a left speaker.
    void Print(const std::string& content);
    void SetLeftRoleAnim(const DialogRole& role);
    // A line shown without typing (a graph's chat text): ready to be continued at once.
    void LineShown();
    void Hide();
    void Close() override;
    void Update() override;

    static void RegisterTemplate();

protected:
    void AddListners() override;

private:
    void Hurry();
    void Continue();
    void TypedOut();
    TextPrinter* SpeakingPrinter();
};

}  // namespace Tolmek_HotFix
