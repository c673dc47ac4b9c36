/*
 * Runs the garden's shop and task list with their countdown label, and registers the templates of
 * the garden screens. On Show, the shop groups the record's entries by suit and keeps pointers to
 * them; the arrow buttons move suitIndex and itemIndex, and the refresh methods redraw from those
 * two. A slot or a task row works directly on the record entry it was given, so a purchase or a
 * claimed reward needs no copying back. The shop pack comes in through two hooks, which keep this
 * screen apart from the store code.
 */
#include "game/garden/ui/garden_shop_ui.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/ui/builder.h"
#include "game/configs/config_rows.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/garden/garden_manager.h"
#include "game/garden/ui/garden_sticker_ui.h"
#include "game/garden/ui/garden_ui.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_assets.h"

namespace Tolmek_HotFix {

// The fallback reports no pack, which keeps the pack's strip hidden until a handler is installed.
constinit engine::Hook<std::optional<GardenPropPack>()> GardenShopUI::propPack{
    "ShopManager.shopGiftPackDatas(clgPropPack_1)", [] { return std::optional<GardenPropPack>{}; }};
// Needs no fallback: it is called only after CanBuyProduct has found a pack, which propPack's
// fallback does not deliver.
constinit engine::Hook<void()> GardenShopUI::buyPropPack{"ShopProductItem.PayForProduct"};

namespace {

// These two helpers accept a null part, so a template may leave out optional elements.
void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
int32_t ToInt(const std::string& s) {
    try {
        // stol reads the leading digits and throws where there are none or the number is too
        // large: "12ab" gives 12, while "ab" gives 0.
        return static_cast<int32_t>(std::stol(s));
    } catch (...) {
        return 0;
    }
}
bool OwnsDecoration(const std::string& id) {
    DecorationItemData* d = DecorationManager::GetDecorationItemData(id);
    // An item that is not a decoration has no decoration data and so counts as not owned.
    return d && d->isUnlock;
}
void SetItemIcon(LoaderBase& loader, engine::Image* image, const std::string& itemId) {
    // With an unknown item id the image keeps the picture it had.
    if (const Configs::GameItemItem* row = Configs::Get_GameItem(itemId)) UIAssets::SetAtlasSprite(loader, image, row->atlas, row->iconSmall);
}

}  // namespace

// ---- the countdown label ----

std::string GardenActivityCutDown::Format(int64_t s) {
    char buf[48];
    // The limits are strict. 90061 s shows 1 day 1 hour and 3661 s shows 1 hour 1 minute, but
    // exactly 86400 s shows 24 hours and exactly 3600 s shows 60:00. Two digits are the minimum
    // width, not a limit.
    if (s > 86400)
        std::snprintf(buf, sizeof buf, "%02lld天%02lld时", static_cast<long long>(s / 86400), static_cast<long long>(s / 3600 % 24));
    else if (s > 3600)
        std::snprintf(buf, sizeof buf, "%02lld时%02lld分", static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60));
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return buf;
}

void GardenActivityCutDown::OnEnable() {
    // Clears the end time of an earlier activity, so that DoSecondUpdate can't count towards it
    // when there is none now.
    endTime.reset();
    const Configs::ActivityItem* act = GardenManager::CurrentActivity();
    SetShown(Txt_Time.get(), act != nullptr);
    if (!act) return;
    endTime = Utils::ConvertExcelTime(act->endTime);
    // Fills the label at once instead of leaving the old text until the first tick.
    DoSecondUpdate();
    StartSecUpdate();
}

void GardenActivityCutDown::OnDisable() { StopSecUpdate(); }

void GardenActivityCutDown::DoSecondUpdate() {
    if (!endTime || !Txt_Time) return;
    // The fraction is cut off, so with 0.7 s left the value is already 0 and the label disappears.
    const int64_t left = static_cast<int64_t>((*endTime - SimulationTimer::RealNow()).TotalSeconds());
    SetShown(Txt_Time.get(), left > 0);
    if (left > 0) Txt_Time->text(Format(left));
}

// ---- an article ----

void GardenShopItem::OnCreate() {
    MainMonoBase::OnCreate();
    // Bound once per slot. The handlers read data and cfg at the moment of the press, so SetData
    // can give the slot another article without binding again.
    OnClick(this, Btn_Buy.get(), &GardenShopItem::OnBuyClicked);
    OnClick(this, Btn_Info.get(), &GardenShopItem::OnGainClicked);
}

