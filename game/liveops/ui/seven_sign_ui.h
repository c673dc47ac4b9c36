#pragma once
// The seven-day sign-in screen: seven rows, one per day, and a tip while today's reward is
// collected. A row shows its day's reward and whether it waits, is collected or comes later; its
// press claims it (SevenSignManager), its icon opens the item's information pop-up.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "game/configs/configs.h"
#include "game/core/main_mono_base.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class GameItemBase;
class TextExt;

class SevenSignUI : public UIBase {
public:
    static constexpr const char* kName = "SevenSignUI";
    static constexpr const char* kReceiveTip = "今日奖励已领取，明天再来领取新的奖励吧~";

    engine::Ref<TextExt> Txt_ReceiveTip;
    engine::Ref<ButtonExt> Btn_Close;

    void Show() override;
    void RefreshReceiveTip();

    static void RegisterTemplate();

protected:
    void AddListners() override;
};

class SevenSignItem : public MainMonoBase {
public:
    std::string SignDay;  // "1" to "7", set on the row in the template
    engine::Ref<TextExt> Txt_Title, Txt_Description, Txt_Count;
    engine::Ref<engine::GameObject> Trans_LightEffect, Img_CanReceive, Img_HasReceive, Img_Employee,
        Img_EmployeeHasReceive, Img_Decoration;
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<ButtonExt> Btn_Click, Btn_GetWay;

    int signDay = 0;
    int receiveDay = 0;
    const Configs::SignSevenRewardItem* cfg = nullptr;
    std::shared_ptr<GameItemBase> gameItem;

    void Render();
    void OnClicked();
    void OnGetWayClicked();
    // The row is the one to collect now.
    bool CanReceiveNow() const;

protected:
    void Start() override;
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
