#pragma once
// The garden board: the cells of the current map with their colours and event tags, the figure of
// the chosen colour, the dice bar (random and chosen dice), the colour choice before a round, the
// garden-coin counter and the dice pop-up. A roll is one routine: the die, the walk cell by cell,
// any chain of back or forward events, and the final landing, which spends the die, pays the coins
// and saves once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/datetime.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_item_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/garden/garden_data.h"
#include "game/managers/item_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class GardenUI;

// The garden screens are laid out on a 720 by 1280 frame, drawn at the canvas's 1080 by 1920.
engine::ui::W GardenFrame(engine::ui::W& screen);

// The colours of the four figures and their cells.
engine::Color GardenColor(int32_t colour);
extern const char* const kGardenColorNames[4];

// The garden-coin counter: counts up or down to the new balance in 0.5 s.
class GardenItem : public MainMonoBase {
public:
    engine::Ref<TextExt> Txt_Count;
    engine::Ref<ButtonExt> Btn_Add;
    int64_t preCount = -1;
    int64_t shownCount = -1;

    void Refresh();
    void AddClicked();
    static int64_t Owned();

protected:
    void OnCreate() override;
    void AddListners() override;
    void OnTeardown() override;

private:
    void OnCoin(EventRefreshGardenCoin&) { Refresh(); }
    engine::Routine CountTo(int64_t from, int64_t to);
    EventSubscriptions events_;
    engine::CoroutineRef counting_;
};

// The colour choice before a round.
class GardenSubSelectPanel : public MainMonoBase {
public:
    engine::Ref<GardenUI> root;
    std::vector<engine::Ref<ButtonExt>> Tog_SelectColor;
    std::vector<engine::Ref<engine::GameObject>> Img_Selected;
    engine::Ref<ButtonExt> Btn_SelectColorEnter;
    engine::Ref<engine::RectTransform> Trans_Preview;
    engine::Ref<engine::Image> previewElf;
    engine::Ref<TextExt> Txt_PreviewName;
    engine::Ref<engine::Image> backdrop;  // dims the board and catches touches while the panel is in
    int32_t selectColor = 0;
    bool shown = false;
    // The tutorial's wait for a colour: run once at the next colour turned on.
    std::function<void()> colorChosen;

    void Setup(GardenUI* board);
    void SelectColor(int32_t colour, bool selected);
    // Slides the panel in (pivot y 1 to 0) or out (0 to 1) in 0.2 s.
    void SwitchPanel(bool show);
    void ButtonSelectEnterClicked();

    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kBackdropAlpha = 160.0f / 255.0f;

private:
    void FollowPivot(float start);
    float pivotTarget_ = 0;  // where the panel rests or is sliding to
};

class GardenUI : public UIBase {
public:
    static constexpr const char* kRandomDie = "8001";
    static constexpr const char* kChosenDie = "8002";
    static constexpr int32_t kRandomType = 1, kChosenType = 2;
    static constexpr int32_t kStepButtons = 6;
    static constexpr float kSpinSeconds = 0.8f, kShowValueSeconds = 0.5f, kEventSeconds = 0.5f, kRoundEndSeconds = 1.0f;
    static constexpr float kFigureGrowSeconds = 0.25f, kFigureEntrySeconds = 0.35f, kFigureEntryOffset = 250;
    static constexpr float kDieTurnSeconds = 0.4f;
    static constexpr float kBarSlideSeconds = 0.2f, kBoardFadeSeconds = 0.25f, kBoardFadeScale = 0.7f;
    // The dice bar's pivot y: in place, and two bar heights below the frame.
    static constexpr float kBarShownPivot = 0, kBarHiddenPivot = 2;
    // An event icon rests at this height on its cell and flies up to the top one when used.
    static constexpr float kIconRestY = 12.5f, kIconTopY = 150;

    struct MapNode {
        engine::Ref<engine::GameObject> go;
        engine::Ref<engine::Image> Img_Bg, Img_EventIcon;
        engine::Ref<TextExt> Txt_Tag;
    };

    GardenData* data = nullptr;
    std::vector<MapNode> nodes;
    std::vector<engine::Ref<engine::RectTransform>> links;
    engine::Ref<engine::RectTransform> elf;
    std::string elfAnim;  // the figure's clip: "idle", "walk" or "click"
    std::optional<engine::DateTime> activityEnd;
    int64_t colorRewardYes = 0, colorRewardNo = 0;
    std::string coinItemId;
    // Run at the end of every roll, for the tutorial.
    std::function<void()> guideResult;
    int32_t track_dice = 0;
    int64_t track_coin = 0;
    float spacing = 58;

