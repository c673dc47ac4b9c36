/*
 * Runs a recipe development from the drop of a piece to the closed scroll. An accepted drop goes
 * from the piece's drag handlers to its draw, which settles the stores and then hands the result
 * to the screen. The screen keeps that result in recipeID, isRepeat and clickTime, and each tap on
 * the scroll counts clickTime down through the opening clips, the card and the closing. The guide
 * line enters through two installed hooks and gets control back through one stored callback, so
 * only one guided step can be waiting at a time.
 */
#include "game/restaurant/ui/recipe_dev_ui.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/guide/guide_manager.h"
#include "game/guide/recipe_guide_steps.h"
#include "game/managers/item_manager.h"
#include "game/merge/merge_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/table_hooks.h"
#include "game/restaurant/ui/recipe_dev_draw.h"
#include "game/sdk/sdk_manager.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// A null target or one already in the wanted state is left alone, so callers can pass optional
// widgets and repeat a call without toggling anything.
void SetShown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
void SetShown(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
void SetText(TextExt* t, const std::string& s) {
    if (t) t->text(s);
}
// Plays the clip on track 0, so it replaces whatever the figure was playing. With loop set to
// false it runs once, as the opening clips need.
void Loop(engine::SkeletonGraphic* figure, const char* clip, bool loop = true) {
    if (figure && figure->valid()) figure->state.SetAnimation(0, clip, loop);
}

bool RecipeGuideDone() { return RecipeGuideManager::instance()->GuideFinished(); }

}  // namespace

// ---- the draggable piece ----

int32_t RecipeInspirationItem::count() const { return MergeManager::instance()->GetMaxMergeItemCount(mergeID); }

// Run again on each render, so a piece becomes draggable or locked as its stored count changes.
// OnBeginDrag reads isDrag rather than asking the store itself.
void RecipeInspirationItem::SetData(RecipeDevUI* owner) {
    recipeDevUI = owner;
    isDrag = count() > 0;
    if (engine::CanvasGroup* g = canvasGroup.get()) g->alpha = isDrag ? 1.0f : 0.45f;  // nothing stored: faded
}

// Matches the name of the topmost object under the pointer, and of that object alone. Renaming the
// scroll's object, or putting another raycast target over it, stops drops from registering.
bool RecipeInspirationItem::OverDropTarget(const engine::PointerEventData& e) const {
    const engine::GameObject* over = e.pointerCurrentRaycast.gameObject;
    return over && over->name == kDropTarget;
}

// localPosition is relative to the parent, so the screen point is first converted into the
// parent's rectangle. Without such a rectangle, or if the conversion fails, the piece stays where
// it is.
void RecipeInspirationItem::FollowPointer(const engine::PointerEventData& e) {
    auto* parent = transform()->parent();
    auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    engine::Vector2 local;
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, nullptr, local)) return;
    transform()->localPosition = {local.x, local.y, 0};
}

// The piece must stop blocking raycasts while it is dragged, or it would itself be the object
// under the pointer and OverDropTarget would never see the scroll.
void RecipeInspirationItem::Lift() {
    if (engine::CanvasGroup* g = canvasGroup.get()) g->blocksRaycasts = false;
    // A piece caught on its way home still carries its canvas, and a second one must not be added.
    // A canvas that Lift did not add is not recorded, so Lower leaves it in place.
    if (gameObject()->GetComponent<engine::Canvas>()) return;
    auto* canvas = gameObject()->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 10;
    canvas->SetSortingLayerName("UI");
    addedCanvas_ = canvas;
    addedRaycaster_ = gameObject()->AddComponent<engine::GraphicRaycaster>();
}

// Undoes Lift in reverse order, the raycaster before the canvas it works on. It destroys only the
// recorded components, so calling it on a piece that was not lifted just restores the raycasts.
void RecipeInspirationItem::Lower() {
    if (engine::CanvasGroup* g = canvasGroup.get()) g->blocksRaycasts = true;
    if (auto* r = addedRaycaster_.get()) engine::Object::Destroy(r);
    if (auto* c = addedCanvas_.get()) engine::Object::Destroy(c);
    addedRaycaster_ = nullptr;
    addedCanvas_ = nullptr;
}

