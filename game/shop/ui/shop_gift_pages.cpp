/*
 * Builds the gift pack pages of the shop and runs the pack tiles on them. BuildGiftPackPage
 * chooses groups by tab, GiftPageIds chooses and orders the packs of each group, and AddTiles
 * creates a tile per pack from the registered template. A tile keeps only the pack's id and its
 * config row, and reads the live pack from ShopManager whenever it draws, ticks or sells.
 * Countdown loops run on enabled tiles, reset a pack when its time is up and may remove the tile.
 */
#include "game/shop/ui/shop_gift_pages.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/managers/simulation_timer.h"
#include "game/merge/merge_manager.h"
#include "game/shop/shop_manager.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kCard = Color::FromBytes(250, 232, 200);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kRed = Color::FromBytes(230, 70, 50);
const Color kGreen = Color::FromBytes(120, 200, 110);

constexpr float kTileH = 380, kGap = 20;

double NowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }

void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// Splits a reward text: "1004:5" gives {"1004", 5}. Without a colon, or with a count that is not a
// number or does not fit an int, the count is 0.
std::pair<std::string, int32_t> Cell(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return {text, 0};
    int32_t n = 0;
    try {
        n = std::stoi(text.substr(colon + 1));
    } catch (const std::exception&) {
        n = 0;
    }
    return {text.substr(0, colon), n};
}

// Tiles of `ids` under `parent`, stacked from its top; the parent's height follows them.
float AddTiles(engine::GameObject* parent, const std::vector<std::string>& ids) {
    // Depth used so far, counted downwards. Each tile takes 380 plus a gap of 20, so two tiles sit
    // at 0 and -400 and the function returns 800.
    float y = 0;
    for (const std::string& id : ids) {
        ShopGiftPackData* pack = ShopManager::instance()->GetGiftPack(id);
        engine::GameObject* tile = engine::Templates::Instantiate(ShopGiftPackItem::kTemplate, parent->transform());
        if (!pack || !tile) continue;
        auto* rt = tile->GetComponent<engine::RectTransform>();
        if (rt) {
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            rt->SetPivot({0.5f, 1});
            rt->SetAnchoredPosition({0, -y});
        }
        y += kTileH + kGap;
        // The tile must be active before SetData, because Draw returns early on an inactive
        // object. The Draw that activation itself triggers does nothing, as the tile has no config
        // row yet.
        tile->SetActive(true);
        if (auto* item = tile->GetComponent<ShopGiftPackItem>()) item->SetData(*pack);
    }
    return y;
}

}  // namespace

std::vector<std::string> GiftPageIds(int kind, int pageType) {
    struct Entry {
        std::string id;
        int order;
    };
    std::vector<Entry> list;
    for (ShopGiftPackData& p : ShopManager::instance()->shopData().shopGiftPackDatas) {
        const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(p.id);
        if (!row || row->type != kind) continue;
        // The page type matters for kind 1 alone; other kinds ignore the argument.
        if (kind == 1 && row->pageType != pageType) continue;
        bool take = p.isShow && row->page > 0;
        // Kinds 1 and 3 leave the page once bought out. The other kinds stay listed with nothing
        // left, and types 2, 4 and 5 then answer a click with the sold-out message.
        if (kind == 1 || kind == 3) take = take && p.buyCount.Get() > 0;
        if (kind == 3) take = take && p.isValid();
        if (take) list.push_back({p.id, row->order});
    }
    // Kinds 2, 3 and 5 follow the configured order, with equal orders left as stored. Kinds 1 and
    // 4 keep the order of the shop data.
    if (kind == 2 || kind == 3 || kind == 5)
        std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<std::string> out;
    for (auto& e : list) out.push_back(e.id);
    return out;
}

// ---- tile ----

