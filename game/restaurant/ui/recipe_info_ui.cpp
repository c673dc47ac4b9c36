// The detail screen of one owned recipe and the result popup of a step.
#include <charconv>
#include <cstdio>

#include "engine/tween/tween_ui.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/managers/item_sources.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/table_hooks.h"
#include "game/restaurant/ui/recipe_screen_kit.h"
#include "game/restaurant/ui/recipe_ui.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/rows/star_level.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

using recipe_ui::SetShown;

namespace {

// A flash chance as the screens print it ("1.5", "3").
std::string Chance(float v) {
    // %g prints up to six significant digits and drops trailing zeros, so 3.0 reads "3", and 0.3f,
    // slightly off once widened to double, still reads "0.3".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// The flash chance of a star level of the row (0 for a level the row has no value for).
float ChanceAt(const Configs::RecipeItem* row, int level) {
    // The level is tested for being negative before the cast, since a negative int cast to size_t
    // would turn into a huge index. RefreshPanel asks for the level after the current one, which
    // may lie past the end of the row's values.
    if (!row || level < 0 || static_cast<size_t>(level) >= row->shinyChance.size()) return 0;
    return row->shinyChance[static_cast<size_t>(level)];
}

// The whole number at `index` of a cell split at ":", 0 when missing or not a number.
int64_t CellNumber(const std::string& cell, size_t index) {
    // With the cell "100:200:300", index 1 gives 200 and index 3 gives 0. An empty cell splits
    // into one empty part, which also ends as 0.
    std::vector<std::string> parts = recipe_ui::Split(cell, ':');
    if (index >= parts.size()) return 0;
    int64_t v = 0;
    const std::string& p = parts[index];
    // The whole part has to be digits: "20x" stops before the end and a number too large for 64
    // bits sets ec, and both come back as 0.
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
    return ec == std::errc() && end == p.data() + p.size() ? v : 0;
}

// A level outside the column gives an empty string, which CellNumber reads as 0 and LoadCost reads
// as no cost at all.
std::string Cell(const std::vector<ConfigString>& cells, int level) {
    return level >= 0 && static_cast<size_t>(level) < cells.size() ? cells[static_cast<size_t>(level)] : std::string();
}

void SetText(const engine::Ref<TextExt>& t, const std::string& s) {
    if (t) t->text(s);
}

// Lifts an object above the backdrop: a sorting canvas of its own with a raycaster, when it has none.
void Lift(engine::Component* c) {
    if (!c) return;
    engine::GameObject* g = c->gameObject();
    // Both parts are added only when missing, so lifting the same object twice leaves one canvas
    // and one raycaster.
    if (!g->GetComponent<engine::Canvas>()) {
        auto* canvas = g->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 10;
        canvas->SetSortingLayerName("UI");
    }
    if (!g->GetComponent<engine::GraphicRaycaster>()) g->AddComponent<engine::GraphicRaycaster>();
}

void Drop(engine::Component* c) {
    if (!c) return;
    engine::GameObject* g = c->gameObject();
    // Undoes Lift in reverse order. It removes whatever canvas and raycaster the object carries,
    // whoever added them, so it suits only objects that have none of their own.
    if (auto* r = g->GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(r);
    if (auto* canvas = g->GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(canvas);
}

}  // namespace

// ---- the detail screen ----

RecipeItemData* RecipeInfoUI::item() const {
    // The screen keeps the id and looks the record up on each use instead of holding a pointer to
    // it. The result is null until SetData has stored an id.
    return recipeID.empty() ? nullptr : RecipeManager::instance()->GetRecipeItemData(recipeID);
}

// Gives the price of the next step as "item:count" text, by the same split that RefreshPanel uses
// for the cost slots; keep the two in line. It is empty for a record without a table row and at
// the top level.
std::string RecipeInfoUI::StepCost(const RecipeItemData& data) {
    const Configs::RecipeItem* row = data.cfg();
    if (!row || data.isMaxLevel()) return {};
    int level = data.level.Get(), small = data.smallLevel.Get();
    // Small levels 0 to 3 each pick their own number from the level's cell: at small level 1,
    // "100:200:300:400" gives "1001:200". From 4 on the next step is a star, and its cell already
    // holds the item and count pairs.
    if (small <= 3) return "1001:" + std::to_string(CellNumber(Cell(row->lvUpCost, level), static_cast<size_t>(small)));
    return Cell(row->starUpCost, level);
}

void RecipeInfoUI::AddListners() {
    UIBase::AddListners();
    engine::Ref<RecipeInfoUI> self(this);
    // Binds a button to a method through a Ref that is checked at click time, so a click that
    // outlives the screen does nothing. Buttons absent from the layout are skipped.
    auto on = [self](ButtonExt* b, void (RecipeInfoUI::*fn)()) {
        if (b) b->AddClickListner([self, fn] {
                if (RecipeInfoUI* s = self.get()) (s->*fn)();
            });
    };
    on(Btn_ShinyExplain.get(), &RecipeInfoUI::OnShinyExplainClicked);
    on(Btn_Upgrade.get(), &RecipeInfoUI::OnUpgradeClicked);
    on(Btn_NextGuide.get(), &RecipeInfoUI::OnNextGuideClicked);
    on(Btn_Max.get(), &RecipeInfoUI::OnMaxClicked);
}

void RecipeInfoUI::OnTeardown() {
    // The pending guide step and the hole tween both work on this screen's objects, so they are
    // stopped before the base tears it down.
    guideCall_.Clear();
    if (holeTween_.IsActive()) holeTween_.Kill();
    UIBase::OnTeardown();
}

void RecipeInfoUI::SetData(RecipeItemData* data) {
    if (!data) return;
    recipeID = data->recipeID;
    if (const Configs::RecipeItem* row = data->cfg(); row && Img_RecipeIcon)
        Loader().SetSpriteIcon(Img_RecipeIcon.get(), row->iconBig, nullptr, true);
    RefreshPanel();
    SensitiveData* progress = PlayerData::data().sensitiveData.get();
    if (PlayerData::data().sceneLevel() >= 3 && progress && !progress->recipeHasGuide.Get() && Rect_MaskHole) {
        // The hole's own size and place are kept before the first guide step moves it, because
        // OnNextGuideClicked sends the hole back there for the second step.
        orgSize = Rect_MaskHole->sizeDelta();
        orgPos = Rect_MaskHole->transform()->position();
        SetShown(Img_Enable, true);
        engine::Vector3 at = Btn_Upgrade ? Btn_Upgrade->transform()->position() : orgPos;
        ShoweGuide("Guide_701", at, {360, 260}, nullptr);
    }
}

void RecipeInfoUI::RefreshPanel() {
    RecipeItemData* data = item();
    const Configs::RecipeItem* row = data ? data->cfg() : nullptr;
    // Without a record or its table row the panel keeps what it showed before.
    if (!data || !row) return;
    const int L = data->level.Get(), S = data->smallLevel.Get();
    const bool M = data->isMaxLevel();
    RecipeManager* book = RecipeManager::instance();

    std::string explain = Configs::TranslateLanguage(row->shinyWord);
    std::string chance = Chance(data->shinyChance());
    // Puts the chance in place of every "{num}". The search goes on behind the inserted text, so
    // it moves forward each time and ends.
    for (size_t at = explain.find("{num}"); at != std::string::npos; at = explain.find("{num}", at + chance.size()))
        explain.replace(at, 5, chance);
    SetText(Txt_ShinyExplain, explain);

    SetText(Txt_RecipeTitle, Configs::TranslateLanguage(row->name));
    SetText(Txt_RecipeType, RecipePageButton::GetTypeName(row->type));
    SetText(Txt_RecipeDesc, Configs::TranslateLanguage(row->info));
    SetText(Txt_RecipeScore, std::to_string(data->recipePoint()));
    SetText(Txt_RecipePrice, std::to_string(data->price()));
    SetText(Txt_RecipeShiny, chance + "%");

    SetShown(Btn_Max.get(), M);
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             Btn_Upgrade.get(), Trans_Progress.get(), Trans_ScoreNotice.get(), Trans_PriceNotice.get(), Trans_ShinyNotice.get()})
        SetShown(c, !M);

    if (M) {
        SetText(Txt_NextRecipeScore, "0");
        SetText(Txt_NextRecipePrice, "0");
        SetText(Txt_NextRecipeShiny, "0%");
    } else {
        SetText(Txt_NextRecipeScore, "下一级：" + std::to_string(book->GetNextRecipePoint(data)));
        SetText(Txt_NextRecipePrice, "下一级：" + std::to_string(book->GetNextRecipePrice(data)));
        // The chance after the next star is read at L + 1. Up to level 4 the line below replaces
        // this number with a text saying that the chance rises later, so the number stays visible
        // only from level 5.
        SetText(Txt_NextRecipeShiny, "下一级：" + Chance(ChanceAt(row, L + 1)) + "%");
        if (L <= 4) SetText(Txt_NextRecipeShiny, "进阶后可提升");
    }

    SetText(Txt_Progress, "升星进度:" + std::to_string(S) + "/4");
    // Four small steps fill the bar: S = 3 reads "3/4" and fills 0.75.
    if (Img_Progress) Img_Progress->SetFillAmount(static_cast<float>(S) * 0.25f);

    SetShown(Trans_ShinyLock.get(), false);
    SetShown(Txt_BtnMaxLevel.get(), M);
    SetShown(Trans_BtnDesc.get(), !M);

    // This only picks the icon on the button. OnUpgradeClicked asks again before it spends
    // anything.
    bool locked = !ApproachManager::instance()->IsOpen(kUpgradeSystem, false);
    SetShown(Img_Lock, locked);
    SetShown(Img_Unlock, !locked);

    if (!M) {
        // S counts the small steps already taken at this level. Steps 0 to 3 cost a single amount
        // of item 1001, while S = 4 means the bar is full and the star price applies, which may
        // name several items.
        if (S <= 3) {
            SetText(Txt_BtnDesc, "升级");
            LoadCostByGold(CellNumber(Cell(row->lvUpCost, L), static_cast<size_t>(S)));
        } else {
            SetText(Txt_BtnDesc, "升星");
            LoadCost(Cell(row->starUpCost, L));
        }
    } else {
        // The slots are hidden at the top level because no step is left to pay for.
        for (const auto& c : costs) SetShown(c.get(), false);
    }
    RenderStar(L);
}

// Uses the first cost slot and hides the others, so slots left over from a star price do not stay
// visible. The count is narrowed to 32 bits and has to fit.
void RecipeInfoUI::LoadCostByGold(int64_t count) {
    for (size_t i = 0; i < costs.size(); ++i) {
        ConsumeItem* label = costs[i].get();
        if (!label) continue;
        SetShown(label, i == 0);
        if (i == 0) label->SetData(std::shared_ptr<GameItemBase>(GameItemBase::CreateNew("1001", static_cast<int32_t>(count))));
    }
}

void RecipeInfoUI::LoadCost(const std::string& text) {
    std::vector<std::string> pairs;
    // Pairs are split at "#", so "1001:500#1002:3" fills two slots. Parts without ":" are dropped,
    // which also removes the single empty part an empty cell splits into.
    for (const std::string& p : recipe_ui::Split(text, '#'))
        if (p.find(':') != std::string::npos) pairs.push_back(p);
    for (size_t i = 0; i < costs.size(); ++i) {
        ConsumeItem* label = costs[i].get();
        if (!label) continue;
        // Visibility matters beyond looks: OnUpgradeClicked checks and charges exactly the visible
        // slots. A cell should therefore hold no more pairs than there are slots.
        SetShown(label, i < pairs.size());
        if (i < pairs.size()) label->SetData(std::shared_ptr<GameItemBase>(GameItemBase::CreateNewStr(pairs[i])));
    }
}

void RecipeInfoUI::RenderStar(int level) { recipe_ui::RenderStars(Trans_Stars ? Trans_Stars->transform() : nullptr, level); }

void RecipeInfoUI::OnMaxClicked() { UIManager::ShowMessage(kMaxed); }

void RecipeInfoUI::OnUpgradeClicked() {
    RecipeItemData* data = item();
    // Nothing to step past the top star, whatever the button shows.
    if (!data || data->isMaxLevel()) return;
    if (!ApproachManager::instance()->IsOpen(kUpgradeSystem, true)) return;
    // Every visible slot is checked before the first one is charged. With one combined loop, a
    // shortage in the second item would leave the first already spent. The first item that falls
    // short gets the message and its popup.
    for (const auto& c : costs) {
        ConsumeItem* label = c.get();
        if (!label || !recipe_ui::Shown(label)) continue;
        if (!label->CanAfford()) {
            UIManager::ShowMessage(kNoMaterial);
            ShowItemPopUp(label->item);
            return;
        }
    }
    for (const auto& c : costs)
        if (ConsumeItem* label = c.get(); label && recipe_ui::Shown(label)) label->Consume(eOtherSource::RecipeUpgrade);
    // The step comes after the payment and before RefreshPanel, which reads the new level and
    // small level to show the price of the step that follows.
    RecipeManager::instance()->UpgradeRecipeLevel(data);
    Log("菜谱升级 " + data->recipeID + " " + std::to_string(data->level.Get()) + ":" + std::to_string(data->smallLevel.Get()));
    RestaurantHooks::updateTaskProgress(TaskKind::RecipeImprove, 1);
    RefreshPanel();
    // The popup callback gets a copy of the id, not the record pointer, and
    // RecipeUpgradeUI::SetData looks the record up by it.
    std::string id = data->recipeID;
    UIManager::Show<RecipeUpgradeUI>(eUIType::RecipeUpgradeUI, [id](RecipeUpgradeUI* ui) {
        if (ui) ui->SetData(id);
    });
    EventManager::Dispatch(EventRefreshRecipeItem());
}

void RecipeInfoUI::OnShinyExplainClicked() {
    SetShown(Img_Mask.get(), true);
    SetShown(Trans_ShinyTips.get(), true);
    Lift(Trans_ShinyTips.get());
    Lift(Trans_RecipeShiny.get());
    // Turns on the check in Update that closes the tips on a release elsewhere.
    tipsLifted_ = true;
}

void RecipeInfoUI::HideShinyTips() {
    // Reverses OnShinyExplainClicked step by step; clearing the flag lets Update return at once
    // again.
    SetShown(Trans_ShinyTips.get(), false);
    SetShown(Img_Mask.get(), false);
    Drop(Trans_ShinyTips.get());
    Drop(Trans_RecipeShiny.get());
    tipsLifted_ = false;
}

void RecipeInfoUI::Update() {
    // Runs each frame but works only while the tips are open and the main button has just been
    // released. Without an event system the hit list stays empty and the tips close.
    if (!tipsLifted_ || !engine::Input::GetMouseButtonUp(0)) return;
    std::vector<engine::RaycastResult> hits;
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        engine::Vector3 at = engine::Input::mousePosition();
        events->RaycastAll({at.x, at.y}, hits);
    }
    // A release over the explanation or its button keeps the tips open. The objects are matched by
    // name, so renaming them in the layout changes this behaviour.
    for (const auto& h : hits)
        if (h.gameObject && (h.gameObject->name == "Trans_ShinyExplain" || h.gameObject->name == "Btn_Explain")) return;
    HideShinyTips();
}