// Remembers the pointer that started the drag and whether the drag was accepted. The later
// handlers check both, so an empty piece or another finger moves nothing.
void RecipeInspirationItem::OnBeginDrag(engine::PointerEventData& e) {
    eventPointerId = e.pointerId;
    dragging_ = isDrag;
    if (!dragging_) return;
    // A piece still flying home is caught where it is.
    if (engine::Tweens::Kill(transform()) == 0) orgPos = transform()->position();
    // Home is recorded only when no flight was running. For a caught piece the old orgPos stands,
    // since its current position is somewhere between the drop point and the slot.
    Lift();
    FollowPointer(e);
}

void RecipeInspirationItem::OnDrag(engine::PointerEventData& e) {
    if (!dragging_ || e.pointerId != eventPointerId) return;
    FollowPointer(e);
    RecipeDevUI* ui = recipeDevUI.get();
    // isDrop holds the last known side of the scroll's edge, so the shiny clip starts once on
    // entry and stops once on exit. Starting it on each drag event would keep throwing it back to
    // its first frame.
    if (OverDropTarget(e)) {
        if (!isDrop) {
            isDrop = true;
            if (ui) ui->DoRecipeScrollAnim();
        }
    } else if (isDrop) {
        isDrop = false;
        if (ui) ui->StopRecipeScrollAnim();
    }
}

void RecipeInspirationItem::OnEndDrag(engine::PointerEventData& e) {
    if (!dragging_ || e.pointerId != eventPointerId) return;
    dragging_ = false;
    // Read while the piece still lets raycasts through. Lower switches blocking back on, so it has
    // to come later.
    bool dropped = OverDropTarget(e);
    if (isDrop) {
        isDrop = false;
        if (RecipeDevUI* ui = recipeDevUI.get()) ui->StopRecipeScrollAnim();
    }
    // A miss flies home in 0.3 seconds and is lowered only on arrival, so it stays drawn above the
    // other slots on the way. The reference guards against the piece being destroyed during the
    // flight.
    if (!dropped) {
        engine::Ref<RecipeInspirationItem> self(this);
        engine::Tweens::Move(transform(), orgPos, 0.3f).OnComplete([self] {
            if (RecipeInspirationItem* item = self.get()) item->Lower();
        });
        return;
    }
    // A hit puts the piece back in its slot at once, before the draw. Whatever the draw decides,
    // the slot is then already in order.
    transform()->SetPosition(orgPos);
    Lower();
    UnlockRecipe();
}

void RecipeInspirationItem::UnlockRecipe() {
    RecipeDevUI* ui = recipeDevUI.get();
    // The guide state is read before anything is spent or unlocked, and the held piece is returned
    // even if the draw below then stops early.
    bool guideDone = RecipeGuideDone();
    if (!guideDone && ui && ui->recipeInspirationItem.get() == gameObject()) {
        // The guide lifted this piece above its overlay: it goes home first.
        if (ui->kGuideSlot < static_cast<int>(ui->recipeInspirationItems.size()))
            if (engine::RectTransform* slot = ui->recipeInspirationItems[ui->kGuideSlot].get()) {
                transform()->SetParent(slot->transform(), true);
                // ItemOf looks for the piece in the slot's first child, so it must go in front of
                // the count label.
                transform()->SetAsFirstSibling();
            }
        // From here ItemOf finds the guide slot's piece through the slot again.
        ui->recipeInspirationItem = nullptr;
    }
    // The count is asked again at the moment of spending, because isDrag only reflects the last
    // render.
    if (count() <= 0) return;
    // Asked before spending: with nothing to draw the piece stays in the store.
    RecipeDevDraw::Weights candidates = RecipeDevDraw::Candidates(RecipeDevDraw::MenuTypeOf(mergeID));
    if (!RecipeDevDraw::CanDraw(candidates)) {
        UIManager::ShowMessage(RecipeDevUI::kNothingToDevelop);
        return;
    }
    // Draws from the same candidates that were just checked, so the check holds for this draw.
    std::string drawn = RecipeDevDraw::Draw(candidates);
    std::string piece = mergeID;  // the store event re-renders the slots, this one included
    MergeManager::instance()->AddMaxMergeItem(piece, -1);
    RecipeManager* book = RecipeManager::instance();
    const RecipeItemData* item = book->GetRecipeItemData(drawn);
    // Must be read before the unlock below, or a new recipe could look like an owned one and pay
    // ink. A recipe without data counts as new.
    bool repeat = item && item->isUnlock;
    if (!repeat) book->UnlockRecipe(drawn);
    if (ui) ui->UnlockRecipe(drawn, repeat, piece);
}

