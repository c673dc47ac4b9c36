/*
 * Drives one goods tile that can show three kinds of offer: a rolled prop, an ink-shop item or a
 * decoration. Each fill method looks up the table row, stores the item, amount and price, and sets
 * the isOther and isDecoration flags, which later decide where a click on the buy button goes. A
 * purchase makes its checks first, then takes the currency, hands out the goods and sends the shop
 * refresh event. The tile's widgets come from a template registered during static initialisation.
 */
#include "game/shop/shop_prop_item.h"

#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/managers/item_manager.h"
#include "game/merge/merge_manager.h"
#include "game/liveops/task_data.h"
#include "game/liveops/task_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/shop/shop_manager.h"
#include "game/tools/utils.h"
#include "engine/core/log.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// The merge type alone is not enough: the piece also needs a Merge row with show set. A missing
// row in either table gives false.
bool IsBoardPiece(const std::string& id) {
    const Configs::GameItemItem* item = Configs::instance().GameItem().Find(id);
    if (!item || item->Type != GameItemBase::kTypeMergePiece) return false;
    const Configs::MergeItem* merge = Configs::instance().Merge().Find(id);
    return merge && merge->show;
}

// A decoration without a data record counts as not owned.
bool DecorationOwned(const std::string& id) {
    const DecorationItemData* d = DecorationManager::GetDecorationItemData(id);
    return d && d->isUnlock;
}

}  // namespace

// Turns the tile into a decoration offer. Flags and ids are written before the lookup, so a reused
// tile can't sell its former goods: when the row or item is missing, _gameItem is null and the
// click handler stops on it.
void ShopPropItem::SetDecorationData(const std::string& id) {
    isOther = true;
    isDecoration = true;
    inkShopId.clear();
    decShopId = id;
    const Configs::DecMergeShopItem* row = Configs::instance().DecMergeShop().Find(id);
    _gameItem = row ? ItemManager::instance()->GetItemData(row->itemID, false) : nullptr;
    if (!row || !_gameItem) return;
    // Any value other than 1 or 2 makes SetCurrencyIcon choose the model coin.
    resType = 3;
    propCount = 1;
    consume = row->price;
    if (Txt_PropName) Txt_PropName->text(_gameItem->LocalName());
    if (Txt_PropCount) Txt_PropCount->text("X1");
    if (Img_PropIcon && _gameItem->cfg) {
        // Decorations without an atlas ship their icon as a sprite of its own.
        if (_gameItem->cfg->atlas.empty()) Loader().SetSpriteIcon(Img_PropIcon.get(), _gameItem->cfg->iconSmall, nullptr, false);
        else Loader().GetSpriteAtlas(Img_PropIcon.get(), _gameItem->cfg->atlas, _gameItem->cfg->iconSmall);
    }
    if (Txt_ConsumeCount) Txt_ConsumeCount->text(Utils::ConvertToThousand(static_cast<float>(consume)));
    SetCurrencyIcon();
    if (Txt_Condition) Txt_Condition->text("");
    // Decorations have no store-level condition, so the lock is taken off a tile that may have
    // shown an ink item before.
    if (Img_Condition) Img_Condition->SetActive(false);
    // Ownership stands in for a sold-out flag, as a decoration is sold once.
    if (Img_SellOut) Img_SellOut->SetActive(DecorationOwned(row->itemID));
}

// Picks the icon and its tint from resType: 1 is the gold that BuyProp charges, 2 its diamonds,
// anything else the model coin. If the currency has no item row, only the tint is set.
void ShopPropItem::SetCurrencyIcon() {
    if (!Img_CurrencyIcon) return;
    const char* currency = resType == 1 ? "1001" : resType == 2 ? "1002" : kModelCoin;
    if (const Configs::GameItemItem* c = Configs::instance().GameItem().Find(currency))
        Loader().GetSpriteAtlas(Img_CurrencyIcon.get(), c->atlas, c->iconSmall);
    // Without sprites the currencies still read apart.
    Img_CurrencyIcon->color = resType == 1   ? engine::Color::FromBytes(240, 190, 60)
                              : resType == 2 ? engine::Color::FromBytes(90, 170, 240)
                                             : engine::Color::FromBytes(170, 110, 200);
}