    // Widgets.
    engine::Ref<engine::RectTransform> Trans_Board, Trans_Map, Trans_Bottom, Trans_Top, Trans_CellTemplate, Trans_LinkTemplate;
    engine::Ref<engine::GameObject> Obj_Dice, Obj_SelectDicePanel, Mask_Guide, Img_TaskRed, Img_StickerRed;
    engine::Ref<TextExt> Txt_Dice, Txt_RandomCount, Txt_SelectCount, Txt_Time, Txt_Guide, Txt_Next;
    engine::Ref<ButtonExt> Btn_RandomDice, Btn_SelectDice, Btn_Close, Btn_Sticker, Btn_Task, Btn_Shop;
    std::vector<engine::Ref<ButtonExt>> Btn_Steps;
    engine::Ref<GardenSubSelectPanel> selectPanel;
    engine::Ref<GardenItem> coinCounter;
    engine::Ref<engine::CanvasGroup> centerCanvasGroup;  // fades the board at a round's end

    bool IsRolling() const { return roll_.active; }
    // The board is fading out and back in after a round.
    bool IsFading() const { return fading_; }

    void Show() override;
    void RenderContent();
    void RefreshContent();
    void ButtonRandomDiceClicked(int32_t type);
    void ButtonSelectDiceClicked();
    void ButtonSelectDiceIndexClicked(int32_t steps);
    void ButtonStickerClicked();
    void ButtonTaskClicked();
    void ButtonShopClicked();
    void ButtonCloseClicked();
    // Slides the dice bar in (pivot y 2 to 0) or out (0 to 2) in 0.2 s.
    void SwitchBottom(bool show);
    void Close() override;
    // Cells of the current map, in cell order.
    engine::Vector2 CellPosition(int32_t index) const;
    int64_t RandomDiceShown() const;
    int64_t ChosenDiceShown() const;

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void DoSecondUpdate() override;
    void OnTeardown() override;

private:
    // What landing on a cell met.
    struct Landing {
        bool fired = false;
        const Configs::CLEventsItem* cfg = nullptr;
        std::vector<std::string> split;
        std::optional<int32_t> chainTo;  // a back or forward event walks on to here
    };
    // The roll in progress; settled once, at its final landing (or at once when the board goes).
    struct Roll {
        bool active = false;
        int32_t type = 0;
        int32_t from = 0, to = 0;  // the walk under way
        bool settled = false;      // paid; only the round end may still wait
        bool roundEndPending = false;
        int64_t coins = 0;
        RewardList rewards;
    };

    engine::Routine RollDice(int32_t value, int32_t type);
    engine::Routine Move(int32_t from, int32_t value);
    // Takes the event of `index` off the map and applies it.
    Landing MoveEnd(int32_t index);
    // The final landing: colour coins, the effect, the die, the counters, the payout, the reports.
    void Settle(int32_t preIndex, int32_t index, bool eventFired, bool visible);
    void EndRound();
    // Fades the board out, redraws it (the colour choice comes back) and fades it in again.
    void FadeBoard();
    void FinishRollNow();
    void StartRoll(int32_t value, int32_t type);
    void ShowFigure();
    void FlyEventIcon(engine::Image* icon);
    void PlaceFigure(int32_t index);
    void ShortOf(const char* itemId);
    void OnDice(EventRefreshGardenDice&) { RefreshContent(); }
    void OnShopGift(EventRefreshShopGift&) { RefreshContent(); }
    void ReportLeave();

    Roll roll_;
    bool fading_ = false;
    float barTarget_ = kBarHiddenPivot;  // where the dice bar rests or is sliding to
    engine::CoroutineRef routine_;
    bool leaveReported_ = false;
    EventSubscriptions events_;
};

// Buying random dice by video or diamonds.
class GardenDicePopUI : public UIBase {
public:
    int32_t diamondValue = 0, diamondLimit = 0, rewardCount = 0, adTime = 0, diamondTime = 0;
    engine::Ref<TextExt> Txt_AdButton, Txt_DiamondTimes, Txt_DiamondPrice, Txt_AdCount, Txt_DiamondCount;
    engine::Ref<ButtonExt> Btn_AD, Btn_Diamond, Btn_Goto, Btn_Close;

    void Show() override;
    void RenderContent();
    void ButtonAddByADClicked();
    void ButtonAddByDiamondClicked();
    void ButtonGotoClicked();
    void ButtonCloseClicked() { Close(); }

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    engine::Routine Cooldown();
    engine::CoroutineRef cooldown_;
};

}  // namespace Tolmek_HotFix