// ---- the development screen ----

void RecipeDevUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &RecipeDevUI::OnMaxMerge);
    events.Listen(this, &RecipeDevUI::OnShopProp);
    // The click handlers hold a reference instead of a bare this, so a click that arrives after
    // the screen is gone does nothing.
    engine::Ref<RecipeDevUI> self(this);
    auto on = [self](ButtonExt* b, void (RecipeDevUI::*fn)(), float delta = 0.2f) {
        if (b) b->AddClickListner([self, fn] {
                if (RecipeDevUI* s = self.get()) (s->*fn)();
            }, delta);
    };
    on(Btn_Back.get(), &RecipeDevUI::Close);
    on(Btn_Merge.get(), &RecipeDevUI::OnMergeClicked);
    on(Btn_InkShop.get(), &RecipeDevUI::OnInkShopClicked);
    // Taps on the scroll come in quick succession.
    on(Btn_Dev.get(), &RecipeDevUI::OnDevClicked, 0.1f);
    on(Btn_GuideStep1.get(), &RecipeDevUI::OnGuideStep1Clicked);
    // The second guided step is not passed by a tap: its handler is empty, and its callback runs
    // from CloseScroll after a full development.
    on(Btn_GuideStep2.get(), &RecipeDevUI::OnGuideStep2Clicked);
}

void RecipeDevUI::RemoveListners() { events.Clear(); }

// The finger loop outlives a single step, so it is stopped here together with the event
// subscriptions.
void RecipeDevUI::OnTeardown() {
    FingerLoopCall.Clear();
    events.Clear();
    UIBase::OnTeardown();
}

void RecipeDevUI::Show() {
    UIBase::Show();
    // Taken while choosing: a show during a reveal must not keep the raised height.
    if (scroll && !(Btn_Dev && Btn_Dev->gameObject()->activeSelf())) {
        engine::Vector3 p = scroll->transform()->localPosition;
        OrgPos = {p.x, p.y};
    }
    RenderContent();
    RefreshInkCount();
}

// Gives null for a slot out of range, an unset slot, or a first child that is not a piece. While
// the guide holds the fourth slot's piece, it is taken from recipeInspirationItem, because it is
// no longer a child of the slot.
RecipeInspirationItem* RecipeDevUI::ItemOf(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(recipeInspirationItems.size())) return nullptr;
    engine::RectTransform* s = recipeInspirationItems[static_cast<size_t>(slot)].get();
    if (!s) return nullptr;
    if (slot == kGuideSlot && recipeInspirationItem)
        return recipeInspirationItem->GetComponent<RecipeInspirationItem>();
    engine::Transform* first = s->transform()->childCount() > 0 ? s->transform()->GetChild(0) : nullptr;
    return first ? first->gameObject()->GetComponent<RecipeInspirationItem>() : nullptr;
}

void RecipeDevUI::RenderContent() {
    MergeManager* merge = MergeManager::instance();
    for (int i = 0; i < static_cast<int>(recipeInspirationItems.size()); ++i) {
        RecipeInspirationItem* item = ItemOf(i);
        if (!item) continue;
        item->SetData(this);
        engine::RectTransform* slot = recipeInspirationItems[static_cast<size_t>(i)].get();
        // The count label is the slot's second child (the first while the guide holds the piece).
        TextExt* label = nullptr;
        // Searches all children by component instead of by index, since the label's index shifts
        // when the piece is lifted out.
        for (int c = 0; slot && c < slot->transform()->childCount(); ++c)
            if (auto* t = slot->transform()->GetChild(c)->gameObject()->GetComponent<TextExt>()) label = t;
        if (label && merge->HasMaxMergeItem(item->mergeID)) label->text(std::to_string(item->count()));
    }
}