// Fills the tile from an ink-shop row. The id is kept because OnBuyButtonClicked looks the row up
// again for the level and the item.
void ShopPropItem::SetData(const std::string& id) {
    isOther = true;
    isDecoration = false;
    decShopId.clear();
    inkShopId = id;
    const Configs::InkShopItem* row = Configs::instance().InkShop().Find(id);
    _gameItem = row ? ItemManager::instance()->GetItemData(row->item, false) : nullptr;
    if (!row || !_gameItem) return;
    propCount = row->num;
    consume = row->price;
    if (Txt_PropName) Txt_PropName->text(_gameItem->LocalName());
    if (Txt_PropCount) Txt_PropCount->text("X" + std::to_string(propCount));
    if (Img_PropIcon && _gameItem->cfg) Loader().GetSpriteAtlas(Img_PropIcon.get(), _gameItem->cfg->atlas, _gameItem->cfg->iconSmall);
    if (Txt_ConsumeCount) Txt_ConsumeCount->text(Utils::ConvertToThousand(static_cast<float>(consume)));
    if (Txt_Condition) Txt_Condition->text(Configs::TranslateLanguage(row->tips));
    // The lock shows below the required level: with level 5 needed it is on at 4 and off at 5. The
    // click handler refuses the sale by the same comparison.
    if (Img_Condition) Img_Condition->SetActive(PlayerData::data().sceneLevel() < row->level);
    // Ink goods carry no sold-out state and can be bought again and again; this clears a mark left
    // by the tile's earlier offer.
    if (Img_SellOut) Img_SellOut->SetActive(false);
}

// Fills the tile from a rolled prop offer. The offer is copied, so later changes to shopPropData
// on the tile do not reach the saved record.
void ShopPropItem::SetData(const ShopPropData& data) {
    isOther = false;
    isDecoration = false;
    decShopId.clear();
    shopPropData = data;
    const Configs::ShopPropItem* row = Configs::instance().ShopProp().Find(data.id);
    _gameItem = row ? ItemManager::instance()->GetItemData(row->propId, false) : nullptr;
    if (!row || !_gameItem) {
        // Only a missing shop row is logged; a row whose item is not found ends quietly.
        if (!row) engine::Debug::LogError("ShopProp 没有 " + data.id);
        return;
    }
    propCount = row->count;
    resType = row->resType;
    float price = row->price;
    // Only gold prices grow with the store level. A level below 1 is looked up as 1, and without a
    // level row the table price stands.
    if (resType == 1) {
        const Configs::SceneLevelItem* level = Configs::Get_SceneLevel(std::to_string(std::max(1, PlayerData::data().sceneLevel())));
        if (level) price *= level->cashBonus;
    }
    // The fraction is cut off: 99 with a bonus of 1.5 is 148.5 and costs 148. This amount is both
    // shown and charged, so a level gained later changes the price only when the tile is filled
    // again.
    consume = static_cast<int>(price);
    if (Txt_PropName) Txt_PropName->text(_gameItem->LocalName());
    if (Txt_PropCount) Txt_PropCount->text("X" + std::to_string(propCount));
    if (Img_PropIcon && _gameItem->cfg) Loader().GetSpriteAtlas(Img_PropIcon.get(), _gameItem->cfg->atlas, _gameItem->cfg->iconSmall);
    if (Txt_ConsumeCount) Txt_ConsumeCount->text(Utils::ConvertToThousand(static_cast<float>(consume)));
    if (Txt_Condition) Txt_Condition->text("");
    if (Img_Condition) Img_Condition->SetActive(false);
    SetCurrencyIcon();
    if (Img_SellOut) Img_SellOut->SetActive(data.isSellOut);
}

// Hands out goods already paid for. A decoration is given as a single new item whatever propCount
// says; other goods use the full amount.
void ShopPropItem::Grant(eOtherSource from, const std::string& itemId) {
    const Configs::GameItemItem* item = Configs::instance().GameItem().Find(itemId);
    if (item && item->Type == GameItemBase::kTypeDecoration) {
        ItemManager::instance()->GetRewards(from, GameItemBase::CreateNew(itemId, 1));
        return;
    }
    ItemManager::instance()->GetRewards(from, itemId, propCount);
    // Sent after the grant, and only for pieces that pass IsBoardPiece.
    if (IsBoardPiece(itemId)) EventManager::Dispatch(EventRefreshMaxMerge());
}