// The price of one purchase, which delivers cfg->num pieces; it is not multiplied by that number.
int32_t GardenShopItem::Price() const { return cfg ? (IsDiscount ? cfg->nowPrice : cfg->price) : 0; }
// A slot without an article counts as sold out. OnBuyClicked relies on this, since it uses cfg and
// data without further checks.
bool GardenShopItem::IsSellOut() const { return !cfg || !data || data->buyCount >= cfg->times; }

void GardenShopItem::SetData(GardenData::ShopItem* entry, const std::string& currentSuit) {
    data = entry;
    cfg = entry ? entry->gardenCfg() : nullptr;
    // The empty test matters: with no discounted suit, currentSuit is empty and would otherwise
    // match articles that have no suit.
    IsDiscount = cfg && !currentSuit.empty() && cfg->suit == currentSuit;
    Refresh();
}

void GardenShopItem::Refresh() {
    // Without an article or its item the texts, icon and buy button are hidden, and the sold-out
    // cover depends on IsSellOut alone.
    GameItemBase* item = cfg ? ItemManager::instance()->GetItemData(cfg->itemID, true) : nullptr;
    for (engine::Component* c : {static_cast<engine::Component*>(Txt_Name.get()), static_cast<engine::Component*>(Txt_Price.get()),
                                 static_cast<engine::Component*>(Img_Icon.get()), static_cast<engine::Component*>(Btn_Buy.get())})
        SetShown(c, item != nullptr);
    SetShown(Txt_Count.get(), item && cfg->num > 1);
    SetShown(Txt_OriginPrice.get(), item && IsDiscount);
    if (item) {
        if (Txt_Name && item->cfg) Txt_Name->text(Configs::TranslateLanguage(item->cfg->name));
        if (Txt_Count) Txt_Count->text("x" + std::to_string(cfg->num));
        if (Txt_Price) Txt_Price->text(std::to_string(Price()));
        // The table price is written in any case but shown only with a discount, next to the
        // reduced price from Price().
        if (Txt_OriginPrice) Txt_OriginPrice->text(std::to_string(cfg->price));
        SetItemIcon(Loader(), Img_Icon.get(), cfg->itemID);
    }
    SetShown(Obj_SellOut, IsSellOut());
}

void GardenShopItem::OnBuyClicked() {
    if (IsSellOut()) return;
    GameItemBase* money = ItemManager::instance()->GetItemData(cfg->priceType, false);
    // A missing currency item is treated like too small a balance: the message names the currency,
    // or gives its id if it has no row, and nothing changes.
    if (!money || money->count.Get() < Price()) {
        const Configs::GameItemItem* row = Configs::Get_GameItem(cfg->priceType);
        UIManager::ShowMessage(Configs::TranslateLanguage("NoItem", {row ? Configs::TranslateLanguage(row->name) : cfg->priceType}));
        return;
    }
    // The negative amount takes the price. The balance was checked above against the same Price(),
    // so it covers this.
    ItemManager::instance()->AddItem(eOtherSource::CLGarden, cfg->priceType, -Price());
    ItemManager::instance()->GetRewards(eOtherSource::CLGarden, cfg->itemID, cfg->num);
    // Sent after the payment, so listeners that read the balance get the new one.
    EventManager::Dispatch(EventRefreshGardenCoin{});
    // data points into the live record, so this raises the saved count; it must come before the
    // save, or the purchase limit would lag behind the purchase.
    ++data->buyCount;
    PlayerData::Save();
    // Redraws this slot only. A bought article keeps its place on the page until the next Show
    // sorts the lists again.
    Refresh();
    SDKManager::instance()->Report(eEventName::garden_reward, nlohmann::json{{"reward_id", cfg->itemID}});
}

void GardenShopItem::OnGainClicked() {
    // The popup is given a single piece made for display, whatever number the article sells.
    if (cfg) ShowItemPopUp(GameItemBase::CreateNew(cfg->itemID, 1));
}

// ---- the shop ----

std::string GardenShopUI::DiscountSuit() {
    // The activity does not name its suit by id: the suit is the first one whose picture equals
    // the activity's reward icon. An empty result means that nothing is discounted.
    const Configs::ActivityItem* act = GardenManager::CurrentActivity();
    if (!act) return "";
    for (const auto& [id, row] : Configs::instance().DecorationSuit())
        if (row.suitPic == act->rewardIcon) return id;
    return "";
}