void RecipeDevUI::RefreshInkCount() {
    if (GameItemBase* ink = ItemManager::instance()->GetItemData(kInk, false))
        SetText(Txt_InkCount.get(), std::to_string(ink->count.Get()));
}

// The clamp keeps the rank within the clips and tap counts the scroll can play: a row with rank 7
// plays as 5, and an id without a row plays as 1.
int RecipeDevUI::RankOf(const std::string& id) {
    const Configs::RecipeItem* row = Configs::instance().Recipe().Find(id);
    return std::clamp(row ? row->rank : 1, 1, 5);
}

// Starts the recall for a recipe already drawn and stored. The screen only shows the result from
// here on, apart from the ink for a repeat, the task progress and the guide step.
void RecipeDevUI::UnlockRecipe(const std::string& id, bool repeat, const std::string& mergeID) {
    if (id.empty()) return;
    // The scroll carries one picture per piece, and the one named like the spent piece is shown.
    // It stays until the closing clip ends.
    if (boneAnchor)
        for (const auto& child : boneAnchor->transform()->Children())
            if (child->name == mergeID) SetShown(child.get(), true);
    SetShown(Img_Mask.get(), true);
    SetShown(Txt_Tips.get(), true);
    SetText(Txt_Tips.get(), kTipRecall);
    StopRecipeScrollAnim();

    recipeID = id;
    isRepeat = repeat;
    // One tap for each rank up to the card, plus one to close. A rank 3 recipe starts at 4: the
    // third tap leaves 1 and reveals, the fourth leaves 0 and closes.
    clickTime = RankOf(id) + 1;
    SwitchPanel(true);
    RecipeManager::updateRecipeTask(id);
    const Configs::RecipeItem* row = Configs::instance().Recipe().Find(id);
    // Ink is paid at the draw, not when the card shows, so leaving during the recall does not lose
    // it.
    if (repeat && row) {
        ItemManager::instance()->AddItem(eOtherSource::RecipeDev, kInk, row->repeatInk);
        RefreshInkCount();
    }
    RestaurantHooks::updateTaskProgress(TaskKind::RecipeDev, 1);
    if (!RecipeGuideDone()) {
        // The second guided step put the scroll area under its overlay. It has to move back to the
        // screen before the overlay is hidden below, or it would disappear with it.
        if (Trans_Dev) {
            Trans_Dev->transform()->SetParent(transform(), true);
            Trans_Dev->transform()->SetSiblingIndex(kDevSiblingIndex);
        }
        SetShown(Btn_GuideStep2.get(), false);
        RecipeData* book = RecipeManager::recipeData();
        // The guide line only moves forward: a later step is kept.
        if (book && book->recipeGuideStep.compare(kGuideDevStep) < 0) {
            book->recipeGuideStep = kGuideDevStep;
            book->Save();
        }
    }
    nlohmann::json props{{"is_new", !repeat},
                         {"recipe_id", id},
                         {"recipe_name", row ? Configs::TranslateLanguage(row->name) : std::string()},
                         {"recipe_rank", row ? row->rank : 0}};
    // The report carries the row's own rank, unclamped, and 0 when there is no row, so it can
    // differ from the rank the scroll plays.
    SDKManager::instance()->Report(eEventName::recipe_complete, props);
}

// Swaps the choosing widgets for the tappable scroll and back. Btn_Dev being active also tells
// Show that a development is running.
void RecipeDevUI::SwitchPanel(bool isShow) {
    SetShown(Btn_Dev.get(), isShow);
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             Trans_Top.get(), Trans_Inspiration.get(), Btn_Back.get(), Btn_Merge.get(), Btn_InkShop.get()})
        SetShown(c, !isShow);
}

void RecipeDevUI::DoRecipeScrollAnim() { Loop(scroll.get(), "idle_shiny"); }
void RecipeDevUI::StopRecipeScrollAnim() { Loop(scroll.get(), "idle"); }

// Only steps 2 to 5 have a clip, so the first tap changes just the tip. A rank 5 recipe plays
// open_rank_1a on its second tap and open_rank_4 on its fifth, which is also the revealing one.
void RecipeDevUI::SwitchRecipeScroll(int step) {
    static constexpr const char* kSteps[] = {"open_rank_1a", "open_rank_2a", "open_rank_3a", "open_rank_4"};
    if (step >= 2 && step <= 5) Loop(scroll.get(), kSteps[step - 2], false);
    SetText(Txt_Tips.get(), kTipMore);
}

