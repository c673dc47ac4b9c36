#pragma once
// The screen that shows what the player has just received: one row per item, an optional title, and
// for a single decoration or decoration suit a tip on where it can be used. The items are granted
// already; closing it sends the diamond and heart flights and EventRewardUIClosed.
//
//   UIManager::Show<RewardUI>(eUIType::RewardUI, [items](RewardUI* ui) { if (ui) ui->SetData(items, ""); });
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/ui/layout.h"
#include "game/managers/item_manager.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class RewardItem;
class TextExt;

class RewardUI : public UIBase {
public:
    static constexpr const char* kName = "RewardUI";

    // What the decoration feature answers (bound by it): whether a decoration group is unlocked,
    // whether a decoration of a type is in use, and the unlock of a suit's decorations.
    static engine::Hook<bool(const std::string& decGroup)> decorationGroupUnlocked;
    static engine::Hook<bool(const std::string& decType)> decorationTypeInUse;
    static engine::Hook<void(const std::string& suitId)> openDecorationSuit;

    engine::Ref<TextExt> Txt_Title, Txt_EmployeeRepeatTip, Txt_DecorationTip;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    std::string rowTemplate = "RewardItem";  // the rows' template, also their pool key
    engine::Ref<ButtonExt> Btn_Close;

    std::vector<engine::Ref<RewardItem>> rewardItems;
    std::shared_ptr<RewardList> items;

    void SetData(const RewardList& list, const std::string& title);
    void ShowTips(const std::string& text);
    void ShowEmployeeTip();
    void SetCloseEvent(std::function<void()> action) { _closeEvent = std::move(action); }
    // Runs `action` after the close action already set (a second grant shown on the same screen).
    void AppendCloseEvent(std::function<void()> action);
    int GetMaxCols() const;

    void PlayOpenCloseAudio() override {}
    void Close() override;
    // A tap outside closes like the button: the opener's action must not be lost.
    void OnMaskClicked() override { OnCloseClicked(); }

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void OnCloseClicked();
    void ReturnRows();
    void DecorationTip(const std::string& decorationId);
    std::string SuitTip(const std::string& suitId);

    std::function<void()> _closeEvent;
};

}  // namespace Tolmek_HotFix