void GardenShopUI::AddListners() {
    UIBase::AddListners();
    events_.Listen(this, &GardenShopUI::OnShopGift);
    OnClicks<GardenShopUI>(this, {{Btn_SuitLeft.get(), &GardenShopUI::ButtonSuitLeftClicked},
                                  {Btn_SuitRight.get(), &GardenShopUI::ButtonSuitRightClicked},
                                  {Btn_PanelLeft.get(), &GardenShopUI::ButtonPanelLeftClicked},
                                  {Btn_PanelRight.get(), &GardenShopUI::ButtonPanelRightClicked},
                                  {Btn_Product.get(), &GardenShopUI::ButtonProductClicked},
                                  {Btn_SuitInfo.get(), &GardenShopUI::OnGainClicked},
                                  {Btn_SuitInfoPanel.get(), &GardenShopUI::OnRewardPanelClicked},
                                  {Btn_Close.get(), &GardenShopUI::Close}});
}

void GardenShopUI::Show() {
    UIBase::Show();
    currentSuit = DiscountSuit();
    // The lists hold pointers from the last opening; keeping them would show articles twice and
    // could refer to entries that have moved.
    groupByItemDatas.clear();
    suitIds.clear();
    for (GardenData::ShopItem& e : GardenManager::gardenData().shopData) {
        const Configs::CLShopItem* row = e.gardenCfg();
        if (!row) continue;
        // Tested before the push below creates the key, so each suit enters suitIds once, in the
        // order of its first article.
        if (!groupByItemDatas.count(row->suit)) suitIds.push_back(row->suit);
        // A decoration may have been obtained elsewhere since the load. The count is set before
        // the sort below, which depends on it.
        if (e.buyCount == 0 && OwnsDecoration(row->itemID)) e.buyCount = 1;
        groupByItemDatas[row->suit].push_back(&e);
    }
    // Puts the least bought articles first, and the stable sort keeps the record's order among
    // equals: counts 0, 1, 0 for a, b, c give a, c, b.
    for (auto& [suit, entries] : groupByItemDatas)
        std::stable_sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->buyCount < b->buyCount; });
    // Moves the discounted suit to the front without disturbing the others: A, B, C, D with C
    // discounted becomes C, A, B, D.
    if (auto at = std::find(suitIds.begin(), suitIds.end(), currentSuit); at != suitIds.end() && !currentSuit.empty())
        std::rotate(suitIds.begin(), at, at + 1);
    suitIndex = itemIndex = 0;
    SetShown(Obj_SuitInfo, false);
    productData = propPack();
    RenderContent();
}

void GardenShopUI::RenderContent() {
    RefreshSuit();
    RefreshItem();
    RefreshProduct();
}

const std::vector<GardenData::ShopItem*>* GardenShopUI::CurrentArticles() const {
    // Also covers an empty shop, where suitIndex is 0 but there is no suit.
    if (suitIndex < 0 || suitIndex >= static_cast<int32_t>(suitIds.size())) return nullptr;
    auto at = groupByItemDatas.find(suitIds[static_cast<size_t>(suitIndex)]);
    return at == groupByItemDatas.end() ? nullptr : &at->second;
}

void GardenShopUI::RefreshSuit() {
    const std::string suit = suitIndex < static_cast<int32_t>(suitIds.size()) ? suitIds[static_cast<size_t>(suitIndex)] : "";
    const Configs::DecorationSuitItem* row = suit.empty() ? nullptr : Configs::Get_DecorationSuit(suit);
    // Articles whose suit has no row share a general heading without a picture.
    if (Txt_SuitName) Txt_SuitName->text(row ? Configs::TranslateLanguage(row->suitName) : "杂货");
    if (row && Img_Suit) UIAssets::SetSpriteIcon(Loader(), Img_Suit.get(), row->suitPic);
    SetShown(Img_Suit.get(), row != nullptr);
    SetShown(Obj_Current, !suit.empty() && suit == currentSuit);
    SetShown(Btn_SuitLeft.get(), suitIndex > 0);
    SetShown(Btn_SuitRight.get(), suitIndex + 1 < static_cast<int32_t>(suitIds.size()));
}