// Hides every picture, not just the current one, so the next development starts from a bare
// scroll.
void RecipeDevUI::HideMaxMergeByScorll() {
    if (boneAnchor)
        for (const auto& child : boneAnchor->transform()->Children()) SetShown(child.get(), false);
}

void RecipeDevUI::OnMergeClicked() {
    UIManager::Show(eUIType::MergeUI);
    Close();
}

void RecipeDevUI::OnInkShopClicked() { UIManager::Show(eUIType::RecipeShopUI); }

void RecipeDevUI::OnDevClicked() {
    // Ignores taps when no development is running, which also keeps the counter from going below
    // zero.
    if (clickTime <= 0) return;
    AudioManager::PlaySound(AudioNames::audio_dev_scroll_click);
    if (scroll) {
        engine::Transform* t = scroll->transform();
        // A quick tap can land inside the 0.45 second pulse. The old one is killed so that two do
        // not fight over the scale, and since the targets are absolute the scroll still ends at 1.
        if (sequence.IsActive()) sequence.Kill();
        sequence = engine::Tweens::Sequence()
                       .Append(engine::Tweens::Scale(t, engine::Vector3{0.95f, 0.95f, 1}, 0.15f))
                       .Append(engine::Tweens::Scale(t, engine::Vector3{1.05f, 1.05f, 1}, 0.15f))
                       .Append(engine::Tweens::Scale(t, engine::Vector3{1, 1, 1}, 0.15f));
        sequence.SetLink(gameObject());
    }
    int rank = RankOf(recipeID);
    clickTime -= 1;
    // Gives the number of this tap, counted from 1. With rank 3 and clickTime just lowered from 4
    // to 3, it is 3 - 3 + 1 = 1.
    SwitchRecipeScroll(rank - clickTime + 1);
    if (clickTime == 1) Reveal(rank);
    else if (clickTime == 0) CloseScroll();
}

// Plays the raise, the opening and the card as one timed sequence. The button is locked for its
// whole length, 2.1 seconds with a scroll, so the closing tap cannot arrive before the card.
void RecipeDevUI::Reveal(int rank) {
    SetShown(Txt_Tips.get(), false);
    if (Btn_Dev) Btn_Dev->SetInteractable(false);
    engine::Ref<RecipeDevUI> self(this);
    engine::Sequence reveal = engine::Tweens::Sequence().AppendInterval(0.5f);
    if (scroll) {
        engine::Transform* t = scroll->transform();
        // The target height is fixed when the sequence is built: a scroll at y 100 rises to 300.
        // CloseScroll returns it to OrgPos rather than subtracting the 200.
        reveal.Append(engine::Tweens::LocalMoveY(t, t->localPosition.y + 200, 0.3f));
    }
    reveal.AppendCallback([self, rank] {
        RecipeDevUI* s = self.get();
        if (!s) return;
        AudioManager::PlaySound(AudioNames::audio_dev_scroll_open);
        Loop(s->scroll.get(), ("open_rank_" + std::to_string(rank)).c_str(), false);
    });
    reveal.AppendInterval(1.3f);
    reveal.AppendCallback([self] {
        RecipeDevUI* s = self.get();
        if (!s) return;
        // Unlocked before the row is looked up, so the player can still close the scroll when the
        // recipe has no row.
        if (s->Btn_Dev) s->Btn_Dev->SetInteractable(true);
        SetShown(s->Trans_RecipeMsg.get(), true);
        SetShown(s->Trans_Owned.get(), s->isRepeat);
        SetShown(s->Trans_New.get(), !s->isRepeat);
        const Configs::RecipeItem* row = Configs::instance().Recipe().Find(s->recipeID);
        if (!row) return;
        if (s->Img_RecipeIcon) s->Loader().SetSpriteIcon(s->Img_RecipeIcon.get(), row->iconBig);
        SetText(s->Txt_RecipeTitle.get(), Configs::TranslateLanguage(row->name));
        // A repeat shows the ink paid in place of the description, score and price, and both sets
        // are switched each time because the card is reused.
        for (engine::Component* c : {static_cast<engine::Component*>(s->Txt_RecipeDesc.get()),
                                     static_cast<engine::Component*>(s->Txt_RecipeScore.get()),
                                     static_cast<engine::Component*>(s->Txt_RecipePrice.get())})
            SetShown(c, !s->isRepeat);
        SetShown(s->Txt_ZiShuCount.get(), s->isRepeat);
        if (s->isRepeat) {
            SetText(s->Txt_ZiShuCount.get(), "x " + std::to_string(row->repeatInk));
            Loop(s->figure.get(), "sad");
        } else {
            const RecipeItemData* item = RecipeManager::instance()->GetRecipeItemData(s->recipeID);
            SetText(s->Txt_RecipeDesc.get(), Configs::TranslateLanguage(row->info));
            SetText(s->Txt_RecipeScore.get(), std::to_string(item ? item->recipePoint() : 0));
            SetText(s->Txt_RecipePrice.get(), std::to_string(item ? item->price() : 0));
            Loop(s->figure.get(), "excited");
        }
    });
    reveal.SetLink(gameObject());
}

