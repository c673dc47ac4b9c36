#pragma once
// A where-to-get row of the item popup: a source of the item with a go button that jumps to the
// feature yielding it, locked while that feature is closed or the employee guide is unfinished.
#include <memory>
#include <string>

#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class GameItemBase;
class TextExt;

class GainItem : public MainMonoBase {
public:
    // EmployeeGuideManager.GuideFinished: a way is only offered after the staff guide (the guide installs it).
    static engine::Hook<bool()> employeeGuideFinished;

    static constexpr const char* kGo = "前往";
    static constexpr const char* kLocked = "未解锁";

    engine::Ref<ButtonExt> Btn_Goto;
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<engine::Image> Img_Lock;
    engine::Ref<TextExt> Txt_Name;
    engine::Ref<TextExt> Txt_BtnDesc;
    std::string systemID;
    bool isOpen = false;
    std::string tipsID;
    bool hasEmployeeFinished = false;
    std::shared_ptr<GameItemBase> gameItem;

    void SetData(const std::string& getWayId, std::shared_ptr<GameItemBase> item);
    void OnGotoClicked();

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
