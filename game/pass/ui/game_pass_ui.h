#pragma once
// The two pass screens, twins on one pass record: a reward tab (one row per level with a free and a
// premium cell, the experience bar, the progress rope and the season countdown) and a task tab (the
// day's pass tasks with their progress, a jump to the feature that moves them and the claim). A
// button buys the premium pass through the shop's purchase path; a panel shows the headline reward.
//
//   UIManager::Show(eUIType::GamePassUI, [](UIBase* ui) { static_cast<GamePassScreen*>(ui)->SetData(pass); });
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/core/datetime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/data/game_item_base.h"
#include "game/events/event_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;
class GamePass;
struct GamePassReward;
struct GamePassTask;
class EventRefreshGamePass;
class EventGamePassTaskProgressChanged;

// Shared state of a reward cell.
class GamePassRewardCell : public MainMonoBase {
public:
    engine::Ref<ButtonExt> ButtonFetch, ButtonSelf;
    engine::Ref<engine::Image> icon;
    engine::Ref<TextExt> Text_Amount;
    engine::Ref<engine::GameObject> NormalGo, MaskBgGo, FinishedGo, LightEffect, LockedGo;

    std::string passId;
    int32_t level = 0;
    std::shared_ptr<GameItemBase> rewardItem;

    GamePass* Pass() const;
    GamePassReward* Reward() const;
    void Bind(GamePass& pass, const GamePassReward& reward, const std::string& rewardCell);
    virtual void Render() = 0;
    virtual void OnFetch() = 0;
    virtual void OnSelf();

protected:
    void AddListners() override;
    void ShowTaken(bool taken);
};

class GamePassNormalRewardItem : public GamePassRewardCell {
public:
    void SetData(GamePass& pass, const GamePassReward& reward);
    void Render() override;
    void OnFetch() override;
};

class GamePassPremiumRewardItem : public GamePassRewardCell {
public:
    static constexpr const char* kLocked = "解锁<color='#ffed87'>[高级通行证]</color>后可以获得哦~";
    void SetData(GamePass& pass, const GamePassReward& reward);
    void Render() override;
    void OnFetch() override;
    void OnSelf() override;
};

// One level: its two cells, the level mark and the bought level-up.
class GamePassItem : public MainMonoBase {
public:
    static constexpr const char* kNoDiamond = "钻石不足";
    static constexpr const char* kEnded = "活动已经结束";

    engine::Ref<GamePassNormalRewardItem> normalReward;
    engine::Ref<GamePassPremiumRewardItem> premiumReward;
    engine::Ref<engine::GameObject> LevelReachedGo, LevelNotReachedGo, lineGo;
    engine::Ref<TextExt> Text_Level1, Text_Level2, Text_UpgradeCost;
    engine::Ref<ButtonExt> UpgradeButton;

    std::string passId;
    int32_t level = 0;
    std::function<void()> levelUp;

    void SetData(GamePass& pass, const GamePassReward& reward, std::function<void()> onLevelUp);
    void Render();
    void OnUpgrade();

protected:
    void AddListners() override;
};

// One of the day's tasks.
class GamePassTaskItem : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> normalBg, premiumBg, MaskLock, freeFetchedGo, premiumFetchedGo, LightEffect, ActiveGo;
    engine::Ref<TextExt> Text_Count, Text_Target, Text_Progress;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<ButtonExt> ButtonGo, ButtonFetch;

    std::string passId, taskId;
    std::function<void(engine::Vector3)> callback;

    GamePassTask* Task() const;
    void SetData(GamePass& pass, const GamePassTask& task, std::function<void(engine::Vector3)> onFetched);
    void Render();
    void OnGo();
    void OnFetch();
    // The screen that shows the row.
    virtual const char* ScreenName() const;

protected:
    void AddListners() override;
    void OnProgress(EventGamePassTaskProgressChanged& e);
    EventSubscriptions events;
};

class GamePassSkinTaskItem : public GamePassTaskItem {
public:
    const char* ScreenName() const override;
};

// What the two screens share.
class GamePassScreen : public UIBase {
public:
    static constexpr const char* kSeasonOver = "通行证已结束~";
    static constexpr const char* kBought = "已购买";

    engine::Ref<TextExt> Text_Time, Text_Level, Text_Exp, FinalRewardTips, seriesText;
    engine::Ref<engine::Slider> Slider_Exp;
    engine::Ref<engine::GameObject> RewardPanelGo, TaskPanelGo, FinalRewardPanelGo;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::RectTransform> ScrollContent, ropeProgress, TaskScrollContent;
    engine::Ref<ButtonExt> CloseFinalRewardButton, ButtonReward, ButtonTask, ButtonUnlock, ButtonClose, ButtonClose2,
        ButtonFinalReward;

    std::string passId;
    std::vector<engine::Ref<GamePassItem>> gamePassItems;
    std::vector<engine::Ref<GamePassTaskItem>> gamePassTaskItems;
    std::vector<RedDotNodePtr> redDotTreeNodes;
    Tools::SecondsLoopCall loopCall;
    engine::Tween Tweener, tweener;

    GamePass* Pass() const;
    void SetData(GamePass& pass);
    void RenderRewardPanel();
    void OnTaskTab();
    void RefreshPassLevel();
    void RefreshGamePassTaskItems();
    void BuyLevelUp();
    void BuyTaskFetched(engine::Vector3 from);
    void RefreshActivityTime();
    void RefreshTaskTime();
    void OnUnlock();
    void RenderLevelRows();
    // The countdown texts, from a span left.
    static std::string SeasonText(engine::TimeSpan left, bool claiming);
    static std::string RefreshText(engine::TimeSpan left);

protected:
    void OnCreate() override;
    void AddListners() override;
    void OnTeardown() override;
    void OnRefreshGamePass(EventRefreshGamePass& e);
    virtual void SetPictures(const GamePass& pass) = 0;
    virtual void FlyExp(engine::Vector3 from, engine::Vector3 to) = 0;
    virtual GamePassTaskItem* AddTaskRow(engine::Transform* parent) = 0;
    EventSubscriptions events;
    bool tearingDown_ = false;
};

class GamePassUI : public GamePassScreen {
public:
    engine::Ref<engine::Image> titleIcon, buttonBg, giftTitleIcon, mainPic;
    static void RegisterTemplate();

protected:
    void SetPictures(const GamePass& pass) override;
    void FlyExp(engine::Vector3 from, engine::Vector3 to) override;
    GamePassTaskItem* AddTaskRow(engine::Transform* parent) override;
};

class GamePassSkinUI : public GamePassScreen {
public:
    engine::Ref<engine::Image> LeftIcon, ButtonBg, giftTitleIcon1, giftTitleIcon2, previewIcon1, previewIcon2, previewIcon3;
    static void RegisterTemplate();

protected:
    void SetPictures(const GamePass& pass) override;
    void FlyExp(engine::Vector3 from, engine::Vector3 to) override;
    GamePassTaskItem* AddTaskRow(engine::Transform* parent) override;
};

// The rows' looks (game_pass_templates.cpp): the index places the row in its column.
GamePassItem* BuildLevelRow(engine::Transform* parent, int index);
GamePassTaskItem* BuildTaskRow(engine::Transform* parent, bool skin, int index);
int RowCount(engine::Transform* parent);

}  // namespace Tolmek_HotFix