// The panels change back at once, while the scroll finishes its closing clip and tidies itself up
// in the completion handler.
void RecipeDevUI::CloseScroll() {
    AudioManager::PlaySound(AudioNames::audio_dev_scroll_close);
    if (Btn_Dev) Btn_Dev->SetInteractable(false);
    engine::Ref<RecipeDevUI> self(this);
    if (scroll && scroll->valid()) {
        if (auto entry = scroll->state.SetAnimation(0, std::string("close_0") + "1", false))
            entry->Complete += [self](engine::TrackEntry&) {
                RecipeDevUI* s = self.get();
                if (!s) return;
                // Done only when the clip has ended, so the picture rolls up with the scroll
                // instead of vanishing first. Only then does the scroll sink back to its resting
                // height.
                s->HideMaxMergeByScorll();
                if (s->Btn_Dev) s->Btn_Dev->SetInteractable(true);
                s->StopRecipeScrollAnim();
                if (s->scroll) engine::Tweens::LocalMoveY(s->scroll->transform(), s->OrgPos.y, 0.3f);
            };
    }
    SetShown(Trans_RecipeMsg.get(), false);
    SetShown(Img_Mask.get(), false);
    SwitchPanel(false);
    // Copied before the guide callback runs, since that code may change the screen's state while
    // the message below still needs this result.
    bool repeat = isRepeat;
    std::string id = recipeID;
    if (!RecipeGuideDone()) {
        isClick = false;
        if (auto cb = std::move(callback)) {
            // Cleared before the call, because the callback may install the next step's callback,
            // and clearing afterwards would wipe it out.
            callback = nullptr;
            cb();
        }
    }
    Loop(figure.get(), "idle_think");
    if (!repeat)
        if (const RecipeItemData* item = RecipeManager::instance()->GetRecipeItemData(id))
            UIManager::ShowLeftTopMessage(eLeftTopMsg::RecipeScore, "菜谱评分+" + std::to_string(item->recipePoint()));
}

// ---- guided steps ----

void RecipeDevUI::OpenHole(ButtonExt* overlay, const std::string& text, std::function<void()> whenPrinted) {
    // Opens a guide overlay: the hole shrinks from five times its size to normal in 0.25 seconds
    // while the text is typed. whenPrinted marks the moment from which the step accepts input.
    if (!overlay) return;
    SetShown(overlay, true);
    engine::Transform* root = overlay->transform();
    if (engine::Transform* hole = root->Find("maskhole")) {
        hole->localScale = {5, 5, 1};
        engine::Tweens::Scale(hole, engine::Vector3{1, 1, 1}, 0.25f);
    }
    engine::Transform* real = root->Find("realhole");
    TextExt* label = real && real->childCount() > 0 ? real->GetChild(0)->gameObject()->GetComponent<TextExt>() : nullptr;
    if (!label) {
        // With no label there is nothing to type, so the step goes on at once instead of waiting
        // for a print that never ends.
        if (whenPrinted) whenPrinted();
        return;
    }
    TypeTextComponentUtility::Print(label, text, 0.05f, std::move(whenPrinted));
}

