/*
 * Sells one recipe the player does not own for ink and fills the tiles of the other goods from the
 * ink shop table. Show redraws everything; on the way RenderRecipeShopItem stores the price and
 * the number of recipes left, which OnButtonClicked relies on, so it has to run before a purchase.
 * A purchase takes the ink, unlocks a recipe, closes the screen and passes the new recipe to the
 * development screen if that one is active.
 */
#include "game/restaurant/ui/recipe_shop_ui.h"

#include "game/configs/configs.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/ui/recipe_dev_draw.h"
#include "game/restaurant/ui/recipe_dev_ui.h"
#include "game/shop/shop_prop_item.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {
// A player who has no ink record yet counts as having 0.
int64_t InkCount() {
    GameItemBase* ink = ItemManager::instance()->GetItemData(RecipeShopUI::kInk, false);
    return ink ? ink->count.Get() : 0;
}
}  // namespace

void RecipeShopUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &RecipeShopUI::OnShopProp);
    OnClick(this, Btn_ChangeRecipe.get(), &RecipeShopUI::OnButtonClicked);
    OnClick(this, Btn_Close.get(), &RecipeShopUI::Close);
}

void RecipeShopUI::Show() {
    UIBase::Show();
    RefreshInkCount();
    RenderRecipeShopItem();
    RenderGoods();
}

void RecipeShopUI::RefreshInkCount() {
    if (Txt_ItemCount) Txt_ItemCount->text(std::to_string(InkCount()));
}

void RecipeShopUI::RenderGoods() {
    if (!Trans_ShopItems) return;
    engine::Transform* tiles = Trans_ShopItems->transform();
    // The first row only moves i from -1 to 0 and is skipped. The second row then lands on child
    // 1, the third on child 2, so child 0 is never filled here. Rows beyond the last tile are
    // dropped.
    int i = -1;
    for (const auto& [key, row] : Configs::instance().InkShop()) {
        if (i++ < 0) continue;  // the first row is the recipe offer
        if (i >= tiles->childCount()) break;
        if (auto* tile = tiles->GetChild(i)->gameObject()->GetComponent<ShopPropItem>()) tile->SetData(key);
    }
}

void RecipeShopUI::RenderRecipeShopItem() {
    const auto& rows = Configs::instance().InkShop();
    // The recipe price comes from the first table row, or is 0 when the table is empty.
    price = rows.begin() != rows.end() ? rows.begin()->second.price : 0;
    RecipeManager* book = RecipeManager::instance();
    // Recipes in the table minus recipes owned: 40 and 37 leave 3. At 0 or below the sold-out sign
    // shows and OnButtonClicked does nothing.
    count = static_cast<int>(Configs::instance().Recipe().size()) - static_cast<int>(book->GetOwnedRecipes().size());
    if (Img_SellOut) Img_SellOut->SetActive(count <= 0);
    if (Txt_ResidueCount) Txt_ResidueCount->text("剩余：" + std::to_string(count));
    if (Txt_Price) Txt_Price->text(std::to_string(price));
}

void RecipeShopUI::OnButtonClicked() {
    if (count <= 0) return;
    if (InkCount() < price) {
        UIManager::ShowMessage(kNoInk);
        return;
    }
    // Recipes left with no weight cannot be drawn: the ink is not taken for nothing.
    if (!RecipeDevDraw::CanDraw(RecipeDevDraw::InkShopCandidates())) {
        UIManager::ShowMessage(kNothingToBuy);
        return;
    }
    // A negative amount takes the ink. It follows all the checks, so a refused purchase costs
    // nothing.
    ItemManager::instance()->AddItem(eOtherSource::InkShop, kInk, -price);
    std::string id = RecipeManager::instance()->UnlockNotRepeatRecipe();
    Close();
    RenderRecipeShopItem();
    RefreshInkCount();
    // The new recipe is shown by the development screen, and its own ink number is refreshed first
    // because the purchase changed it.
    if (!UIManager::IsActive(eUIType::RecipeDevUI)) return;
    if (auto* dev = UIManager::GetShowInstance<RecipeDevUI>(eUIType::RecipeDevUI)) {
        dev->RefreshInkCount();
        dev->UnlockRecipe(id, false, GetMergeId(id));
    }
}

std::string RecipeShopUI::GetMergeId(const std::string& recipeId) {
    const Configs::RecipeItem* row = Configs::instance().Recipe().Find(recipeId);
    if (!row) return std::string();
    return MenuTypes::MergeItem(static_cast<eMenuType>(row->type));
}

}  // namespace Tolmek_HotFix