void GardenShopUI::RefreshItem() {
    const auto* articles = CurrentArticles();
    const int32_t n = articles ? static_cast<int32_t>(articles->size()) : 0;
    for (size_t i = 0; i < ShopItems.size(); ++i) {
        GardenShopItem* slot = ShopItems[i].get();
        if (!slot) continue;
        // Index of the article across all pages: if a page held 6, slot 2 of the second page would
        // show article 8, counted from 0.
        const int32_t at = itemIndex * kPageSize + static_cast<int32_t>(i);
        // Slots past the last article are hidden, not emptied, so they still hold their former
        // entry.
        slot->gameObject()->SetActive(at < n);
        if (at < n) slot->SetData((*articles)[static_cast<size_t>(at)], currentSuit);
    }
    if (Txt_Page) Txt_Page->text(std::to_string(itemIndex + 1));
    SetShown(Btn_PanelLeft.get(), itemIndex > 0);
    // Compares with the first index of the next page, so an exactly full last page offers no
    // further one.
    SetShown(Btn_PanelRight.get(), (itemIndex + 1) * kPageSize < n);
}

void GardenShopUI::ButtonSuitLeftClicked() {
    if (suitIndex <= 0) return;
    --suitIndex;
    // The new suit may have fewer pages, so the old page number could point past its end.
    itemIndex = 0;
    RefreshSuit();
    RefreshItem();
}

void GardenShopUI::ButtonSuitRightClicked() {
    if (suitIndex + 1 >= static_cast<int32_t>(suitIds.size())) return;
    ++suitIndex;
    itemIndex = 0;
    RefreshSuit();
    RefreshItem();
}

void GardenShopUI::ButtonPanelLeftClicked() {
    if (itemIndex <= 0) return;
    --itemIndex;
    RefreshItem();
}

void GardenShopUI::ButtonPanelRightClicked() {
    const auto* articles = CurrentArticles();
    // The same limit as for showing the button in RefreshItem; the two have to change together.
    if (!articles || (itemIndex + 1) * kPageSize >= static_cast<int32_t>(articles->size())) return;
    ++itemIndex;
    RefreshItem();
}

void GardenShopUI::OnGainClicked() {
    const std::string suit = suitIndex < static_cast<int32_t>(suitIds.size()) ? suitIds[static_cast<size_t>(suitIndex)] : "";
    const Configs::DecorationSuitItem* row = suit.empty() ? nullptr : Configs::Get_DecorationSuit(suit);
    // The general articles have no suit row, so there is nothing to show and the panel stays
    // closed.
    if (!row) return;
    if (Txt_SuitInfoName) Txt_SuitInfoName->text(Configs::TranslateLanguage(row->suitName));
    if (Img_SuitInfo) UIAssets::SetSpriteIcon(Loader(), Img_SuitInfo.get(), row->suitPic);
    SetShown(Obj_SuitInfo, true);
}

void GardenShopUI::OnRewardPanelClicked() { SetShown(Obj_SuitInfo, false); }

// Here buyCount must be above 0 to buy, unlike ShopItem::buyCount, which grows with each purchase
// towards a limit.
bool GardenShopUI::CanBuyProduct() const { return productData && productData->buyCount > 0 && productData->isValid; }

void GardenShopUI::RefreshProduct() {
    // Asks again because a purchase or the daily renewal changes the pack; the installed handler
    // also applies a renewal that is due. While the screen closes, the last answer is kept.
    if (!isClosing()) productData = propPack();
    const bool can = CanBuyProduct();
    SetShown(Obj_Product, can);
    if (!can) return;
    if (Txt_ProductName) Txt_ProductName->text(Configs::TranslateLanguage(productData->name));
    // The reward is an item id and a count joined by ":". Taking front() relies on SplitGardenText
    // returning at least one part for any text.
    std::vector<std::string> parts = SplitGardenText(productData->reward);
    if (Txt_ProductCount) Txt_ProductCount->text(parts.size() > 1 ? "x" + parts[1] : "");
    SetItemIcon(Loader(), Img_Product.get(), parts.front());
    if (Txt_ProductPrice) Txt_ProductPrice->text(productData->price);
}

void GardenShopUI::ButtonProductClicked() {
    // The check uses the pack last fetched; the installed handler looks it up again and does
    // nothing if its window has ended meanwhile.
    if (CanBuyProduct()) buyPropPack();
}

// ---- the tasks ----