// Taps count only after the text is printed: isClick stays off until then, and OnGuideStep1Clicked
// ignores what comes earlier.
void RecipeDevUI::ShowGuideStep1(const std::string& text, std::function<void()> cb) {
    callback = std::move(cb);
    engine::Ref<RecipeDevUI> self(this);
    OpenHole(Btn_GuideStep1.get(), text, [self] {
        if (RecipeDevUI* s = self.get()) s->isClick = true;
    });
}

void RecipeDevUI::OnGuideStep1Clicked() {
    if (!isClick) return;
    isClick = false;
    SetShown(Btn_GuideStep1.get(), false);
    if (auto cb = std::move(callback)) {
        callback = nullptr;
        cb();
    }
}

void RecipeDevUI::ShowGuideStep2(const std::string& text, std::function<void()> cb) {
    // The piece needed for the lesson is given once per player. The saved flag stops another being
    // given when the step is shown again.
    if (!PlayerData::GetBool(kGuideFlag)) {
        MergeManager::instance()->AddMaxMergeItem(kGuidePiece, 1);
        PlayerData::SetBool(kGuideFlag, true);
    }
    callback = std::move(cb);
    ButtonExt* overlay = Btn_GuideStep2.get();
    engine::Transform* finger = overlay ? overlay->transform()->Find("Finger") : nullptr;
    RecipeInspirationItem* piece = ItemOf(kGuideSlot);
    if (finger && piece && Trans_Dev) {
        engine::Ref<engine::GameObject> f(finger->gameObject()), from(piece->gameObject()), to(Trans_Dev->gameObject());
        // Both ends are read anew on each swipe, so the finger still starts from the right place
        // after the piece and the scroll area move under the overlay. If one of the three objects
        // is gone, the swipe does nothing.
        auto swipe = [f, from, to] {
            if (!f || !from || !to) return;
            f->transform()->SetPosition(from->transform()->position());
            engine::Tweens::Move(f->transform(), to->transform()->position(), 1.2f);
        };
        swipe();
        // Repeats every 1.5 seconds against a 1.2 second move, leaving the finger resting on the
        // scroll for 0.3 seconds.
        FingerLoopCall.DoDelayCall(1.5f, [swipe] {
            swipe();
            return false;
        });
    }
    engine::Ref<RecipeDevUI> self(this);
    // The piece and the scroll area are raised above the overlay only after the text is printed,
    // so the player can't drag before reading.
    OpenHole(overlay, text, [self] {
        RecipeDevUI* s = self.get();
        if (!s || !s->Btn_GuideStep2) return;
        engine::Transform* holder = s->Btn_GuideStep2->transform();
        if (RecipeInspirationItem* item = s->ItemOf(kGuideSlot)) {
            // Recorded before the piece changes parent. ItemOf then keeps finding it, and the
            // piece's UnlockRecipe knows it has to be sent home.
            s->recipeInspirationItem = item->gameObject();
            item->transform()->SetParent(holder, true);
        }
        if (s->Trans_Dev) {
            s->Trans_Dev->transform()->SetParent(holder, true);
            s->Trans_Dev->transform()->SetSiblingIndex(kDevGuideSiblingIndex);
        }
        s->isClick = true;
    });
}

namespace {
// The recipe guide line's two stages on this screen.
[[maybe_unused]] const bool kGuideStages = [] {
    // Installed during static initialisation, so the guide line can reach this screen without
    // knowing its class. If the open screen is of another type, the cast gives null and the call
    // does nothing.
    RecipeGuideSteps::showGuideStep1.Install([](UIBase* screen, const std::string& text, std::function<void()> cb) {
        if (auto* ui = dynamic_cast<RecipeDevUI*>(screen)) ui->ShowGuideStep1(text, std::move(cb));
    });
    RecipeGuideSteps::showGuideStep2.Install([](UIBase* screen, const std::string& text, std::function<void()> cb) {
        if (auto* ui = dynamic_cast<RecipeDevUI*>(screen)) ui->ShowGuideStep2(text, std::move(cb));
    });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
