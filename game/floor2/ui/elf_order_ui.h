#pragma once
// The elf order screens: the order list with its three tiles, the replace popup, the block puzzle
// with its draggable shapes, and the stone bag.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/data/game_item_base.h"
#include "game/floor2/order_puzzle.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

// One spirit stone as a shape: turned by a tap, dragged onto the grid while pieces are free.
class OrderShapeItem : public MainMonoBase,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    using Handler = std::function<void(OrderShapeItem&, engine::Vector2 pointer)>;
    static constexpr float kRestScale = 0.3f;
    static constexpr float kSmallRestScale = 0.25f;
    static constexpr int kDragSortingOrder = 9;

    GameItemBase* item = nullptr;
    std::string m_Id;
    int64_t count = 0;
    bool canDrag = true;
    const BlockGrid* m_Block = nullptr;
    int32_t m_State = 0;
    float angle = 0;
    float scale = kRestScale;
    float everySquareOffset = 38;
    int pointerId = -1;
    bool dragging = false;
    engine::Ref<engine::RectTransform> Trans_Content;
    std::vector<engine::Ref<engine::GameObject>> Blocks;
    engine::Ref<TextExt> Txt_Count;
    engine::Ref<ButtonExt> Btn_Self;

    // A new shape under `parent` for the owned stone.
    static OrderShapeItem* Create(engine::Transform* parent, GameItemBase* stone, bool canDrag);
    void SetData(GameItemBase* stone, bool canDrag = true);
    void ReduceCount();
    void ResetCount();
    // The tutorial's turn: one turn as a tap would make (allowed or not), then no drag until
    // ResetGuideDrag; `turned` runs at once.
    void SetGuideData(std::function<void()> turned);
    void ResetGuideDrag() { canDrag = true; }
    void DragBlock(Handler h) { onDrag_.push_back(std::move(h)); }
    void DragBlockEnd(Handler h) { onDragEnd_.push_back(std::move(h)); }
    void OnClicked();
    // Where the blocks' centres lie, in the units of `space`, with the body at the pointer at scale 1.
    std::vector<engine::Vector2> BlockCentresIn(const engine::RectTransform* space, engine::Vector2 pointer) const;
    eBlockColor Color() const { return static_cast<eBlockColor>(m_State); }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    void FollowPointer(engine::Vector2 pointer);
    void RenderCount();
    std::vector<Handler> onDrag_, onDragEnd_;
    engine::Ref<engine::Canvas> raised_;
};

// One grid square's widgets.
struct OrderSlotItem {
    engine::Ref<engine::GameObject> root, fill, correctBox, wrongBox;
    engine::Ref<engine::Image> fillImage;
    void SetFill(bool on, eBlockColor color = eBlockColor::None);
    void ResetFill() { SetFill(false); }
    void ShowCorrectBox();
    void ShowWrongBox();
    void CloseHightBox();
};

class ElfOrderPuzzleUI : public UIBase {
public:
    static constexpr const char* kPerfect = "完美提交";
    static constexpr const char* kCommit = "提交";
    int32_t slotIndex = -1;
    const Configs::ElfOrderItem* row = nullptr;
    OrderPuzzle puzzle;
    std::vector<std::vector<OrderSlotItem>> layouts;  // the four grid layouts, "1" to "4"
    std::vector<engine::Ref<engine::GameObject>> layoutRoots;
    int32_t shownLayout = -1;
    std::vector<int32_t> targetSquares;
    std::vector<engine::Ref<OrderShapeItem>> orderShapeItems;
    engine::Ref<engine::RectTransform> Trans_OrederContent, Trans_BagContent;
    engine::Ref<engine::Slider> Trans_Progress;
    engine::Ref<TextExt> Txt_Progress, Txt_Commit, Txt_Reward, Txt_Title;
    engine::Ref<ButtonExt> Btn_Commit, Btn_Clear, Btn_Back, Btn_Reward;
    engine::Ref<engine::GameObject> Img_RewardIcon, Img_Glow, Img_Complete, Img_NotComplete;