std::string ShopGiftPackItem::HourCountdown(double leftMs) {
    // Time already past is clamped to zero, so the text never shows negative parts. For example
    // 3661000 ms gives 01, 01 and 01.
    const int64_t s = std::max<int64_t>(0, static_cast<int64_t>(leftMs / 1000));
    char t[64];
    std::snprintf(t, sizeof t, "%02d时%02d分%02d秒", static_cast<int>(s / 3600 % 24), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    return t;
}

std::string ShopGiftPackItem::DayCountdown(double leftMs) {
    // Same clamp, with whole days split off first: 90061000 ms is 90061 s, which gives 1 day, 1
    // hour, 1 minute and 1 second.
    const int64_t s = std::max<int64_t>(0, static_cast<int64_t>(leftMs / 1000));
    char t[80];
    std::snprintf(t, sizeof t, "%02d天%02d时%02d分%02d秒", static_cast<int>(s / 86400), static_cast<int>(s / 3600 % 24),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return t;
}

// For types 2 to 6 the purchases left are added after the name: 2 left out of 3 gives "(2/3)". The
// count falls towards zero and is not the number already bought.
std::string ShopGiftPackItem::NameLine(const ShopGiftPackData& pack, const Configs::ShopGiftItem& row) {
    std::string name = Configs::TranslateLanguage(row.name.str());
    if (row.type >= 2 && row.type <= 6)
        name += "(" + std::to_string(pack.buyCount.Get()) + "/" + std::to_string(row.maxBuyTimes) + ")";
    return name;
}

// Returns the message to show, or an empty string when the purchase may go on. Being sold out is
// reported ahead of a full board, so a player is not told to clear space for a pack that cannot be
// bought.
std::string ShopGiftPackItem::BuyRefusal(const ShopGiftPackData& pack, const std::vector<std::string>& rewards) {
    const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(pack.id);
    if (row && (row->type == 2 || row->type == 4 || row->type == 5) && pack.buyCount.Get() <= 0) return kSoldOut;
    if (MergeManager::instance()->CheckIsSlotFull(rewards)) return kBoardFull;
    return "";
}

// Looked up by id on each use, so the tile holds no pointer into the shop data between calls.
// Callers must handle null.
ShopGiftPackData* ShopGiftPackItem::Pack() const { return ShopManager::instance()->GetGiftPack(packId); }

void ShopGiftPackItem::SetData(const ShopGiftPackData& data) {
    packId = data.id;
    cfg = Configs::instance().ShopGift().Find(packId);
    Draw();
}

// The stamp the countdown runs to, by pack type. Types without a countdown give 0, which Tick
// would read as expired, so Draw starts the loop for types 2 to 5 only.
double ShopGiftPackItem::Target() const {
    const ShopGiftPackData* p = Pack();
    if (!p || !cfg) return 0;
    switch (cfg->type) {
        case 2:
        case 5: return p->dailyFinshTime.Get();
        case 3: return p->limitFinishTime.Get();
        case 4: return p->weekFinishTime.Get();
        default: return 0;
    }
}

void ShopGiftPackItem::Draw() {
    ShopGiftPackData* p = Pack();
    // A hidden tile is not drawn and starts no loop; OnEnable calls Draw again when it appears.
    if (!cfg || !p || !gameObject()->activeInHierarchy()) return;
    if (Txt_GiftPackPrice) Txt_GiftPackPrice->text(cfg->GetPrice());
    Shown(Img_Discount, cfg->bonusText > 0);
    if (Txt_GiftPackDiscount) Txt_GiftPackDiscount->text(std::to_string(cfg->bonusText) + "%\r\n奖励");
    if (Trans_Bgs) {
        engine::Transform* t = Trans_Bgs->transform();
        // Exactly the backgrounds whose object name equals the configured picture name are
        // switched on, so the template's child names are part of the config contract.
        for (int i = 0; i < t->childCount(); ++i)
            t->GetChild(i)->gameObject()->SetActive(t->GetChild(i)->gameObject()->name == cfg->bgPic.str());
    }
    // Draw can run many times on one tile. The old loop is dropped first, or each redraw would add
    // another one.
    _SecondsLoopCall.Clear();
    if (Txt_GiftPackName) Txt_GiftPackName->text(NameLine(*p, *cfg));
    if (cfg->type == 1 && Txt_GiftPackDesc) Txt_GiftPackDesc->text("仅限一次");
    if (cfg->type >= 2 && cfg->type <= 5) {
        // The first tick runs directly, so the text is right at once instead of after 0.2 seconds.
        Tick();
        _SecondsLoopCall.DoDelayCall(0.2f, [this] {
            Tick();
            return false;  // a loop call goes on until its callback says stop
        });
    }
    // Rebuilt along with the cells: it keeps the raw reward texts that OnBuyClicked hands to the
    // board check.
    items.clear();
    if (Trans_RewardItem) {
        engine::Transform* t = Trans_RewardItem->transform();
        const bool many = cfg->reward.size() > 5;
        // Stops at the shorter of the reward list and the existing cells; no cells are created
        // here.
        for (size_t i = 0; i < cfg->reward.size() && static_cast<int>(i) < t->childCount(); ++i) {
            engine::GameObject* child = t->GetChild(static_cast<int>(i))->gameObject();
            auto [id, count] = Cell(cfg->reward[i].str());
            items.push_back(cfg->reward[i].str());
            child->SetActive(true);
            if (auto* cell = child->GetComponent<RewardItem>())
                cell->SetData(std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(id, count)));
            // With six rewards each cell shrinks to 0.7 to fit the row; up to five keep full size.
            const float s = many ? 0.7f : 1.0f;
            child->transform()->localScale = {s, s, 1};
        }
    }
    if (Trans_Effect) {
        engine::Transform* t = Trans_Effect->transform();
        for (int i = 0; i < t->childCount(); ++i)
            t->GetChild(i)->gameObject()->SetActive(t->GetChild(i)->gameObject()->name == std::to_string(cfg->effect));
    }
}

void ShopGiftPackItem::Tick() {
    if (!cfg || !Pack()) return;
    // When time has run out the pack is reset first and the remaining time is read again, so the
    // text below shows the new period.
    double left = Target() - NowStamp();
    if (left <= 0) {
        ShopManager::instance()->ResetShopGiftPack(packId);
        left = Target() - NowStamp();
        UpdatePanel();
        // UpdatePanel may have destroyed this tile, so its texts must not be touched after that.
        if (!gameObject() || !IsAlive()) return;
    }
    if (Txt_GiftPackDesc)
        Txt_GiftPackDesc->text(cfg->type == 3 ? "剩余：" + DayCountdown(left) : "距离刷新：" + HourCountdown(left));
}

// Brings the tile in line with a changed pack. Type 1 removes itself outright, and type 3 does so
// once it is bought out or no longer valid. The loop is cleared before each Destroy because its
// callback holds this.
void ShopGiftPackItem::UpdatePanel() {
    ShopGiftPackData* p = Pack();
    if (!cfg || !p) return;
    if (cfg->type == 4) return;
    if (cfg->type == 1) {
        _SecondsLoopCall.Clear();
        engine::Object::Destroy(gameObject());
        return;
    }
    if (Txt_GiftPackName) Txt_GiftPackName->text(NameLine(*p, *cfg));
    if (cfg->type == 3 && !(p->buyCount.Get() > 0 && p->isValid())) {
        _SecondsLoopCall.Clear();
        engine::Object::Destroy(gameObject());
    }
}

// Only checks and starts the payment; neither the count nor the rewards are changed here.
void ShopGiftPackItem::OnBuyClicked() {
    ShopGiftPackData* p = Pack();
    if (!cfg || !p) return;
    const std::string refusal = BuyRefusal(*p, items);
    if (!refusal.empty()) {
        UIManager::ShowMessage(refusal);
        return;
    }
    cfg->PayForProduct(1);
}

void ShopGiftPackItem::OnEnable() {
    MainMonoBase::OnEnable();
    Draw();
}

// The countdown stops while the tile is hidden. Nothing is lost, since the time left is worked out
// from the stored stamp and not counted down.
void ShopGiftPackItem::OnDisable() {
    _SecondsLoopCall.Clear();
    MainMonoBase::OnDisable();
}

void ShopGiftPackItem::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = Btn_BuyGiftPack.get()) b->AddClickListner([this] { OnBuyClicked(); });
    events_.Listen(this, &ShopGiftPackItem::OnRefreshShopGift);
}