// Buys the rolled prop. Every refusal comes before the payment, so a failed check costs nothing.
// The tile's own sold-out flag stops a second click.
void ShopPropItem::BuyProp() {
    const Configs::ShopPropItem* row = Configs::instance().ShopProp().Find(shopPropData.id);
    if (!row || !_gameItem || shopPropData.isSellOut) return;
    ItemManager& items = *ItemManager::instance();
    // Having exactly the price is enough. When short, the player gets a message and the item
    // pop-up of the missing currency, opened with a count of 0.
    if (resType == 2 && PlayerData::data().GetDiamond() < consume) {
        UIManager::ShowMessage(kNoDiamonds);
        ShowItemPopUp(GameItemBase::CreateNew("1002", 0));
        return;
    }
    if (resType == 1 && PlayerData::data().GetGold() < consume) {
        UIManager::ShowMessage(kNoGold);
        ShowItemPopUp(GameItemBase::CreateNew("1001", 0));
        return;
    }
    if (resType != 1 && resType != 2) return;  // no other currency prices a prop
    const Configs::GameItemItem* item = Configs::instance().GameItem().Find(row->propId);
    // Each piece needs a free slot: 3 pieces with 2 empty slots are refused. The test goes by item
    // type alone, so it also covers merge pieces that IsBoardPiece turns down.
    if (item && item->Type == GameItemBase::kTypeMergePiece && MergeManager::instance()->GetEmptySlotCount() < propCount) {
        UIManager::ShowMessage(kBoardFull);
        return;
    }
    if (resType == 2) items.AddDiamond(eDiamondSource::BuyShopProp, -consume);
    else items.AddGold(eGoldSource::ShopBuy, -consume);
    Grant(eOtherSource::ShopProp, row->propId);
    // One stamp per purchase, however many items the offer holds.
    ShopManager::instance()->SetStampCount(1);
    // The saved record and the tile's copy are separate, so both are marked. The refresh event
    // follows, so a listener reading the record finds the offer sold.
    ShopManager::instance()->SetShopPropStatus(shopPropData.id);
    shopPropData.isSellOut = true;
    TaskManager::instance()->UpdateTaskProgress(static_cast<int32_t>(eTaskType::ShopBuy), 1);
    if (Img_SellOut) Img_SellOut->SetActive(true);
    EventManager::Dispatch(EventRefreshShopProp());
    // item_price is the table price and cost_amount what was charged: a gold prop of 200 with a
    // bonus of 1.5 reports 200 and 300.
    SDKManager::instance()->Report(eEventName::shop_buy,
                                   nlohmann::json{{"shop_name", "杂货商店"}, {"item_id", shopPropData.id},
                                                  {"item_num", propCount}, {"item_price", row->price},
                                                  {"cost_type", resType == 1 ? "钞票" : "钻石"}, {"cost_amount", consume}});
}

// Sends the click by the flags of the last fill: decorations first, then rolled props through
// BuyProp, and ink goods at the end. isDecoration has to be tested first because decorations set
// isOther too.
void ShopPropItem::OnBuyButtonClicked() {
    if (isDecoration) {
        const Configs::DecMergeShopItem* row = Configs::instance().DecMergeShop().Find(decShopId);
        if (!row || !_gameItem) return;
        // An owned decoration is not sold twice: the sold-out mark means it.
        if (DecorationOwned(row->itemID)) return;
        GameItemBase* coin = ItemManager::instance()->GetItemData(kModelCoin, false);
        // A player without a model coin record is treated like one with too few coins.
        if (!coin || coin->count.Get() < consume) {
            UIManager::ShowMessage(kNoModelCoin);
            return;
        }
        // Runs when all checks have passed but before the coins are taken, so the callback still
        // sees the balance from before the purchase. An unset callback is skipped.
        if (onDecorationBought) onDecorationBought();
        ItemManager::instance()->AddItem(eOtherSource::None, kModelCoin, -consume);
        Grant(eOtherSource::Decoration, row->itemID);
        engine::Debug::Log("装修商店购买 " + row->itemID + " 花费模型币" + std::to_string(consume));
        if (Img_SellOut) Img_SellOut->SetActive(true);
        EventManager::Dispatch(EventRefreshShopProp());
        return;
    }
    if (!isOther) {
        BuyProp();
        return;
    }
    const Configs::InkShopItem* row = Configs::instance().InkShop().Find(inkShopId);
    if (!row || !_gameItem) return;
    // The lock mark is kept: goods above the store level are not sold.
    if (PlayerData::data().sceneLevel() < row->level) {
        UIManager::ShowMessage(Configs::TranslateLanguage(row->tips));
        return;
    }
    GameItemBase* ink = ItemManager::instance()->GetItemData(kInk, false);
    // The ink balance and then the board space are checked before anything is taken.
    if (!ink || ink->count.Get() < consume) {
        UIManager::ShowMessage(kNoInk);
        return;
    }
    // Space is asked only for goods that IsBoardPiece accepts; other items are sold with a full
    // board.
    if (IsBoardPiece(row->item) && MergeManager::instance()->GetEmptySlotCount() < propCount) {
        UIManager::ShowMessage(kBoardFull);
        return;
    }
    // Ink purchases are paid and granted right here: they add no stamp and no task progress,
    // unlike BuyProp.
    ItemManager::instance()->AddItem(eOtherSource::InkShop, kInk, -consume);
    ItemManager::instance()->GetRewards(eOtherSource::InkShop, row->item, propCount);
    if (IsBoardPiece(row->item)) EventManager::Dispatch(EventRefreshMaxMerge());
    EventManager::Dispatch(EventRefreshShopProp());
}