void RecipeInfoUI::ShoweGuide(const std::string& contentId, engine::Vector3 targetPos, engine::Vector2 size,
                              std::function<void()> callback) {
    std::string text = Configs::TranslateLanguage(contentId);
    engine::Ref<RecipeInfoUI> self(this);
    // All arguments are captured by value because the step runs after the delay, when the caller's
    // variables are gone. The screen and its hole are checked again at that time.
    guideCall_.DoDelayCall(kGuideDelay, [self, text, targetPos, size, callback] {
        RecipeInfoUI* s = self.get();
        if (!s || !s->Rect_MaskHole) return;
        engine::RectTransform* hole = s->Rect_MaskHole.get();
        hole->transform()->SetPosition({targetPos.x, targetPos.y, 0});
        hole->SetSizeDelta(size);
        SetShown(s->Btn_NextGuide.get(), true);
        // The hole starts five times its size and shrinks to 1 in a quarter of a second, which
        // draws the eye to the target.
        hole->transform()->localScale = {5, 5, 1};
        // A tween left from an earlier step would drive the same scale, so it is killed before the
        // new one starts.
        if (s->holeTween_.IsActive()) s->holeTween_.Kill();
        s->holeTween_ = engine::Tweens::Scale(hole->transform(), 1.0f, 0.25f);
        // The second hole takes its final place and size at once, without the shrinking.
        if (engine::RectTransform* real = s->Rect_RealHole.get()) {
            real->transform()->SetPosition({targetPos.x, targetPos.y, 0});
            real->SetSizeDelta(size);
        }
        if (!s->Txt_GuideContent) return;
        // isClick is set only when the text has been typed out, so taps on the next button during
        // typing are ignored. The callback runs after that, at the very end of the step.
        TypeTextComponentUtility::Print(s->Txt_GuideContent.get(), text, kGuideCharSeconds, [self, callback] {
            RecipeInfoUI* owner = self.get();
            if (!owner) return;
            owner->isClick = true;
            if (callback) callback();
        });
    });
}

