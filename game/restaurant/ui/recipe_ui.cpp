/*
 * Draws the recipe book: a page of one recipe type, built from rows of three cells, with tabs to
 * switch type and a bar for the share owned. A tab click calls RecipeUI::RenderContent, which
 * filters the book's records, loads the rows asynchronously and gives each its slice; the row
 * passes the records on to its cells. A click on an owned cell opens the detail screen by recipe
 * id. New recipes light a red dot on the tab of their type, which goes out once they have been
 * opened.
 */
#include "game/restaurant/ui/recipe_ui.h"

#include <charconv>
#include <cmath>

#include "game/configs/configs.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/ui/recipe_screen_kit.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

using recipe_ui::SetShown;

namespace {

// An object name read as a whole number; nothing for a name that is not one.
bool NameNumber(const engine::GameObject* g, int& out) {
    // The whole name has to be a number: "3" passes, "3 (1)" does not. On failure out may hold a
    // partial value, so callers test the result before using it.
    const std::string& n = g->name;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), out);
    return ec == std::errc() && end == n.data() + n.size();
}

// A record without a table row gets -1, which keeps it off every page whose type is 0 or more.
int32_t RowType(const RecipeItemData& d) {
    const Configs::RecipeItem* row = d.cfg();
    return row ? row->type : -1;
}

}  // namespace

// Each star object is named after the level from which it shows: one named "3" is visible at level
// 3 and above. Objects without a number for a name are hidden.
void recipe_ui::RenderStars(engine::Transform* stars, int level) {
    if (!stars) return;
    for (int i = 0; i < stars->childCount(); ++i) {
        engine::Transform* slot = stars->GetChild(i);
        for (int k = 0; k < slot->childCount(); ++k) {
            engine::GameObject* star = slot->GetChild(k)->gameObject();
            int from = 0;
            SetShown(star, NameNumber(star, from) && level >= from);
        }
    }
}

// ---- a cell ----

void RecipeItem::AddListners() {
    MainMonoBase::AddListners();
    events.Listen(this, &RecipeItem::OnRefresh);
    OnClick(this, Btn_Check.get(), &RecipeItem::OnCheckClicked);
}

RecipeItemData* RecipeItem::item() const {
    return recipeID.empty() ? nullptr : RecipeManager::instance()->GetRecipeItemData(recipeID);
}

void RecipeItem::SetData(RecipeItemData* data) {
    // A null record clears the id, so item() is null from here on and UpdateContent returns
    // without drawing.
    recipeID = data ? data->recipeID : std::string();
    bool owned = data && data->isUnlock;
    if (owned && Img_RecipeIcon)
        if (const Configs::RecipeItem* row = data->cfg()) {
            engine::Ref<RecipeItem> self(this);
            // The sprite arrives later, and the cell may hold another recipe by then. The callback
            // therefore asks for the current record and shows the icon only if that one is
            // unlocked.
            Loader().GetSpriteAtlas(Img_RecipeIcon.get(), kAtlas, row->iconSmall, [self] {
                RecipeItem* s = self.get();
                RecipeItemData* d = s ? s->item() : nullptr;
                if (s) SetShown(s->Img_RecipeIcon.get(), d && d->isUnlock);
            });
        }
    if (!owned) SetShown(Img_RecipeIcon.get(), false);
    UpdateContent();
}

void RecipeItem::UpdateContent() {
    RecipeItemData* item = this->item();
    if (!item) return;
    bool owned = item->isUnlock;
    SetShown(Trans_Stars.get(), owned);
    SetShown(Img_LockIcon, !owned);
    const Configs::RecipeItem* row = item->cfg();
    if (Txt_RecipeName) Txt_RecipeName->text(row ? Configs::TranslateLanguage(row->name) : std::string());
    SetShown(Img_NewIcon, item->isNew);
    SetShown(Trans_Progress.get(), owned);
    // Four small levels make a full bar, so small level 1 fills a quarter.
    if (Img_Progress) Img_Progress->SetFillAmount(static_cast<float>(item->smallLevel.Get()) * 0.25f);
    RenderRankBg();
    RenderStar(item->level.Get());
}

