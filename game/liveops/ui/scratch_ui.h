#pragma once
// The scratch card screens: the card with its 25 cells under the scratch surface (start, scratch,
// collect), the reward preview by rarity, the shovel pop-up (a shovel by video, or the shop) and
// the stamp shop whose stock returns at the end of each period.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/delay_calls.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/liveops/scratch_data.h"
#include "game/liveops/ui/scratch_panel.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

// One cell of the card: a stamp cell shows its count, any other cell the item's icon on the
// background of its rarity.
class ScratchItem : public MainMonoBase {
public:
    engine::Ref<engine::GameObject> light, Img_Stamp;
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<TextExt> Txt_Count;
    std::vector<engine::Ref<engine::GameObject>> rewardBg;  // named "1" to "4"
    std::string rewardId;

    void SetData(const ScratchItemData& cell);
};

class ScratchUI : public UIBase {
public:
    static constexpr const char* pngName = "guaguale_temp.png";
    // The app's data folder + "/GuaGuaLeTemp".
    static std::string pngTempPath();

    engine::Ref<engine::RectTransform> Trans_ScratchItems;
    engine::Ref<ScratchPanel> scratchPanel;
    engine::Ref<ButtonExt> Btn_Start, Btn_ScratchPreview, Btn_ScratchShop, Btn_AddScratch, Btn_Receive, Btn_Close;
    engine::Ref<TextExt> Txt_Score, Txt_ScratchShovel, Txt_Cost, Txt_ScratchCount;
    engine::Ref<engine::GameObject> Img_Mask;
    std::vector<engine::Ref<ScratchItem>> m_scratchItems;

    void Show() override;
    // Writes the progress image (see SaveProgress) and closes.
    void Close() override;
    void OnStartClicked();
    void OnReceiveClicked();
    void OnAllScratched();
    void RefreshScore();
    void RefreshShovel();
    void RenderCells();

    // The four scratch screens' templates.
    static void RegisterTemplates();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void OnStamp(EventRefreshScratchStamp&) { RefreshScore(); }
    void OnShovel(EventRefreshScratchShovel&) { RefreshShovel(); }
    void SetUpCard();
    // The cover into its PNG file when it was stroked, and a finished card's full cover; once per showing.
    void SaveProgress();
    EventSubscriptions events;
    bool setUp_ = false;
    bool progressSaved_ = false;
};

class ScratchRewardUI : public UIBase {
public:
    engine::Ref<engine::RectTransform> Trans_Gold, Trans_Silver, Trans_Copper;
    engine::Ref<ButtonExt> Btn_Close;
    // The rows of the preview: item and count shown, by rarity 1..3.
    std::vector<std::pair<std::string, int64_t>> shown[3];
    void Show() override;

protected:
    void AddListners() override;

private:
    bool built_ = false;
};

class ScratchPopUI : public UIBase {
public:
    engine::Ref<TextExt> Txt_AdTime;
    engine::Ref<ButtonExt> Btn_Add, Btn_Goto, Btn_Close;
    void Show() override;  // renders only (no open sound or animation)
    void Render();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    Tools::SecondsLoopCall loop_;
};

class ScratchShopItem : public MainMonoBase {
public:
    engine::Ref<TextExt> Txt_Name, Txt_BuyCount, Txt_SellCount, Txt_ConsumeCount, Txt_Condition;
    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<engine::GameObject> Img_SellOut, Img_Condition;
    engine::Ref<ButtonExt> Btn_Buy, Btn_Gain;
    std::string entryId;
    bool isArrive = false;

    void SetData(const ScratchShopItemData& entry);
    void Render();
    void OnBuyClicked();

protected:
    void AddListners() override;
};

class ScratchShopUI : public UIBase {
public:
    engine::Ref<TextExt> Txt_RefreshTime, Txt_Score;
    engine::Ref<engine::RectTransform> Trans_ScratchShopItems;
    engine::Ref<ButtonExt> Btn_Close;
    std::vector<engine::Ref<ScratchShopItem>> rows;

    void Show() override;
    void RenderRows();
    // Rewrites the countdown, renewing the period when it has ended; what the 0.2 s timer runs.
    void Tick();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void OnStamp(EventRefreshScratchStamp&);
    EventSubscriptions events;
    Tools::SecondsLoopCall loop_;
};

}  // namespace Tolmek_HotFix