    void SetData(int32_t slot, const Configs::ElfOrderItem* order);
    void RenderOrderShapeItem();
    void RenderProgress(bool animate);
    void OnShapeDrag(OrderShapeItem& shape, engine::Vector2 pointer);
    void OnShapeDragEnd(OrderShapeItem& shape, engine::Vector2 pointer);
    void OnClear();
    void OnCommit();
    std::vector<OrderSlotItem>& Squares() { return layouts.at(static_cast<size_t>(shownLayout)); }
    void OnDestroy() override;

    // ---- the floor-2 tutorial ----
    static constexpr const char* kGuideTextKey = "Guide_1022";
    static constexpr float kGuideCharSeconds = 0.05f, kMaskSeconds = 0.5f, kMaskFromScale = 5;
    static constexpr float kFingerPeriod = 1.5f, kFingerGlideSeconds = 1.2f;
    static constexpr int kGuideShapeChild = 4, kGuideGridChild = 5;
    // The overlay and its parts looked up by name: "guideContent", "maskhole", "realhole", "Finger".
    engine::Ref<engine::GameObject> GuideContent;
    engine::Ref<TextExt> Txt_GuideContent;
    engine::Ref<engine::RectTransform> maskhole, realhole, Finger;
    bool guideReady = true;  // false while a hint's text is being typed
    std::function<void()> guideCallback;
    engine::Ref<OrderShapeItem> guideShape;
    // The hint's first drag: the overlay dims the screen around the bag's first shape and the grid,
    // the finger shows the way, and `placed` runs once that shape is laid.
    void ShowPuzzleGuide(std::function<void()> placed);
    // The tutorial's commit: whatever lies on the grid pays its points and the big reward; `closed`
    // runs when the reward screen closes.
    void OnCommitByGuide(std::function<void()> closed);

private:
    void ClearShapes();
    void EndGuideDrag();
    void MoveFingerHome();
    engine::Ref<engine::GameObject> gridParent_;
    int gridSibling_ = 0, shapeSibling_ = 0;
    engine::Vector3 fingerHome_;
    Tools::SecondsLoopCall fingerLoop_;
};

class ElfStoneBagUI : public UIBase {
public:
    engine::Ref<engine::RectTransform> content;
    std::vector<engine::Ref<OrderShapeItem>> shapes;
    void Show() override;
};

class StoneOrderItem : public MainMonoBase {
public:
    static constexpr float kTickSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.3f;
    int32_t slotIndex = 0;
    const Configs::ElfOrderItem* row = nullptr;
    float restX = 0;
    engine::Ref<engine::GameObject> Lock, Waiting, Ready, Preview, Stars;
    engine::Ref<TextExt> Txt_Time, Txt_Info, Txt_Reward, Txt_Skip;
    engine::Ref<engine::Slider> Progress;
    engine::Ref<ButtonExt> Btn_Work, Btn_Replace, Btn_Skip;

    ElfOrderSlotData& Slot() const;
    void SetData(int32_t slot);
    void RenderContent();
    void OnOrderButtonClicked();
    void OnSkipClicked();
    void OnReplaceClicked();
    // The replacement: a new order at once, and the tile slides out and back in with it.
    void Replace();
    bool Ticking() const { return timer_.IsPending(); }
    static std::string TimeText(int64_t msLeft);
    void OnDestroy() override;

private:
    // Draws the wait; false once it is over.
    bool RenderWait(bool fromTimer);
    Tools::SecondsLoopCall timer_;
    Tools::FrameCallOnce redraw_;
};

class ElfOrderListUI : public UIBase {
public:
    std::vector<engine::Ref<StoneOrderItem>> stoneOrderItems;
    engine::Ref<ButtonExt> Btn_Bag, Btn_Back;
    void Show() override;
    void RenderContent();
};

class ElfOrderConfirmUI : public UIBase {
public:
    static constexpr const char* kNoVideo = "今日广告次数已用完，请明日再来~";
    std::function<void()> action;
    double diamondCost = 0;
    engine::Ref<TextExt> Txt_Video, Txt_Diamond;
    engine::Ref<ButtonExt> Btn_Video, Btn_Diamond, Btn_Close;
    void Show() override;
    void OnVideoClicked();
    void OnDiamondClicked();
};

}  // namespace Tolmek_HotFix
