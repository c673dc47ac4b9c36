#pragma once
// The older merge activity's board: 36 slots of the merge-activity record, a product button that
// spends raw bags "MA10102" for a piece picked by weight, producers that need (but do not spend)
// main-board energy, and level-6 pieces exchanged for their reward over the exchange region. The
// board shows and changes that one record through its own ActivityMergeManager.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_merge_manager.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ActivityMergeUI;

class ActivityMergeSlot : public MainMonoBase {
public:
    int32_t slotIndex = -1;
};

class ActivityMergeItem : public MainMonoBase,
                          public engine::IBeginDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IDragHandler {
public:
    static constexpr const char* kTemplate = "ActivityMergeItem";

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ButtonExt> Btn_Select;
    engine::Ref<engine::GameObject> Trans_Select, Spine_Shiny, Spine_Lights;
    engine::Ref<engine::Image> Img_Bg;
    engine::Ref<TextExt> Txt_Name, Txt_Level;

    MergeItemData* mergeItemData = nullptr;
    engine::Ref<ActivityMergeUI> activityMergeUI;
    const Configs::MergeActivityMergeItem* cfg = nullptr;
    engine::Ref<engine::GameObject> orgParent;
    bool isDrag = true;
    bool isClick = false;
    int eventPointerId = 0;

    void SetData(MergeItemData* data, ActivityMergeUI* owner);
    void Refresh();
    void OnSelectClicked();
    // A producer tap: needs the row's Cost of main-board energy, spends one use, places one product.
    void UseProducer();
    void SetFlying(bool flying);
    void GoBack();
    void Finish(MergeItemData* record = nullptr);
    bool Exchangeable() const { return cfg && cfg->level == 6; }
    // The dragged piece over the exchange region: paid and removed; false when it may not be exchanged.
    bool Exchange();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    void OnSelect(EventMergeItemSelect& e);
    void OnCloseSelect(EventCloseMergeSelect&);
    void Follow(const engine::PointerEventData& e);
    void IntoSlot(ActivityMergeSlot* slot);
    void MergeInto(ActivityMergeItem* b);
    void SwapWith(ActivityMergeItem* b);
    EventSubscriptions events;
    bool dragging_ = false;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::GraphicRaycaster> raycaster_;
};

class ActivityMergeUI : public UIBase {
public:
    static constexpr const char* kGuideFlag = "MergeActivityGuide";
    // Set once the introduction's raw bag has been given, so a board closed before its first tap
    // does not give another.
    static constexpr const char* kGuideBagFlag = "MergeActivityGuideBag";
    static constexpr const char* kGuideText = "点击打蛋器即可制作曲奇哦~";
    static constexpr float kFlySpeed = 2500;

    engine::Ref<engine::RectTransform> Trans_Content, Trans_Msg, Trans_DragParent, Trans_Guide, Rect_MaskHole, Rect_RealHole,
        Trans_Change, Trans_ChangeRegion, Trans_ProductParent;
    engine::Ref<TextExt> Txt_ActivityCoin, Txt_MergeStuff, Txt_MergeName, Txt_MergeDesc, Txt_SellPrice, Txt_NoneTips, Txt_GuideContent;
    engine::Ref<engine::GameObject> Spine_Light, Spine_Anim;
    engine::Ref<ButtonExt> Btn_Product, Btn_Explain, Btn_Add, Btn_Shop, Btn_Back, Btn_Sell, Btn_Sort;

    std::vector<engine::Ref<ActivityMergeItem>> _MergeItems;
    MergeItemData* curSelectMerge = nullptr;
    float lastProductTime = -10;
    bool isIdle = true;
    bool canClick = true;
    float animSpeed = 1;

    // The manager of this board: it works on the record the board shows.
    ActivityMergeManager& Board() { return board_; }
    ActivityRecordBase* record() const { return board_.record(); }

    void Initialize() override;
    void RenderMergeItems();
    void SetMergeItemDesc(MergeItemData* data);
    void HideMergeItemDesc();
    void OnProductClicked();
    void OnSellClicked();
    void OnSortClicked();
    void OnShopClicked();
    void RefreshCoin();
    void RefreshStuff();
    // Shows the exchange highlight while an exchangeable piece is over the region.
    void ShowExchangeLight(bool on);
    void FlyIn(MergeItemData* data, engine::Transform* from);
    engine::RectTransform* SlotObject(int32_t index) const;
    ActivityMergeItem* ItemOf(const MergeItemData* data) const;
    void ReleaseItem(ActivityMergeItem* item);
    static bool GuideDone();

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }
    void OnTeardown() override;

private:
    void BindSlots();
    void StartGuide();
    void EndGuide();
    void Place(const std::string& id);
    ActivityMergeItem* NewItem(MergeItemData* data, engine::Transform* parent);
    void OnRefreshMain(EventRefreshMergeMain&) { RenderMergeItems(); }
    void OnSelect(EventMergeItemSelect& e) { curSelectMerge = e.mergeItemData; }
    void OnCoin(EventRefreshActivityCoin&) { RefreshCoin(); }
    void OnStuff(EventRefreshActivityStuff&) { RefreshStuff(); }
    void OnFlyCoin(EventFlyingActivityCoin& e);
    ActivityMergeManager board_{&ActivityMergeManager::MergeRecord};
    EventSubscriptions events;
    Tools::SecondsLoopCall typing_;
    Tools::DelayCallOnce placeCall_, animCall_;
    size_t typed_ = 0;
};

}  // namespace Tolmek_HotFix