std::string GardenTaskItem::Description(const Configs::CLTaskItem& row) {
    std::string num = row.num;
    // For these three types the target is the id of a row, so the player sees that row's
    // translated name; an id without a row is shown as it stands.
    if (row.type == 23) {
        if (const auto* r = Configs::Get_SceneLevel(row.num)) num = Configs::TranslateLanguage(r->name);
    } else if (row.type == 2) {
        if (const auto* r = Configs::Get_DecorationItemData(row.num)) num = Configs::TranslateLanguage(r->name);
    } else if (row.type == 1) {
        if (const auto* r = Configs::Get_DecorationArea(row.num)) num = Configs::TranslateLanguage(r->name);
    }
    std::string text = Configs::TranslateLanguage(row.desc);
    auto fill = [&text](const std::string& mark, const std::string& value) {
        // The search goes on behind the inserted value. Starting over at the same place would loop
        // forever if a value contained its own mark.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) text.replace(at, mark.size(), value);
    };
    // The closing brace belongs to the mark, so this leaves {num1} and {num2} alone.
    fill("{num}", num);
    // A recipe-star task's target is a count and a star joined by ":".
    std::vector<std::string> parts = SplitGardenText(row.num);
    // A target of "5:3" fills in 5 and 3. With no second part, {num2} is replaced by nothing.
    fill("{num1}", parts.front());
    fill("{num2}", parts.size() > 1 ? parts[1] : "");
    return text;
}

void GardenTaskItem::OnCreate() {
    MainMonoBase::OnCreate();
    OnClick(this, Btn_Goto.get(), &GardenTaskItem::ButtonGotoClicked);
    OnClick(this, Btn_Receive.get(), &GardenTaskItem::ButtonReceiveClicked);
}

void GardenTaskItem::SetData(GardenData::Task* task) {
    taskData = task;
    cfg = task ? task->cfg() : nullptr;
    if (!cfg) {
        if (Txt_Desc) Txt_Desc->text("");
        // Still runs without a task row, because it hides the buttons that belonged to the
        // previous task.
        return UpdateContent();
    }
    if (Txt_Desc) Txt_Desc->text(Description(*cfg));
    // "1006:50" gives item 1006 and a count of 50; a missing count gives 0.
    std::vector<std::string> parts = SplitGardenText(cfg->reward);
    rewardID = parts.front();
    rewardCount = parts.size() > 1 ? ToInt(parts[1]) : 0;
    SetItemIcon(Loader(), Img_Reward.get(), rewardID);
    UpdateContent();
}

void GardenTaskItem::UpdateContent() {
    fullfilled = taskData && taskData->isMeets();
    const bool received = taskData && taskData->isReceive;
    if (taskData && cfg) {
        // Decoration tasks hold an id as their target, so their goal is 1. For the others the
        // minimum of 1 keeps the division for the slider valid when the target is 0 or not a
        // number.
        const bool decoration = cfg->type == 1 || cfg->type == 2;
        // A recipe-star task's target holds the count before ":".
        const int32_t target = decoration ? 1 : std::max(1, ToInt(SplitGardenText(cfg->num).front()));
        // The text shows the progress uncapped while the slider stops at full: 12 of 10 reads "12
        // / 10" with the bar at 1.
        if (Txt_Progress) Txt_Progress->text(std::to_string(taskData->progress) + " / " + std::to_string(target));
        if (Slider_Progress) Slider_Progress->SetValueWithoutNotify(std::min(1.0f, static_cast<float>(taskData->progress) / target));
    }
    if (Txt_Reward) Txt_Reward->text("X" + std::to_string(rewardCount));
    // The conditions exclude each other, so at most one of the receive button, the go-to button
    // and the finished mark is visible.
    SetShown(Btn_Receive.get(), fullfilled && !received);
    SetShown(Btn_Goto.get(), !fullfilled && !received && cfg);
    SetShown(Obj_Finished, received);
    SetShown(Obj_Highlight, fullfilled && !received);
    if (received && Trans_Bg) Trans_Bg->SetSizeDelta({-140, Trans_Bg->sizeDelta().y});
}