void RecipeInfoUI::OnNextGuideClicked() {
    if (!isClick) return;
    // One typed-out text allows one tap; the next step has to finish its own text before another
    // counts.
    isClick = false;
    SetShown(Btn_NextGuide.get(), false);
    SensitiveData* progress = PlayerData::data().sensitiveData.get();
    // The first tap finds the flag unset and starts the second step. The tap after that step finds
    // it set and just leaves the button hidden, which ends the guide.
    if (!progress || progress->recipeHasGuide.Get()) return;
    engine::Ref<RecipeInfoUI> self(this);
    // Moves the hole back to the size and place stored by SetData, and hides Img_Enable once the
    // second text is complete.
    ShoweGuide("Guide_702", orgPos, orgSize, [self] {
        if (RecipeInfoUI* s = self.get()) SetShown(s->Img_Enable, false);
    });
    // Saved as soon as the second step is scheduled, so leaving the screen before its text ends
    // does not bring the guide back next time.
    progress->recipeHasGuide = true;
    progress->Save();
}

// ---- the result popup ----

RecipeItemData* RecipeUpgradeUI::item() const {
    return recipeID.empty() ? nullptr : RecipeManager::instance()->GetRecipeItemData(recipeID);
}

void RecipeUpgradeUI::AddListners() {
    UIBase::AddListners();
    engine::Ref<RecipeUpgradeUI> self(this);
    if (ButtonExt* b = Bnt_Close.get())
        b->AddClickListner([self] {
            RecipeUpgradeUI* s = self.get();
            // canClick is false while a star result is still locked, and the close button is
            // ignored for that time.
            if (s && s->canClick) s->ClosePanel();
        });
}