void RecipeItem::RenderRankBg() {
    RecipeItemData* item = this->item();
    if (!Trans_Rank || !item) return;
    const Configs::RecipeItem* row = item->cfg();
    engine::Transform* t = Trans_Rank->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* bg = t->GetChild(i)->gameObject();
        int rank = 0;
        // Backgrounds are named by rank and must match exactly, unlike stars, which add up with
        // the level. Without a table row all of them are hidden.
        SetShown(bg, row && NameNumber(bg, rank) && rank == row->rank);
    }
}

void RecipeItem::RenderStar(int level) { recipe_ui::RenderStars(Trans_Stars ? Trans_Stars->transform() : nullptr, level); }

void RecipeItem::OnCheckClicked() {
    RecipeItemData* item = this->item();
    if (!item || !item->isUnlock) return;
    if (item->isNew) {
        // The new mark is cleared before the red dot update, because the tabs count the remaining
        // new recipes when they are called back.
        RecipeManager::instance()->SetRecipeIsNew(item);
        SetShown(Img_NewIcon, false);
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Recipe_Item);
    }
    std::string id = item->recipeID;
    UIManager::Show<RecipeInfoUI>(eUIType::RecipeInfoUI, [id](RecipeInfoUI* ui) {
        // The book is looked up again: the record may have been reloaded meanwhile.
        if (ui) ui->SetData(RecipeManager::instance()->GetRecipeItemData(id));
    });
}

// ---- a row ----

void RecipeWidget::SetData(const std::vector<RecipeItemData*>& items) {
    for (size_t i = 0; i < recipeItems.size(); ++i) {
        RecipeItem* cell = recipeItems[i].get();
        if (!cell) continue;
        // The last row of a page may bring fewer records than there are cells; the surplus cells
        // are hidden.
        SetShown(cell, i < items.size());
        if (i < items.size()) cell->SetData(items[i]);
    }
}

void RecipeWidget::ShowLightImgs(bool isShow) {
    // The flag works in reverse: true hides the lights. RenderContent passes true for the last
    // row, so the lights show on every row but that one.
    for (const auto& light : lights) SetShown(light.get(), !isShow);
}

// ---- a page tab ----

std::string RecipePageButton::GetTypeName(int32_t type) { return MenuTypes::Name(static_cast<eMenuType>(type)); }

void RecipePageButton::AddListners() {
    MainMonoBase::AddListners();
    engine::Ref<RecipePageButton> self(this);
    if (ButtonExt* b = Btn_Select.get())
        b->AddClickListner([self] {
            RecipePageButton* s = self.get();
            if (!s) return;
            // The tab holds no link to the book; it asks for the screen being shown and does
            // nothing when there is none.
            if (auto* book = UIManager::GetShowInstance<RecipeUI>(eUIType::RecipeUI)) book->RenderContent(s->RecipeType);
        });
}

void RecipePageButton::Start() {
    std::string name = GetTypeName(RecipeType);
    if (Txt_TypeName) Txt_TypeName->text(name);
    if (Txt_TypeName02) Txt_TypeName02->text(name);
    RedDotManager::instance()->RegisterRedDotEvent(eRedDotDefine::Recipe_Item, Listener());
    registered_ = true;
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Recipe_Item);
    // Without the main screen's tree the key has no node to call back: the tab reads the book itself.
    OnRedDotChange(eRedDotType::Normal, false, 0);
}

void RecipePageButton::OnTeardown() {
    MainMonoBase::OnTeardown();
    // registered_ is false for a tab torn down before Start, which has no listener to remove. The
    // manager is asked for only if it still exists.
    if (registered_ && RedDotManager::HasInstance())
        RedDotManager::instance()->RemoveRedDotEvent(eRedDotDefine::Recipe_Item, Listener());
    registered_ = false;
}

// The arguments are ignored: the shared key covers all types, so each tab counts the new recipes
// of its own type.
void RecipePageButton::OnRedDotChange(eRedDotType, bool, int) {
    SetShown(RedDotObj, RecipeManager::instance()->GetNewRecipeCount(RecipeType) > 0);
}

void RecipePageButton::SetSelectStatus(bool isShow) {
    SetShown(Trans_Select, isShow);
    SetShown(Trans_UnSelect, !isShow);
}

// ---- the book ----

std::vector<RecipeItemData*> RecipeUI::PageItems(int32_t type, bool ownedOnly) {
    // The pointers belong to the book's records and are only borrowed by the list. Without a book
    // the list is empty.
    std::vector<RecipeItemData*> out;
    RecipeData* book = RecipeManager::recipeData();
    if (!book) return out;
    for (const auto& d : book->recipeItemDatas)
        if (d && RowType(*d) == type && (!ownedOnly || d->isUnlock)) out.push_back(d.get());
    return out;
}