void GardenTaskItem::ButtonGotoClicked() {
    if (!cfg) return;
    ApproachManager* a = ApproachManager::instance();
    // A destination that is not open ends the press here, with the garden screens left as they
    // are.
    if (!a->IsOpen(cfg->jumpID, true)) return;
    // Types 2 and 1 jump to the decoration or group named by the target; the others go to the
    // system in jumpID.
    if (cfg->type == 2)
        a->JumpToDecoration(cfg->num);
    else if (cfg->type == 1)
        a->JumpToDecorationGroup(cfg->num);
    else
        a->JumpToSystem(cfg->jumpID);
    // Closed only after a jump was made, so that neither the board nor the task list stays open
    // over the destination.
    if (UIManager::IsActive("GardenUI")) UIManager::Close("GardenUI");
    if (UIManager::IsActive("GardenTaskUI")) UIManager::Close("GardenTaskUI");
}

void GardenTaskItem::ButtonReceiveClicked() {
    if (!taskData || taskData->isReceive || !taskData->isMeets()) return;
    // Set before the reward is granted, so a second press arriving meanwhile finds the task
    // received. The red dot below also reads this flag and has to be updated after it.
    taskData->isReceive = true;
    ItemManager::instance()->GetRewards(eOtherSource::Task, rewardID, rewardCount);
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::GardenTask);
    // The board refreshes only if it is showing; the task list can be used without it.
    if (auto* board = UIManager::GetShowInstance<GardenUI>("GardenUI")) board->RefreshContent();
    UpdateContent();
    SDKManager::instance()->Report(eEventName::garden_task, nlohmann::json{{"task_id", taskData->taskID}, {"task_type", taskData->type}});
}

void GardenTaskUI::AddListners() {
    UIBase::AddListners();
    OnClick(this, Btn_Close.get(), &GardenTaskUI::Close);
}

void GardenTaskUI::Show() {
    UIBase::Show();
    auto& tasks = GardenManager::gardenData().tasks;
    engine::RectTransform* box = Trans_Rows.get();
    // Rows are kept between openings and only missing ones are added: with three tasks, the first
    // Show creates three and later ones reuse them.
    for (size_t i = rows.size(); i < tasks.size() && box; ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(kRowTemplate, box->transform());
        if (!go) break;
        // The template is built inactive, so a new row has to be switched on.
        go->SetActive(true);
        rows.emplace_back(go->GetComponent<GardenTaskItem>());
    }
    RenderContent();
}

void GardenTaskUI::RenderContent() {
    auto& tasks = GardenManager::gardenData().tasks;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (GardenTaskItem* row = rows[i].get()) {
            // Rows beyond the current tasks are hidden, which covers a day with fewer tasks than
            // rows made before.
            row->gameObject()->SetActive(i < tasks.size());
            // Passes the address of the record's own task, so receiving the reward marks it there.
            if (i < tasks.size()) row->SetData(&tasks[i]);
        }
    }
}

// ---- templates ----

namespace {
namespace ui = engine::ui;
using engine::Color;
const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kInk = Color::FromBytes(94, 58, 40);
const Color kTile = Color::FromBytes(240, 225, 195);

GardenActivityCutDown* AddCutDown(ui::W& parent, float x, float y) {
    ui::W node = parent.Node("GardenActivityCutDown").Anchor(ui::Top).Pos(x, y).Size(260, 44);
    auto* c = node.Add<GardenActivityCutDown>();
    // The label has a node of its own, so hiding it at the end leaves the countdown's node active.
    c->Txt_Time = InkText(node, "Txt_Time", "", 26, kInk).Stretch().Get<TextExt>();
    return c;
}
}  // namespace

