#pragma once
// The recipe book screens: the book with one page per menu type (RecipeUI, rows of three cells and
// the page tabs), the detail screen of an owned recipe with its upgrade, flash explanation and
// one-time guide (RecipeInfoUI), and the result popup of a step (RecipeUpgradeUI). The state and the
// rules are the recipe book's; these screens show them, take the cost and tell the player.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/restaurant/recipe_data.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class ConsumeItem;
class StarLevel;
class TextExt;

namespace recipe_ui {
// Shows each star under `stars` (slots of stars named by the level they light from) exactly when
// `level` reaches its name.
void RenderStars(engine::Transform* stars, int level);
}  // namespace recipe_ui

// One cell of the book.
class RecipeItem : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "RecipeItem";
    static constexpr const char* kAtlas = "SmallRecipeAtlas";

    engine::Ref<engine::Image> Img_RecipeIcon, Img_Progress;
    engine::Ref<engine::GameObject> Img_LockIcon, Img_NewIcon;
    engine::Ref<engine::RectTransform> Trans_Rank, Trans_Stars, Trans_Progress;
    engine::Ref<TextExt> Txt_RecipeName;
    engine::Ref<ButtonExt> Btn_Check;
    // The recipe shown, by id: the book's entry is looked up on every use, so a reloaded save is
    // never read through a stale pointer.
    std::string recipeID;
    RecipeItemData* item() const;

    void SetData(RecipeItemData* data);
    void UpdateContent();
    void RenderRankBg();
    void RenderStar(int level);
    void OnCheckClicked();

protected:
    void AddListners() override;
    void RemoveListners() override { events.Clear(); }

private:
    void OnRefresh(EventRefreshRecipeItem&) { UpdateContent(); }
    EventSubscriptions events;
};

// A row of three cells.
class RecipeWidget : public MainMonoBase {
public:
    static constexpr const char* kTemplate = "RecipeWidget";
    std::vector<engine::Ref<RecipeItem>> recipeItems;
    std::vector<engine::Ref<engine::Image>> lights;

    void SetData(const std::vector<RecipeItemData*>& items);
    void ShowLightImgs(bool isShow);
};

// A page tab.
class RecipePageButton : public MainMonoBase {
public:
    int32_t RecipeType = 0;
    engine::Ref<ButtonExt> Btn_Select;
    engine::Ref<engine::GameObject> Trans_Select, Trans_UnSelect, RedDotObj;
    engine::Ref<TextExt> Txt_TypeName, Txt_TypeName02;

    // The page names of the six menu types; empty outside 0 to 5.
    static std::string GetTypeName(int32_t type);
    void SetSelectStatus(bool isShow);
    void OnRedDotChange(eRedDotType, bool, int);
    void Start() override;

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    RedDotListener Listener() { return RedDotListener::Bind(this, &RecipePageButton::OnRedDotChange); }
    bool registered_ = false;
};

class RecipeUI : public UIBase {
public:
    engine::Ref<engine::RectTransform> Trans_Content, Trans_Nav;
    engine::Ref<ButtonExt> Btn_Back;
    engine::Ref<engine::Image> Img_OwnedProgress;
    engine::Ref<TextExt> Txt_OwnedProgress;
    engine::Ref<engine::Toggle> Toggle;
    bool isOwned = false;
    int32_t curType = 0;

    void Show() override;
    void RenderContent(int32_t type);
    void ChangeContent(bool owned);
    void RenderProgress(int32_t type);
    // Hands back the rows of the list; its first child (the list's head) stays.
    void Clear();
    void CreateRecipeItem(RecipeItemData* data);

    // The items of a page in record order, only the owned ones when asked.
    static std::vector<RecipeItemData*> PageItems(int32_t type, bool ownedOnly);
    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    int renderGeneration_ = 0;
};

class RecipeInfoUI : public UIBase {
public:
    static constexpr const char* kNoMaterial = "材料不足";
    static constexpr const char* kMaxed = "菜谱已升至满级";
    static constexpr const char* kUpgradeSystem = "28";
    static constexpr float kGuideDelay = 0.5f;
    static constexpr float kGuideCharSeconds = 0.05f;

    engine::Ref<engine::Image> Img_RecipeIcon, Img_Progress, Img_Mask;
    engine::Ref<TextExt> Txt_RecipeTitle, Txt_RecipeType, Txt_RecipeDesc, Txt_RecipeScore, Txt_RecipePrice,
        Txt_RecipeShiny, Txt_NextRecipeScore, Txt_NextRecipePrice, Txt_NextRecipeShiny, Txt_Progress, Txt_BtnDesc,
        Txt_BtnMaxLevel, Txt_ShinyExplain, Txt_GuideContent;
    engine::Ref<engine::RectTransform> Trans_ScoreNotice, Trans_PriceNotice, Trans_ShinyNotice, Trans_Stars,
        Trans_Progress, Trans_BtnDesc, Trans_ShinyLock, Trans_ShinyTips, Trans_RecipeShiny, Rect_MaskHole,
        Rect_RealHole;
    engine::Ref<ButtonExt> Btn_Upgrade, Btn_Max, Btn_ShinyExplain, Btn_NextGuide;
    std::vector<engine::Ref<ConsumeItem>> costs;
    engine::Ref<engine::GameObject> Img_Lock, Img_Unlock, Img_Enable;
    bool isClick = false;
    engine::Vector2 orgSize;
    engine::Vector3 orgPos;
    std::string recipeID;
    RecipeItemData* item() const;

    void SetData(RecipeItemData* data);
    void RefreshPanel();
    void LoadCostByGold(int64_t count);
    void LoadCost(const std::string& text);
    void RenderStar(int level);
    void ShoweGuide(const std::string& contentId, engine::Vector3 targetPos, engine::Vector2 size,
                    std::function<void()> callback);
    void OnShinyExplainClicked();
    void OnUpgradeClicked();
    void OnNextGuideClicked();
    void OnMaxClicked();
    void Update() override;

    // The price of the next step: gold at position S of the lvUpCost cell L for small levels 0 to 3,
    // the starUpCost cell L at small level 4; "" at the top star.
    static std::string StepCost(const RecipeItemData& data);

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void HideShinyTips();
    Tools::DelayCallOnce guideCall_;
    engine::Tween holeTween_;
    bool tipsLifted_ = false;
};

class RecipeUpgradeUI : public UIBase {
public:
    static constexpr float kLockSeconds = 1.5f;
    static constexpr float kFillSeconds = 0.5f;

    engine::Ref<ButtonExt> Bnt_Close;
    engine::Ref<engine::Image> Img_RecipeIcon, Img_Progress;
    engine::Ref<engine::GameObject> Img_LvUpBg, Img_StarUpBg;
    engine::Ref<StarLevel> starLevel;
    engine::Ref<TextExt> Txt_Title, Txt_RecipeScore, Txt_AddRecipeScore, Txt_RecipePrice, Txt_AddRecipePrice,
        Txt_RecipeShiny, Txt_AddRecipeShiny, Txt_Progress;
    engine::Ref<engine::RectTransform> Trans_RecipeShiny, Trans_Progress;
    std::string recipeID;
    RecipeItemData* item() const;
    bool canClick = true;

    void SetData(const std::string& recipeID);
    void ClosePanel();

    static void RegisterTemplate();

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    Tools::DelayCallOnce unlock_;
    engine::Tween fill_;
};

// Every template of the table menu and the recipe book screens.
void RegisterRecipeScreens();

}  // namespace Tolmek_HotFix