void RecipeUI::AddListners() {
    UIBase::AddListners();
    engine::Ref<RecipeUI> self(this);
    OnClick(this, Btn_Back.get(), &RecipeUI::Close);
    if (engine::Toggle* t = Toggle.get())
        t->onValueChanged.AddListener([self](bool on) {
            if (RecipeUI* s = self.get()) s->ChangeContent(on);
        });
}

void RecipeUI::OnTeardown() {
    Clear();
    UIBase::OnTeardown();
}

void RecipeUI::Show() {
    UIBase::Show();
    // A new player who opens the book before the first order finds the starter recipes in it.
    RecipeManager::instance()->GetOwnedRecipes();
    RenderContent(curType);
}

void RecipeUI::ChangeContent(bool owned) {
    // The filter is kept in a field, so it also applies when another tab is chosen later.
    isOwned = owned;
    RenderContent(curType);
}

void RecipeUI::Clear() {
    engine::RectTransform* content = Trans_Content.get();
    if (!content) return;
    engine::Transform* t = content->transform();
    // Goes from the last child down because releasing a row can shift the indexes after it. Child
    // 0 is left in place.
    for (int i = t->childCount() - 1; i >= 1; --i) Utils::Loader().Release(t->GetChild(i)->gameObject());
}

void RecipeUI::RenderContent(int32_t type) {
    Clear();
    // Each render gets a new number, and rows still loading for an earlier one compare theirs with
    // it on arrival.
    ++renderGeneration_;
    curType = type;
    std::vector<RecipeItemData*> list = PageItems(type, isOwned);
    // Rounds up to whole rows of three: 7 recipes make 3 rows, and the last takes only the record
    // at index 6, since its slice ends at the list size.
    size_t rows = (list.size() + 2) / 3;
    if (engine::RectTransform* content = Trans_Content.get())
        for (size_t i = 0; i < rows; ++i) {
            std::vector<RecipeItemData*> three(list.begin() + static_cast<std::ptrdiff_t>(3 * i),
                                               list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), 3 * i + 3)));
            bool last = i + 1 == rows;
            engine::Ref<RecipeUI> self(this);
            int generation = renderGeneration_;
            // Rows arrive a frame later: a row of a page rendered over meanwhile is handed back.
            Utils::Loader().LoadSceneObject<RecipeWidget>(
                RecipeWidget::kTemplate, content->transform(), [self, generation, three, last](RecipeWidget* row) {
                    if (!row) return;
                    RecipeUI* s = self.get();
                    if (!s || s->renderGeneration_ != generation) {
                        Utils::Loader().Release(row->gameObject());
                        return;
                    }
                    row->SetData(three);
                    row->ShowLightImgs(last);
                });
        }
    if (engine::RectTransform* nav = Trans_Nav.get())
        for (const auto& child : nav->transform()->Children())
            if (auto* tab = child->GetComponent<RecipePageButton>()) tab->SetSelectStatus(tab->RecipeType == type);
    RenderProgress(type);
}

void RecipeUI::RenderProgress(int32_t type) {
    // The total counts table rows and the owned number counts unlocked records, so the owned-only
    // filter does not change the bar. With 3 of 12 it reads "3/12" and fills 0.25.
    int32_t total = 0;
    for (const auto& [id, row] : Configs::instance().Recipe())
        if (row.type == type) ++total;
    int32_t owned = static_cast<int32_t>(PageItems(type, true).size());
    if (Txt_OwnedProgress) Txt_OwnedProgress->text(std::to_string(owned) + "/" + std::to_string(total));
    // A page without recipes shows an empty bar rather than dividing by nothing.
    if (Img_OwnedProgress) Img_OwnedProgress->SetFillAmount(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0);
}

void RecipeUI::CreateRecipeItem(RecipeItemData* data) {
    engine::RectTransform* content = Trans_Content.get();
    if (!content) return;
    Loader().LoadSceneObject<RecipeItem>(RecipeItem::kTemplate, content->transform(), [data](RecipeItem* cell) {
        if (cell) cell->SetData(data);
    });
}

}  // namespace Tolmek_HotFix