void GardenShopUI::RegisterTemplate() {
    RegisterScreen<GardenShopUI>("GardenShopUI", [](ui::W& screen, GardenShopUI& s) {
        ui::W root = GardenFrame(screen);
        ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(680, 1160);
        TopText(panel, "Txt_Title", "花园商店", 44, kInk, 0, -25, 400, 60);
        AddCutDown(panel, 0, -80);
        s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 250, -30, 130, 70).Get<ButtonExt>();
        ui::W suit = panel.Panel("SuitItem", kTile).Anchor(ui::Top).Pos(0, -130).Size(620, 150);
        s.Txt_SuitName = TopText(suit, "Txt_Name", "", 34, kInk, 60, -20, 360, 50).Get<TextExt>();
        ui::W pic = suit.Image("Img_Suit", "").Anchor(ui::Left).Pos(110, 0).Size(120, 120);
        s.Img_Suit = pic.Get<engine::Image>();
        // The suit picture is itself the button that opens the larger view, so the same image
        // serves as its target graphic.
        s.Btn_SuitInfo = pic.Add<ButtonExt>();
        s.Btn_SuitInfo->targetGraphic = s.Img_Suit.get();
        s.Obj_Current = TopText(suit, "Obj_Current", "限时折扣", 26, Color::FromBytes(210, 60, 40), 60, -80, 240, 40).go();
        s.Btn_SuitLeft = TopButton(panel, "Btn_SuitLeft", "<", -300, -175, 60, 100).Get<ButtonExt>();
        s.Btn_SuitRight = TopButton(panel, "Btn_SuitRight", ">", 300, -175, 60, 100).Get<ButtonExt>();
        for (int i = 0; i < kPageSize; ++i) {
            // Three columns, filled row by row: slot 4 is in column 1 of row 1, giving x 0 and y
            // -600.
            const float x = -205.0f + 205.0f * (i % 3), y = -310.0f - 290.0f * (i / 3);
            ui::W tile = panel.Panel("ShopItem" + std::to_string(i), kTile).Anchor(ui::Top).Pos(x, y).Size(190, 270).Pivot(0.5f, 1);
            auto* item = tile.Add<GardenShopItem>();
            item->Txt_Name = TopText(tile, "Txt_Name", "", 24, kInk, 0, -8, 180, 36).Get<TextExt>();
            item->Img_Icon = tile.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -50).Size(100, 100).Get<engine::Image>();
            item->Txt_Count = TopText(tile, "Txt_Count", "", 22, kInk, 55, -125, 70, 30).Get<TextExt>();
            item->Txt_OriginPrice = TopText(tile, "Txt_OriginPrice", "", 20, Color::FromBytes(150, 130, 110), 0, -155, 120, 28).Get<TextExt>();
            ui::W buy = TopButton(tile, "Btn_Buy", "", 0, -190, 160, 66, 28);
            item->Btn_Buy = buy.Get<ButtonExt>();
            // The price is the button's own caption, found by the child name "Txt"; it starts
            // empty and is filled by GardenShopItem::Refresh.
            item->Txt_Price = buy.Find("Txt").Get<TextExt>();
            item->Btn_Info = TopButton(tile, "Btn_Info", "?", -70, -50, 40, 40, 22).Get<ButtonExt>();
            // Stretched over the whole tile, including its buttons, and switched by IsSellOut.
            item->Obj_SellOut = tile.Panel("Obj_SellOut", Color{0.3f, 0.3f, 0.3f, 0.6f}).Stretch().go();
            ui::W sold = ui::Wrap(item->Obj_SellOut.get());
            InkText(sold, "Txt_SellOut", "已售罄", 30, Color::white()).Stretch();
            // The order of adding is the slot order that RefreshItem uses to assign articles.
            s.ShopItems.emplace_back(item);
        }
        s.Btn_PanelLeft = TopButton(panel, "Btn_PanelLeft", "上一页", -200, -905, 160, 70).Get<ButtonExt>();
        s.Txt_Page = TopText(panel, "Txt_Page", "1", 30, kInk, 0, -905, 100, 70).Get<TextExt>();
        s.Btn_PanelRight = TopButton(panel, "Btn_PanelRight", "下一页", 200, -905, 160, 70).Get<ButtonExt>();
        ui::W product = panel.Panel("Obj_Product", Color::FromBytes(255, 225, 170)).Anchor(ui::Top).Pos(0, -1000).Size(620, 130);
        s.Obj_Product = product.go();
        s.Img_Product = product.Image("Img_Product", "").Anchor(ui::Left).Pos(70, 0).Size(90, 90).Get<engine::Image>();
        s.Txt_ProductName = TopText(product, "Txt_ProductName", "", 28, kInk, -40, -20, 260, 40).Get<TextExt>();
        s.Txt_ProductCount = TopText(product, "Txt_ProductCount", "", 24, kInk, -40, -70, 200, 36).Get<TextExt>();
        ui::W pay = TopButton(product, "Btn_Product", "", 200, -30, 180, 70, 28);
        s.Btn_Product = pay.Get<ButtonExt>();
        s.Txt_ProductPrice = pay.Find("Txt").Get<TextExt>();
        ui::W info = panel.Panel("Obj_SuitInfo", Color{0, 0, 0, 0.5f}).Stretch();
        s.Obj_SuitInfo = info.go();
        // The dimmed panel as a whole is a button, and pressing it closes the suit view.
        s.Btn_SuitInfoPanel = info.Add<ButtonExt>();
        s.Btn_SuitInfoPanel->targetGraphic = info.Get<engine::Image>();
        ui::W card = info.Panel("Card", kPaper).Anchor(ui::Center).Size(460, 520);
        s.Txt_SuitInfoName = TopText(card, "Txt_Name", "", 36, kInk, 0, -40, 400, 60).Get<TextExt>();
        s.Img_SuitInfo = card.Image("Img_Pic", "").Anchor(ui::Center).Pos(0, -30).Size(360, 360).Get<engine::Image>();
    }, ScreenLook{true, true});
}