// Opens the item's pop-up with the amount on offer; nothing is bought. A tile whose fill failed
// has no item and does nothing.
void ShopPropItem::OnGetWayClicked() {
    if (!_gameItem) return;
    ShowItemPopUp(GameItemBase::CreateNew(_gameItem->id, propCount));
}

void ShopPropItem::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, Btn_Buy.get(), &ShopPropItem::OnBuyButtonClicked);
    OnClick(this, Btn_GetWay.get(), &ShopPropItem::OnGetWayClicked);
}

void ShopPropItem::RegisterTemplate() {
    namespace ui = engine::ui;
    using engine::Color;
    // Registers a builder under kTemplate; the widgets are made when the builder runs, not here.
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        return BuildInactive(kTemplate, parent, [](ui::W& root) {
            root.Size(280, 400).LayoutSize(280, 400);
            root.Panel("Bg", Color::FromBytes(236, 214, 176)).Stretch();
            // The component is added before the widgets so that each one can be stored in its
            // field as it is built.
            auto* tile = root.Add<ShopPropItem>();
            const Color ink = Color::FromBytes(94, 58, 40);
            // Captures root and ink by reference, which holds because it is called only inside
            // this builder.
            auto text = [&](const char* name, int size, float y) {
                ui::W t = AddText(root, name, "", size).Anchor(ui::Top).Pos(0, y).Size(270, 50);
                t.Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = ink;
                return t.Get<TextExt>();
            };
            tile->Txt_PropName = text("Txt_PropName", 30, -14);
            // The icon is itself the button for the item pop-up. At 130 high from -70 it ends at
            // -200, where the count begins.
            ui::W getWay = root.Image("Btn_GetWay", "").Anchor(ui::Top).Pos(0, -70).Size(130, 130);
            getWay.Add<ButtonExt>();
            tile->Btn_GetWay = getWay.Get<ButtonExt>();
            tile->Img_PropIcon = getWay.Get<engine::Image>();
            tile->Txt_PropCount = text("Txt_PropCount", 28, -200);
            tile->Txt_Condition = text("Txt_Condition", 20, -240);
            ui::W buy = AddButton(root, "Btn_Buy", "", 28).Anchor(ui::Bottom).Pos(0, 16).Size(240, 80);
            tile->Btn_Buy = buy.Get<ButtonExt>();
            tile->Img_CurrencyIcon = buy.Image("Img_CurrencyIcon", "").Anchor(ui::Left).Pos(14, 0).Size(44, 44)
                                         .Color(Color::FromBytes(60, 60, 90)).RaycastTarget(false).Get<engine::Image>();
            ui::W price = AddText(buy, "Txt_ConsumeCount", "", 28).Anchor(ui::Right).Pos(-20, 0).Size(160, 60);
            price.Align(engine::TextAnchor::MiddleCenter).Get<TextExt>()->color = ink;
            tile->Txt_ConsumeCount = price.Get<TextExt>();
            // Same anchor, position and size as the icon, so the shade covers just that. It is no
            // raycast target, so taps still reach the button beneath.
            ui::W lock = root.Panel("Img_Condition", Color{0, 0, 0, 0.35f}).Anchor(ui::Top).Pos(0, -70).Size(130, 130);
            lock.RaycastTarget(false);
            AddText(lock, "Txt", "未解锁", 26).Stretch().Align(engine::TextAnchor::MiddleCenter);
            tile->Img_Condition = lock.go();
            ui::W sold = root.Panel("Img_SellOut", Color{0.2f, 0.2f, 0.2f, 0.6f}).Stretch().RaycastTarget(false);
            // The stamp lies on the icon, clear of the count under it.
            AddText(sold, "Txt", "已售罄", 34).Anchor(ui::Top).Pos(0, -100).Size(270, 60).Align(engine::TextAnchor::MiddleCenter);
            tile->Img_SellOut = sold.go();
            // Starts hidden; the fill methods switch it on for goods that are sold or owned.
            sold.Active(false);
        });
    });
}

namespace {
// Its initialiser registers the template during static initialisation, before main asks for any
// tile.
[[maybe_unused]] const bool kInstalled = [] {
    ShopPropItem::RegisterTemplate();
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