// Both the loop and the event subscription refer to this tile, so they are released before the
// base class tears down.
void ShopGiftPackItem::OnTeardown() {
    _SecondsLoopCall.Clear();
    events_.Clear();
    MainMonoBase::OnTeardown();
}

// ---- pages ----

std::string ShopGiftPaclPanel::CategoryTitle(int pageType) {
    // Index 0 is a blank filler so that page types 1 to 7 index the table directly; other values
    // give an empty title.
    static const char* titles[8] = {"", "超值礼包", "员工礼包", "菜谱礼包", "刮刮乐礼包", "每日礼包", "限定礼包", "精灵礼包"};
    return pageType >= 1 && pageType <= 7 ? titles[pageType] : "";
}

void ShopGiftPaclPanel::Show(bool isShow) { gameObject()->SetActive(isShow); }
void ShopDailyGiftPackPanel::Show(bool isShow) { gameObject()->SetActive(isShow); }
void ShopLimitPackPanel::Show(bool isShow) { gameObject()->SetActive(isShow); }

void ShopGiftType::SetData(int pageType, ShopGiftPaclPanel&) {
    gameObject()->SetActive(false);
    if (Txt_Title) Txt_Title->text(ShopGiftPaclPanel::CategoryTitle(pageType));
}

void BuildGiftPackPage(ui::W& page, int tab) {
    ui::W scroll = page.ScrollView("Scroll_View").Stretch();
    ui::W content = scroll.Content();
    float y = 10;
    // Adds a titled block at the current depth and moves y past it. Two tiles give h = 800, a
    // block of 870 and y going from 10 to 890. An empty block is still created, so the panel's
    // references stay set, but it is hidden and takes no room unless showEmpty is true.
    auto group = [&](const std::string& name, const std::string& title, const std::vector<std::string>& ids,
                     bool showEmpty) -> engine::GameObject* {
        ui::W g = content.Node(name).Anchor(ui::Top).Pos(0, -y).Size(1000, 80);
        InkText(g, "Txt_Title", title, 38, kInk).Anchor(ui::Top).Pos(0, 0).Size(600, 60);
        ui::W tiles = g.Node("Tiles").Anchor(ui::Top).Pos(0, -70).Size(1000, 10);
        const float h = AddTiles(tiles.go(), ids);
        g.Size(1000, 70 + h);
        const bool shown = !ids.empty() || showEmpty;
        g.Active(shown);
        if (shown) y += 70 + h + 10;
        return g.go();
    };
    if (tab == 3) {
        auto* panel = page.Add<ShopGiftPaclPanel>();
        panel->Trans_Content = content.go();
        for (int t = 1; t <= 7; ++t) {
            engine::GameObject* g = group("ShopGiftType_" + std::to_string(t), ShopGiftPaclPanel::CategoryTitle(t), GiftPageIds(1, t), false);
            auto* type = g->AddComponent<ShopGiftType>();
            // Finds the title by the node name that the group lambda gave it, so the two names
            // must stay the same.
            type->Txt_Title = g->transform()->Find("Txt_Title")->gameObject()->GetComponent<TextExt>();
        }
    } else if (tab == 4) {
        auto* panel = page.Add<ShopDailyGiftPackPanel>();
        panel->Trans_Content = content.go();
        // The daily and weekly blocks keep their titles even with no packs, so this tab never
        // reaches the empty notice below.
        panel->Trans_DailyGiftPack = group("Trans_DailyGiftPack", "每日礼包", GiftPageIds(2), true);
        panel->Trans_WeekGiftPack = group("Trans_WeekGiftPack", "每周礼包", GiftPageIds(4), true);
    } else {
        auto* panel = page.Add<ShopLimitPackPanel>();
        panel->Trans_Content = content.go();
        panel->Trans_LimitGiftPack = group("Trans_LimitGiftPack", "限时礼包", GiftPageIds(3), false);
        panel->Trans_LimitDailyGiftPack = group("Trans_LimitDailyGiftPack", "限时每日礼包", GiftPageIds(5), false);
    }
    content.Size(1000, y + 20);
    // y is still at its starting 10 only when no block was shown. The notice is placed on the
    // page, not in the scrolled content.
    if (y <= 10) InkText(page, "Txt_Empty", "暂无礼包，敬请期待~", 36, kInk).Anchor(ui::Center).Pos(0, 0).Size(900, 80);
}