void GardenTaskUI::RegisterTemplate() {
    // GardenTaskUI::Show instantiates rows under this name, so the row template must be registered
    // before the screen is first shown.
    engine::Templates::Register(kRowTemplate, [](engine::Transform* parent) {
        return BuildInactive(kRowTemplate, parent, [](ui::W& row) {
            row.Size(640, 180).LayoutSize(640, 180);
            auto* item = row.Add<GardenTaskItem>();
            item->Trans_Bg = row.Panel("Img_Bg", kTile).Stretch().rect();
            item->Obj_Highlight = row.Panel("Obj_Highlight", Color{1, 0.85f, 0.4f, 0.35f}).Stretch().go();
            item->Txt_Desc = InkText(row, "Txt_Desc", "", 28, kInk, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pivot(0, 1).Pos(20, -15).Size(430, 50).Get<TextExt>();
            item->Slider_Progress = row.Slider("Slider_Progress", 0).Anchor(ui::TopLeft).Pivot(0, 1).Pos(20, -85).Size(230, 26).Get<engine::Slider>();
            // The slider only displays progress and must not react to dragging.
            item->Slider_Progress->SetInteractable(false);
            item->Txt_Progress = InkText(row, "Txt_Progress", "", 24, kInk).Anchor(ui::TopLeft).Pivot(0, 1).Pos(260, -78).Size(150, 40).Get<TextExt>();
            item->Img_Reward = row.Image("Img_Reward", "").Anchor(ui::TopLeft).Pivot(0, 1).Pos(20, -120).Size(50, 50).Get<engine::Image>();
            item->Txt_Reward = InkText(row, "Txt_Reward", "", 24, kInk).Anchor(ui::TopLeft).Pivot(0, 1).Pos(80, -125).Size(100, 40).Get<TextExt>();
            // The receive button, the go-to button and the finished mark share one place, which
            // works because UpdateContent shows no two of them together.
            item->Btn_Receive = AddButton(row, "Btn_Receive", "领取", 30).Anchor(ui::Right).Pos(-90, 0).Size(150, 76).Get<ButtonExt>();
            item->Btn_Goto = AddButton(row, "Btn_Goto", "前往", 30).Anchor(ui::Right).Pos(-90, 0).Size(150, 76).Get<ButtonExt>();
            item->Obj_Finished = InkText(row, "Obj_Finished", "已完成", 30, Color::FromBytes(90, 150, 60)).Anchor(ui::Right).Pos(-90, 0).Size(150, 76).go();
        });
    });
    RegisterScreen<GardenTaskUI>("GardenTaskUI", [](ui::W& screen, GardenTaskUI& s) {
        ui::W root = GardenFrame(screen);
        ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(680, 760);
        TopText(panel, "Txt_Title", "花园任务", 44, kInk, 0, -25, 400, 60);
        AddCutDown(panel, 0, -80);
        s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 250, -30, 130, 70).Get<ButtonExt>();
        // Three rows of 180 with gaps of 16 need 572 of the 600, so a higher kTaskCount would need
        // a taller column.
        ui::W column = panel.Column("Trans_Rows", 16).Anchor(ui::Top).Pivot(0.5f, 1).Pos(0, -130).Size(640, 600);
        s.Trans_Rows = column.rect();
    }, ScreenLook{true, true});
}

void RegisterGardenScreens() {
    GardenUI::RegisterTemplate();
    GardenStickerUI::RegisterTemplate();
    GardenShopUI::RegisterTemplate();
    GardenTaskUI::RegisterTemplate();
}

namespace {
// Runs during static initialisation, after the colours above, which the template builders use.
// Other source files' dynamic statics may not be ready yet, so registration must not depend on
// them.
[[maybe_unused]] const bool kInstalled = (RegisterGardenScreens(), true);
}  // namespace

}  // namespace Tolmek_HotFix