void RecipeUpgradeUI::OnTeardown() {
    unlock_.Clear();
    if (fill_.IsActive()) fill_.Kill();
    UIBase::OnTeardown();
}

void RecipeUpgradeUI::SetData(const std::string& id) {
    // The sound plays before the lookup, so it is heard even for an id without a record.
    AudioManager::PlaySound(AudioNames::audio_common_LvUp);
    RecipeManager* book = RecipeManager::instance();
    RecipeItemData* data = book->GetRecipeItemData(id);
    if (!data) return;
    recipeID = id;
    const Configs::RecipeItem* row = data->cfg();
    if (row && Img_RecipeIcon) Loader().SetSpriteIcon(Img_RecipeIcon.get(), row->iconBig, nullptr, true);
    const int L = data->level.Get(), S = data->smallLevel.Get();
    // The record has already been stepped. A small level above 0 is an ordinary step and shows the
    // bar; 0 means a star was just gained and shows the stars instead.
    if (S != 0) {
        SetShown(Img_LvUpBg, true);
        SetShown(Trans_Progress.get(), true);
        SetShown(Img_StarUpBg, false);
        SetShown(starLevel.get(), false);
        SetText(Txt_Progress, "升星进度:" + std::to_string(S) + "/" + "4");
        if (Img_Progress) {
            // The bar runs from empty to the new state, for example to 0.5 at small level 2. An
            // earlier fill is killed first so that two tweens do not fight over it.
            Img_Progress->SetFillAmount(0);
            if (fill_.IsActive()) fill_.Kill();
            fill_ = engine::UITweens::FillAmount(Img_Progress.get(), static_cast<float>(S) * 0.25f, kFillSeconds);
        }
    } else {
        // Closing is blocked for kLockSeconds so that the star result is not tapped away at once.
        canClick = false;
        SetShown(Img_LvUpBg, false);
        SetShown(Trans_Progress.get(), false);
        SetShown(Img_StarUpBg, true);
        SetShown(starLevel.get(), true);
        if (starLevel) starLevel->SetData(L, true);
        engine::Ref<RecipeUpgradeUI> self(this);
        unlock_.DoDelayCall(kLockSeconds, [self] {
            if (RecipeUpgradeUI* s = self.get()) s->canClick = true;
        });
    }
    // The popup shows the values before the step and the gain beside them, where the gain is the
    // current value minus the earlier one.
    int32_t p0 = book->GetPreRecipePoint(data), c0 = book->GetPreRecipePrice(data);
    // With chances 0, 1.5 and 3 at level 2, f0 is 1.5 and f1 is 3, which prints "1.5%" and
    // "+1.5%". Level 0 has nothing before it, so both read the same entry and the gain is 0.
    float f0 = ChanceAt(row, L == 0 ? 0 : L - 1), f1 = ChanceAt(row, L);
    SetText(Txt_RecipeScore, std::to_string(p0));
    SetText(Txt_RecipePrice, std::to_string(c0));
    SetText(Txt_RecipeShiny, Chance(f0) + "%");
    SetText(Txt_AddRecipeScore, "+" + std::to_string(data->recipePoint() - p0));
    SetText(Txt_AddRecipePrice, "+" + std::to_string(data->price() - c0));
    SetText(Txt_AddRecipeShiny, "+" + Chance(f1 - f0) + "%");
    SetShown(Trans_RecipeShiny.get(), false);
    // The title reads the small level after the step: a star step (small level 0) reads as a level-up.
    if (S >= 4) {
        SetText(Txt_Title, "菜谱升星！");
        if (L >= 6) SetShown(Trans_RecipeShiny.get(), true);
    } else {
        SetText(Txt_Title, "菜谱升级！");
    }
}

void RecipeUpgradeUI::ClosePanel() {
    RecipeItemData* data = item();
    // Small level 4 means the bar has just been filled and the next step is a star; only then is
    // the gift pack call made, before the popup closes.
    if (data && data->smallLevel.Get() > 3) UIBase::refreshShopGiftPack(2, 10, nullptr);
    Close();
}

}  // namespace Tolmek_HotFix
