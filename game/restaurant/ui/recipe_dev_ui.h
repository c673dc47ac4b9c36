#pragma once
// Recipe development: the player drags one of six top merge pieces (one per menu type) onto the
// scroll; the piece is spent, a recipe of its type is drawn (a new one is unlocked, an owned one
// pays ink), and taps on the scroll recall it, more taps the rarer it is, until the card shows and
// a last tap rolls the scroll up. The recipe guide line drives two guided steps on this screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/hook.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class RecipeDevUI;

// A slot's draggable top piece.
class RecipeInspirationItem : public MainMonoBase,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    static constexpr const char* kDropTarget = "Trans_Dev";

    std::string mergeID;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector3 orgPos;
    engine::Ref<RecipeDevUI> recipeDevUI;
    bool isDrag = true;
    int eventPointerId = 0;
    bool isDrop = false;

    // The stored count of the piece.
    int32_t count() const;
    void SetData(RecipeDevUI* owner);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    // The development draw: checks there is a candidate, spends the piece, unlocks or repays.
    void UnlockRecipe();

    bool lifted() const { return addedCanvas_.get() != nullptr; }

private:
    void FollowPointer(const engine::PointerEventData& e);
    void Lift();
    void Lower();
    bool OverDropTarget(const engine::PointerEventData& e) const;
    bool dragging_ = false;  // this drag was accepted at its start
    engine::Ref<engine::Canvas> addedCanvas_;
    engine::Ref<engine::GraphicRaycaster> addedRaycaster_;
};

class RecipeDevUI : public UIBase {
public:
    static constexpr const char* kInk = "1004";
    // The guided steps work on the fourth slot, which holds this piece.
    static constexpr const char* kGuidePiece = "2206";
    static constexpr const char* kGuideFlag = "RecipeGuide";
    static constexpr const char* kGuideDevStep = "305";
    static constexpr int kGuideSlot = 3;
    static constexpr int kDevSiblingIndex = 7;    // Trans_Dev's place under the screen
    static constexpr int kDevGuideSiblingIndex = 3;  // ... and under the second guide overlay
    // Said when a development or the ink shop has nothing to draw; nothing is spent then.
    static constexpr const char* kNothingToDevelop = "这类菜谱已经全部研发出来啦~";
    static constexpr const char* kTipRecall = "点击卷轴进行回想";
    static constexpr const char* kTipMore = "咦，好像还有什么？继续点击！";

    // TaskManager.UpdateTaskProgress(kind, value).

    std::vector<engine::Ref<engine::RectTransform>> recipeInspirationItems;
    engine::Ref<engine::RectTransform> Trans_Dev;
    engine::Ref<engine::SkeletonGraphic> scroll, figure;
    engine::Ref<engine::RectTransform> boneAnchor;  // the pictures of the pieces, named by id
    engine::Ref<ButtonExt> Btn_Dev, Btn_Back, Btn_Merge, Btn_InkShop, Btn_GuideStep1, Btn_GuideStep2;
    engine::Ref<engine::RectTransform> Trans_Top, Trans_Inspiration, Trans_RecipeMsg, Trans_Owned, Trans_New;
    engine::Ref<TextExt> Txt_RecipeTitle, Txt_RecipeDesc, Txt_RecipeScore, Txt_RecipePrice, Txt_ZiShuCount, Txt_Tips,
        Txt_InkCount;
    engine::Ref<engine::Image> Img_RecipeIcon;
    engine::Ref<engine::GameObject> Img_Mask;

    int clickTime = 0;
    bool isRepeat = false;
    std::string recipeID;
    engine::Vector2 OrgPos;
    engine::Sequence sequence;
    bool isClick = false;
    std::function<void()> callback;
    engine::Ref<engine::GameObject> recipeInspirationItem;  // the piece lifted above the guide overlay
    Tools::SecondsLoopCall FingerLoopCall;

    void Show() override;
    void RenderContent();
    void RefreshInkCount();
    void UnlockRecipe(const std::string& id, bool repeat, const std::string& mergeID);
    void SwitchPanel(bool isShow);
    void ResetPanel() { SwitchPanel(false); }
    void DoRecipeScrollAnim();
    void StopRecipeScrollAnim();
    void SwitchRecipeScroll(int step);
    void HideMaxMergeByScorll();
    void OnMergeClicked();
    void OnInkShopClicked();
    void OnDevClicked();
    void ShowGuideStep1(const std::string& text, std::function<void()> cb);
    void ShowGuideStep2(const std::string& text, std::function<void()> cb);
    void OnGuideStep1Clicked();
    void OnGuideStep2Clicked() {}

    // The slot's draggable piece (null for a slot without one).
    RecipeInspirationItem* ItemOf(int slot) const;
    // The recipe's rank as development plays it (1 to 5).
    static int RankOf(const std::string& recipeID);

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void RemoveListners() override;
    void OnTeardown() override;

private:
    void OnMaxMerge(EventRefreshMaxMerge&) { RenderContent(); }
    void OnShopProp(EventRefreshShopProp&) { RefreshInkCount(); }
    void Reveal(int rank);
    void CloseScroll();
    void OpenHole(ButtonExt* overlay, const std::string& text, std::function<void()> whenPrinted);
    EventSubscriptions events;
    Tools::DelayCallOnce revealCall_, cardCall_;
};

}  // namespace Tolmek_HotFix
