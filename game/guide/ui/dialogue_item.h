#pragma once
// A speech row inside another screen (the quiz and the task dialogue): one line with its speaker's
// name and figure on its side, or a pair of answer choices. The owning screen types the line into the
// side's printer (dialogeuDir). A line's `param` is "<direction>:<text key>": 0 (or no number) is the
// left, any other number the right.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui.h"
#include "game/core/main_mono_base.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"

namespace engine {
class SkeletonGraphic;
}

namespace Tolmek_HotFix {

enum class eDialogeuDir : int32_t { Left = 0, Right = 1 };

class DialogueItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "DialogueItem";

    engine::Ref<engine::GameObject> Trans_LeftRole, Trans_RightRole;
    engine::Ref<engine::RectTransform> Trans_LeftTargetPos, Trans_RightTargetPos;
    engine::Ref<ButtonExt> Btn_ChoiceA, Btn_ChoiceB;
    engine::Ref<TextExt> Txt_ChoiceA_Desc, Txt_ChoiceB_Desc;
    engine::Ref<TextExt> Txt_LeftName, Txt_RightName;
    engine::Ref<TextExt> LeftPrinter, RightPrinter;
    eDialogeuDir dialogeuDir = eDialogeuDir::Left;
    std::string contentId;
    std::function<void(const std::string&)> choiceAction;
    engine::Ref<engine::SkeletonGraphic> roleGraphic;

    // A quiz line: the speakers of the quiz row `eventId` (its visitor on the right, its host on the left).
    void SetData(std::function<void(const std::string&)> action, const std::string& param, const std::string& eventId);
    // A task-dialogue line: roleIds[0] on the left, roleIds[1] on the right.
    void SetData(std::function<void(const std::string&)> action, const std::string& param, const std::vector<std::string>& roleIds);
    // The quiz's two choices (text keys); the action receives "A" or "B".
    void SetData(std::function<void(const std::string&)> choice, const std::vector<std::string>& choiceKeys,
                 const std::string& eventId);
    // The figure of an NPC row's figure name on the row's side; logs "<asset>加载失败" when missing.
    void LoadRole(const std::string& figureName);

    static void RegisterTemplate();

protected:
    void AddListners() override;

private:
    void Line(std::function<void(const std::string&)> action, const std::string& param, const std::string& leftRole,
              const std::string& rightRole);
};

}  // namespace Tolmek_HotFix
