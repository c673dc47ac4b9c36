#pragma once
// The blessing screen: the ring of six cells around its centre, the level and its bar, the three
// prayers, the refresh panel, the preview of any level up to one above the pool's, and the
// tutorial of the first opening with its free prayer. SceneBlessButton opens it from the hall.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/liveops/bless_data.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class GameItemBase;

// One cell of the ring: its rarity's colour, tinted once collected.
class BlessRewardItem : public MainMonoBase {
public:
    static inline const engine::Color kFetchedTint = engine::Color::FromBytes(131, 137, 145);

    engine::Ref<engine::Image> bgIcon;
    engine::Vector3 localPostion{};
    BlessReward data;
    std::shared_ptr<GameItemBase> gameItem;

    void SetData(const BlessReward& cell);
    void Render();
    void LateUpdate() override;
    static engine::Color RareColor(int rare);
};

class BlessPreviewRewardItem : public MainMonoBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<TextExt> Text_Count;
    engine::Ref<TextExt> Text_Name;  // the item's name where its icon has no art
    engine::Ref<ButtonExt> ButtonSelf;
    std::shared_ptr<GameItemBase> gameItem;
    void SetData(int itemId, int count);

protected:
    void AddListners() override;
};

// The preview list of one rarity.
class BlessPreviewItem : public MainMonoBase {
public:
    engine::Ref<engine::RectTransform> ContentRect;
    int curLevel = 0;
    int rare = 1;
    void SetData(int level, int rarity);
    int ShownCount() const;
};

class BlessUI : public UIBase {
public:
    static constexpr float kCellStep = 0.2f;
    static constexpr float kFlight = 0.5f;
    static constexpr float kMaskSeconds = 1.0f;

    engine::Ref<engine::RectTransform> BlessRotateRoot;
    std::vector<BlessRewardItem*> blessRewardItems;
    engine::Ref<engine::GameObject> LightGraphic, mask;
    engine::Ref<ButtonExt> FreeButton, FreeGuideButton, MoneyButton, DiamondButton;
    engine::Ref<TextExt> Text_FreeBless, Text_MoneyBless, Text_Money, Text_Diamond, Text_ServeTableCount;
    engine::Ref<engine::GameObject> RedPoint;
    engine::Ref<TextExt> Text_Level, Text_Progress;
    engine::Ref<engine::Slider> Progress;
    engine::Ref<engine::GameObject> ProgressLightGo;
    engine::Ref<ButtonExt> ButtonRefresh, ButtonAdRefresh, ButtonMoneyRefresh, ButtonDiamondRefresh, ButtonCloseRefresh,
        ButtonBgCloseRefresh;
    engine::Ref<engine::GameObject> RefreshPanel;
    engine::Ref<TextExt> Text_AdLeftTimes, Text_RefreshMoney, Text_RefreshDiamond;
    engine::Ref<ButtonExt> LeftButton, RightButton, TipsButton, CloseButton;
    engine::Ref<TextExt> Text_LevelDesc;
    std::vector<BlessPreviewItem*> previews;  // rarities 1 to 4
    // The tutorial's overlay and its text.
    engine::Ref<ButtonExt> GuideMask;
    engine::Ref<TextExt> Text_Guide;

    int curLevel = 1;
    bool isAnimating = false;
    int guideStep = 0;  // 0: no tutorial showing

    void Show() override;
    void RenderPreview();
    void RenderRing(bool animate);
    void RenderLevel();
    void RenderServe();
    void RenderRefreshPanel();
    void RenderCounters();
    void Update() override;

    void OnFree();
    void OnMoney();
    void OnDiamond();
    void OnGuideFree();
    void OnLeft();
    void OnRight();
    void OnVideoRefresh();
    void OnMoneyRefresh();
    void OnDiamondRefresh();
    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void Pray(std::optional<BlessManager::Prayer> prayer, bool withMask);
    void FlyCell(size_t cell, std::function<void()> landed);
    void AfterRefresh();
    void OnLevelUp(EventBlessLevelUp&) { RenderLevel(); RenderRing(false); }
    void OnServe(EventServeTable&) { RenderServe(); }
    void OnRewardClosed(EventRewardUIClosed&);
    void DayPassed() { RenderCounters(); RenderRefreshPanel(); }
    void GuideStep(int step);
    EventSubscriptions events;
    Tools::DelayCallOnce maskDelay_;
    float animTime_ = 0;
    int animNext_ = 6;  // the next cell the opening animation shows
    bool dayListening_ = false;
    std::vector<std::shared_ptr<GameItemBase>> pendingGrants_;  // cells in flight when the screen goes
};

// The hall's button: opens the blessing screen and glows while a free prayer is earned.
class SceneBlessButton : public MainMonoBase {
public:
    static constexpr const char* kLevelTip = "需要进阶至街旁红店后解锁";
    engine::Ref<engine::GameObject> effect1, effect2;

    void OnClick();
    void Render();
    // Builds the button in the hall once the restaurant is up (asked again at every load).
    static void WatchTheHall();

protected:
    void AddListners() override;

private:
    void OnServe(EventServeTable&) { Render(); }
    EventSubscriptions events;
};

}  // namespace Tolmek_HotFix