void RegisterGiftPackTemplates() {
    // The tile is built inactive, and AddTiles switches it on after placing it. The object names
    // used here matter, as Draw picks children by name.
    engine::Templates::Register(ShopGiftPackItem::kTemplate, [](engine::Transform* parent) {
        return BuildInactive(ShopGiftPackItem::kTemplate, parent, [](ui::W& root) {
            root.Size(980, kTileH);
            auto* t = root.Add<ShopGiftPackItem>();
            ui::W bgs = root.Node("Trans_Bgs").Stretch();
            for (int k = 1; k <= 6; ++k)
                bgs.Panel("bg_gift_" + std::to_string(k), k == 3 ? Color::FromBytes(255, 220, 200) : kCard).Stretch()
                    .RaycastTarget(false);
            t->Trans_Bgs = bgs.go();
            ui::W fx = root.Node("Trans_Effect").Stretch().RaycastTarget(false);
            // The single effect child is named "1", so a row with another effect number shows
            // none.
            fx.Panel("1", {1, 0.85f, 0.3f, 0.25f}).Stretch().RaycastTarget(false);
            t->Trans_Effect = fx.go();
            t->Img_GiftPackIcon = root.Panel("Img_GiftPackIcon", Color::FromBytes(240, 200, 150)).Anchor(ui::TopLeft)
                                      .Pos(20, -20).Size(120, 120).RaycastTarget(false).go();
            t->Txt_GiftPackName = InkText(root, "Txt_GiftPackName", "", 36, kInk, engine::TextAnchor::MiddleLeft)
                                      .Anchor(ui::TopLeft).Pos(160, -20).Size(560, 56).Get<TextExt>();
            t->Txt_GiftPackDesc = InkText(root, "Txt_GiftPackDesc", "", 26, kInk, engine::TextAnchor::MiddleLeft)
                                      .Anchor(ui::TopLeft).Pos(160, -84).Size(560, 44).Get<TextExt>();
            ui::W badge = root.Panel("Img_Discount", kRed).Anchor(ui::TopRight).Pos(-20, -20).Size(130, 96).RaycastTarget(false);
            t->Img_Discount = badge.go();
            t->Txt_GiftPackDiscount = InkText(badge, "Txt_GiftPackDiscount", "", 24, Color::white()).Stretch().Get<TextExt>();
            ui::W rewards = root.Row("Trans_RewardItem", 6).Anchor(ui::BottomLeft).Pos(20, 20).Size(680, 220)
                                .ChildAlign(engine::TextAnchor::MiddleLeft);
            // Six hidden cells are made up front. This number is the most rewards a tile can show,
            // and Draw switches on just those it fills.
            for (int i = 0; i < 6; ++i) {
                engine::GameObject* cell = engine::Templates::Instantiate("RewardItem", rewards.go()->transform());
                if (cell) cell->SetActive(false);
            }
            t->Trans_RewardItem = rewards.go();
            ui::W buy = AddButton(root, "Btn_BuyGiftPack", "", 34).Anchor(ui::BottomRight).Pos(-30, 40).Size(240, 100);
            buy.Color(kGreen);
            t->Btn_BuyGiftPack = buy.Get<ButtonExt>();
            // The price is written into the button's own label, which is why the button is created
            // with empty text.
            t->Txt_GiftPackPrice = buy.Find("Txt").Get<TextExt>();
        });
    });
}

}  // namespace Tolmek_HotFix
