/*
 * Drives the suit screen, its strip of suit tiles and the details popup, and builds their widget
 * trees. A tab choice refills suits from the config table, lays out the tiles and selects the
 * first suit. Tiles, arrows and tabs meet in SelectSuit, which stores cfg, redraws the content and
 * marks the tiles again. Ownership comes from DecorationManager's records through RecordsOf. The
 * popup gives its suit to one line per group type, and a line feeds records to cells through a
 * recycling grid. RegisterTemplate has to run first, because tiles and lines are instantiated by
 * template name.
 */
#include "game/decoration/theme_suit_ui.h"

#include "engine/core/log.h"
#include "engine/tween/tween_ui.h"
#include "engine/ui/builder.h"
#include "engine/ui/recycle_list.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/managers/item_manager.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/decoration/decoration_ui_kit.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kTabOn = Color::FromBytes(240, 150, 40);
const Color kTabOff = Color::FromBytes(200, 180, 150);

using decoration_ui::Btn;
using decoration_ui::kInk;
using decoration_ui::kPaper;
using decoration_ui::SetShown;
using decoration_ui::Text;
// Turning grey off sets the material to null instead of restoring an earlier one, so this suits
// graphics that carry no material of their own.
void SetGrey(engine::Graphic* g, bool grey) {
    if (g) g->material = grey ? engine::Material::Grey() : nullptr;
}

// The records of a suit, in list order; only the owned ones when asked.
std::vector<DecorationItemData*> RecordsOf(const std::string& suitId, bool ownedOnly) {
    std::vector<DecorationItemData*> out;
    // Records without a config row are passed over, so callers may read d->cfg unchecked. The
    // returned pointers are borrowed from the manager's list and must not be kept beyond the life
    // of those records.
    for (const auto& d : DecorationManager::decorationItems())
        if (d && d->cfg && d->cfg->suit == suitId && (!ownedOnly || d->isUnlock)) out.push_back(d.get());
    return out;
}

}  // namespace

// ---- a suit tile ----

void DecSuitOverviewItem::OnCreate() {
    MainMonoBase::OnCreate();
    OnClick(this, ButtonSelf.get(), &DecSuitOverviewItem::ButtonSelfClicked);
}

// Fills a tile that may be new or reused from an earlier tab, so the border is switched both ways
// rather than just on. The normal and selected backgrounds stay hidden until Select runs, which
// the screen does once the strip is laid out.
void DecSuitOverviewItem::SetData(bool isLast, const SuitRow* suit) {
    SetShown(rightBorder, isLast);
    cfg = suit;
    if (!cfg) return;
    if (Icon) Loader().SetSpriteIcon(Icon.get(), cfg->suitPic);
    if (lockedDesc) lockedDesc->text(Configs::TranslateLanguage(cfg->lockText));
    if (Txt_Name) Txt_Name->text(Configs::TranslateLanguage(cfg->suitName));
    // One owned piece is enough to unlock the tile: a suit with 1 of 8 pieces counts as unlocked,
    // one with 0 of 8 as locked. The value is taken here and not refreshed by Select.
    unlocked = !RecordsOf(cfg->id, true).empty();
    RenderContent();
}

// Starts from everything hidden, so a reused tile keeps no state from the suit it showed before.
// Select does not touch lockedUp, so the lock overlay set here stays until the next SetData.
void DecSuitOverviewItem::RenderContent() {
    HideAll();
    if (!unlocked) {
        SetShown(lockedBg, true);
        SetShown(lockedUp, true);
    }
}

void DecSuitOverviewItem::HideAll() {
    for (auto* g : {&normalBg, &selectedBg, &lockedBg, &lockedUp}) SetShown(*g, false);
}

// Called on the tiles of the strip at each selection, so a tile also learns here that it has lost
// the mark. The match is by id, and a null suit leaves the tile unselected.
void DecSuitOverviewItem::Select(const SuitRow* suit) {
    bool selected = suit && cfg && suit->id == cfg->id;
    if (unlocked) {
        SetShown(normalBg, !selected);
        SetShown(selectedBg, selected);
        SetShown(lockedBg, false);
        return;
    }
    // A locked tile can be chosen too, but its background stays the locked one; the choice shows
    // in the two lock images, which lose their grey while the tile is selected.
    SetShown(normalBg, false);
    SetShown(selectedBg, false);
    SetShown(lockedBg, true);
    SetGrey(ImageLock1.get(), !selected);
    SetGrey(ImageLock2.get(), !selected);
}

// The tile holds no link to its screen and looks it up at the press; if the lookup gives nothing,
// the press has no effect.
void DecSuitOverviewItem::ButtonSelfClicked() {
    if (auto* screen = UIManager::GetShowInstance<ThemeSuitUI>(eUIType::ThemeSuitUI)) screen->SelectSuit(cfg);
}

// ---- the suit screen ----

void ThemeSuitUI::AddListners() {
    UIBase::AddListners();
    OnClicks<ThemeSuitUI>(this, {{CloseButtonBg.get(), &ThemeSuitUI::Close},
                                 {CloseButton.get(), &ThemeSuitUI::Close},
                                 {LeftButton.get(), &ThemeSuitUI::LeftButtonClicked},
                                 {RightButton.get(), &ThemeSuitUI::RightButtonClicked},
                                 {GlassButton.get(), &ThemeSuitUI::GlassButtonClicked},
                                 {ChuShenTab.get(), &ThemeSuitUI::ShowChuShenTab},
                                 {ZhenCangTab.get(), &ThemeSuitUI::ShowZhenCangXiLie},
                                 {UseButton.get(), &ThemeSuitUI::UseButtonClicked},
                                 {GoButton.get(), &ThemeSuitUI::GoButtonClicked}});
}

void ThemeSuitUI::OnTeardown() {
    // The tweens drive the scroll rect and slider of this screen, so they are stopped before the
    // base class tears it down.
    if (scrollTween_.IsActive()) scrollTween_.Kill();
    if (progressTween_.IsActive()) progressTween_.Kill();
    UIBase::OnTeardown();
}

// Opening the screen again goes back to the first tab and its first suit, whatever was chosen
// before.
void ThemeSuitUI::Show() {
    UIBase::Show();
    ShowChuShenTab();
}

void ThemeSuitUI::ShowChuShenTab() { ShowTab(1); }
void ThemeSuitUI::ShowZhenCangXiLie() { ShowTab(2); }

// The order matters: RenderBottomScroll filters by tabId, and SelectSuit needs the suits and tiles
// that RenderBottomScroll has just gathered.
void ThemeSuitUI::ShowTab(int32_t tab) {
    tabId = tab;
    auto look = [](ButtonExt* b, bool on) {
        if (b && b->targetGraphic) b->targetGraphic->color = on ? kTabOn : kTabOff;
    };
    look(ChuShenTab.get(), tab == 1);
    look(ZhenCangTab.get(), tab == 2);
    RenderBottomScroll();
    // A tab without suits leaves the last choice cleared and the content empty.
    SelectSuit(suits.empty() ? nullptr : suits.front());
}

// The one place that changes the chosen suit. The content is drawn from cfg, so cfg is set first;
// null is allowed and gives the empty content with no tile marked.
void ThemeSuitUI::SelectSuit(const SuitRow* suit) {
    cfg = suit;
    RenderContent();
    for (auto& tile : decSuitOverviewItems)
        if (tile) tile->Select(suit);
}

// Compares addresses, not ids. That works because cfg is picked from suits or from a tile that was
// given a pointer out of suits. A null or foreign suit gives -1.
int32_t ThemeSuitUI::IndexOf(const SuitRow* suit) const {
    for (size_t i = 0; i < suits.size(); ++i)
        if (suits[i] == suit) return static_cast<int32_t>(i);
    return -1;
}

void ThemeSuitUI::LeftButtonClicked() {
    int32_t i = IndexOf(cfg);
    // At index 0 there is no previous suit, and at -1 nothing is chosen; both fail the test, so i
    // - 1 cannot wrap round when cast to size_t.
    if (i > 0) SelectSuit(suits[static_cast<size_t>(i - 1)]);
}

void ThemeSuitUI::RightButtonClicked() {
    int32_t i = IndexOf(cfg);
    // With 4 suits, index 2 moves to 3, while index 3 stops because 3 + 1 is not below 4. The i >=
    // 0 test keeps a missing choice (-1) from jumping to the first suit.
    if (i >= 0 && i + 1 < static_cast<int32_t>(suits.size())) SelectSuit(suits[static_cast<size_t>(i + 1)]);
}

void ThemeSuitUI::GlassButtonClicked() {
    // The pointer is copied for the callback, so the popup gets the suit chosen at the press even
    // if cfg has changed by the time the callback runs.
    const SuitRow* suit = cfg;
    if (!suit) return;
    UIManager::Show<ThemeSuitDetailsUI>(eUIType::ThemeSuitDetailsUI, [suit](ThemeSuitDetailsUI* ui) {
        if (ui) ui->SetData(suit);
    });
}

// Rebuilds suits and the tile list for tabId. Both are cleared before the strip is checked, so no
// tile of the previous tab is left to be marked by SelectSuit.
void ThemeSuitUI::RenderBottomScroll() {
    decSuitOverviewItems.clear();
    suits.clear();
    // Rows are kept by address, not copied, so the config table has to stay in place while suits,
    // cfg, preUseCfg or a tile refers to it.
    for (const auto& [key, row] : Configs::instance().DecorationSuit())
        if (row.page == tabId) suits.push_back(&row);
    engine::RectTransform* strip = ScrollContent.get();
    if (!strip) return;
    engine::Transform* t = strip->transform();
    // Old tiles are hidden rather than destroyed, then woken as needed. With 5 children and 3
    // suits, the last two stay inactive; with 3 children and 5 suits, three are reused and two
    // instantiated.
    for (const auto& child : t->Children()) child->SetActive(false);
    for (size_t i = 0; i < suits.size(); ++i) {
        engine::GameObject* tile = nullptr;
        if (static_cast<int>(i) < t->childCount()) {
            tile = t->GetChild(static_cast<int>(i))->gameObject();
            tile->SetActive(true);
        } else {
            tile = engine::Templates::Instantiate(DecSuitOverviewItem::kTemplate, t);
        }
        auto* item = tile ? tile->GetComponent<DecSuitOverviewItem>() : nullptr;
        // A child without the tile component is left out, so decSuitOverviewItems can be shorter
        // than suits; do not use an index of one for the other.
        if (!item) continue;
        decSuitOverviewItems.emplace_back(item);
        item->SetData(i + 1 == suits.size(), suits[i]);
    }
}

// Redraws the content from cfg and suits, so both must be current. It also refills
// unlockedDecItems, the list that UseButtonClicked applies.
void ThemeSuitUI::RenderContent() {
    // Cleared before the null check, so pieces of the former suit cannot be applied once nothing
    // is chosen.
    unlockedDecItems.clear();
    if (!cfg) {
        SetShown(UseButton.get(), false);
        SetShown(GoButton.get(), false);
        if (title) title->text("");
        if (textProgress) textProgress->text("0/0");
        return;
    }
    if (title) title->text(Configs::TranslateLanguage(cfg->suitName));
    if (imgOverview) Loader().SetSpriteIcon(imgOverview.get(), cfg->suitPic, nullptr, false);
    unlockedDecItems = RecordsOf(cfg->id, true);
    size_t all = RecordsOf(cfg->id, false).size();
    // The same rule as on the tiles: a single owned piece offers the use button, and none offers
    // the go button instead. The picture's grey and its lock follow the same flag.
    bool owned = !unlockedDecItems.empty();
    SetShown(UseButton.get(), owned);
    SetShown(GoButton.get(), !owned);
    SetGrey(imgOverview.get(), !owned);
    SetShown(imgLock, !owned);
    int32_t i = IndexOf(cfg);
    int32_t n = static_cast<int32_t>(suits.size());
    // Each arrow is hidden at its end of the list. A tab with a single suit has i = 0 and n = 1,
    // which hides both.
    SetShown(LeftButton.get(), i != 0);
    SetShown(RightButton.get(), i + 1 != n);
    // The first suit maps to 0 and the others to (i + 1) / n, so the last one lands on 1. With 5
    // suits, index 1 gives 2 / 5 = 0.4 and index 4 gives 5 / 5 = 1.
    scrollTarget = i <= 0 ? 0.0f : static_cast<float>(i + 1) / static_cast<float>(n);
    // Quick presses can arrive within the half second of a running tween. The old one is killed
    // first, or two tweens would pull the same scroll position towards different targets.
    if (scrollTween_.IsActive()) scrollTween_.Kill();
    if (engine::ScrollRect* s = scrollRect.get()) scrollTween_ = engine::UITweens::ScrollHorizontalPos(s, scrollTarget, kTweenSeconds);
    if (progressTween_.IsActive()) progressTween_.Kill();
    // Owning 3 of 8 pieces gives 0.375 on the bar and "3/8" in the text. A suit with no records
    // has all = 0 and takes 0 instead of dividing by zero.
    float progress = all ? static_cast<float>(unlockedDecItems.size()) / static_cast<float>(all) : 0.0f;
    if (engine::Slider* bar = ProgressBar.get()) progressTween_ = engine::UITweens::SliderValue(bar, progress, kTweenSeconds);
    if (textProgress) textProgress->text(std::to_string(unlockedDecItems.size()) + "/" + std::to_string(all));
}

void ThemeSuitUI::UseButtonClicked() {
    // The suit applied last through this screen is remembered, so pressing again for it does
    // nothing: no message, no closing. Applying another suit moves the memory on.
    if (!cfg || cfg == preUseCfg) return;
    preUseCfg = cfg;
    // Pieces that cannot be placed are noted in a flag, so the player gets one message about them,
    // not one per piece.
    bool skipped = false;
    for (DecorationItemData* d : unlockedDecItems) {
        if (d->CanPlace())
            DecorationManager::instance()->ChangeDecoration(d);
        else
            skipped = true;
    }
    if (skipped) UIManager::ShowMessage(kSkipped);
    UIManager::ShowMessage(kReplaced);
    Close();
}

void ThemeSuitUI::GoButtonClicked() {
    if (!cfg) return;
    ApproachManager* a = ApproachManager::instance();
    // A closed destination ends here with the suit screen still open; Close runs once a jump has
    // been asked for.
    if (!a->IsOpen(cfg->jumpID, true)) return;
    // Destination "2" needs a second value, jumpConst, to say where to go; other destinations are
    // reached by jumpID alone.
    if (cfg->jumpID == "2")
        a->JumpToDecoration(cfg->jumpConst);
    else
        a->JumpToSystem(cfg->jumpID);
    Close();
}

// ---- the details popup ----

void SuitDetailItem::Bind() {
    engine::Transform* t = transform();
    auto child = [t](const char* name) -> engine::GameObject* {
        engine::Transform* c = t->Find(name);
        return c ? c->gameObject() : nullptr;
    };
    if (engine::GameObject* g = child("icon")) icon = g->GetComponent<engine::Image>();
    if (engine::GameObject* g = child("Txt_Name")) Txt_Name = g->GetComponent<TextExt>();
    checkGo = child("checkGo");
    LockedGo = child("LockedGo");
    ButtonSelf = gameObject()->GetComponent<ButtonExt>();
    OnClick(this, ButtonSelf.get(), &SuitDetailItem::ButtonSelfClicked);
}

// Runs again whenever the recycling list gives the cell another index, so grey, check mark and
// lock are set for both the owned and the unowned case.
void SuitDetailItem::SetData(DecorationItemData* record) {
    decorationItem = record;
    if (!record || !record->cfg) return;
    bool owned = record->isUnlock;
    SetGrey(icon.get(), !owned);
    if (icon) Loader().SetSpriteIcon(icon.get(), record->cfg->pic);
    if (Txt_Name) Txt_Name->text(Configs::TranslateLanguage(record->cfg->name));
    SetShown(checkGo, owned);
    SetShown(LockedGo, !owned);
}

void SuitDetailItem::ButtonSelfClicked() {
    if (!decorationItem) return;
    if (!ItemManager::instance()->GetItemData(decorationItem->id, true)) return;  // logged by the lookup
    ShowItemPopUp(GameItemBase::CreateNew(decorationItem->id, 1));
}

void ThemeSuitLine::OnCreate() {
    MainMonoBase::OnCreate();
    // The grid keeps this callback, so it holds a Ref that is checked at each call instead of a
    // bare this, which could dangle after the line is gone.
    engine::Ref<ThemeSuitLine> self(this);
    if (BetterInitOnStart* grid = betterInitOnStart.get())
        grid->SetRenderFunction([self](int index, engine::GameObject* cell) {
            if (ThemeSuitLine* s = self.get()) s->RenderItem(index, cell);
        });
}

// Collects the suit's records of one group, owned or not, and counts the owned ones on the way: 2
// owned among 5 shows "2/5". A null suit or a group without pieces gives "0/0" and an empty grid.
// showingData must be complete before RenderGrids, since the cells read it by index.
void ThemeSuitLine::SetData(const std::string& groupType, const SuitRow* suit) {
    if (title) title->text(Configs::TranslateLanguage(groupType));
    showingData.clear();
    size_t owned = 0;
    if (suit)
        for (DecorationItemData* d : RecordsOf(suit->id, false))
            if (d->cfg->groupType == groupType) {
                showingData.push_back(d);
                owned += d->isUnlock ? 1 : 0;
            }
    if (count) count->text(std::to_string(owned) + "/" + std::to_string(showingData.size()));
    RenderGrids();
}

void ThemeSuitLine::RenderGrids() {
    BetterInitOnStart* grid = betterInitOnStart.get();
    if (!grid) return;
    // Both totals are set before RefillCells, so the refill works with the new number of cells.
    // The list is looked up on the grid's own object, where BuildLine puts the two side by side.
    grid->totalCount = static_cast<int>(showingData.size());
    if (auto* list = grid->GetComponent<engine::RecycleList>()) list->totalCount = grid->totalCount;
    grid->RefillCells();
}

// Called by the grid with a cell that may be a fresh copy or a recycled one. Index n is already
// out of range, and an empty line refuses index 0 as well.
void ThemeSuitLine::RenderItem(int index, engine::GameObject* cell) {
    int n = static_cast<int>(showingData.size());
    if (index < 0 || index >= n) {
        LogError("数组越界" + std::to_string(index) + "/" + std::to_string(n));
        return;
    }
    if (!cell) return;
    auto* item = cell->GetComponent<SuitDetailItem>();
    // A fresh copy has no SuitDetailItem yet and gets one, bound once; a recycled cell already has
    // it and just takes the new record.
    if (!item) {
        item = cell->AddComponent<SuitDetailItem>();
        item->Bind();
    }
    item->SetData(showingData[static_cast<size_t>(index)]);
}

void ThemeSuitDetailsUI::AddListners() {
    UIBase::AddListners();
    engine::Ref<ThemeSuitDetailsUI> self(this);
    for (ButtonExt* b : {CloseButton.get(), CloseBgButton.get()})
        if (b) b->AddClickListner([self] {
                if (ThemeSuitDetailsUI* s = self.get()) s->Close();
            });
}

// Lines are matched to kGroupTypes by position and reused when the popup opens again, so the first
// showing creates them and later ones refill them. Groups without pieces keep their line.
void ThemeSuitDetailsUI::SetData(const SuitRow* suit) {
    cfg = suit;
    if (!cfg) return;
    if (title) title->text(Configs::TranslateLanguage(cfg->suitName));
    engine::RectTransform* box = content.get();
    if (!box) return;
    engine::Transform* t = box->transform();
    for (size_t i = 0; i < kGroupTypes.size(); ++i) {
        engine::GameObject* line = static_cast<int>(i) < t->childCount()
                                       ? t->GetChild(static_cast<int>(i))->gameObject()
                                       : engine::Templates::Instantiate(ThemeSuitLine::kTemplate, t);
        if (auto* l = line ? line->GetComponent<ThemeSuitLine>() : nullptr) l->SetData(kGroupTypes[i], cfg);
    }
}

// ---- templates ----

namespace {

engine::GameObject* BuildTile(engine::Transform* parent) {
    return BuildInactive(DecSuitOverviewItem::kTemplate, parent, [](ui::W& root) {
        root.Size(240, 280).LayoutSize(240, 280);
        auto* t = root.Add<DecSuitOverviewItem>();
        t->normalBg = root.Panel("normalBg", Color::FromBytes(236, 214, 176)).Stretch().go();
        t->selectedBg = root.Panel("selectedBg", kTabOn).Stretch().go();
        t->lockedBg = root.Panel("lockedBg", Color::FromBytes(150, 140, 130)).Stretch().go();
        t->Icon = root.Image("Icon", "").Anchor(ui::Top).Pos(0, -20).Size(160, 160).Get<engine::Image>();
        t->Txt_Name = Text(root, "Txt_Name", "", 28, 0, -190, 230, 50).Get<TextExt>();
        ui::W up = root.Node("lockedUp").Stretch();
        t->lockedUp = up.go();
        t->ImageLock1 = up.Image("ImageLock1", "icon_lock").Anchor(ui::Center).Size(64, 64).Get<engine::Image>();
        t->ImageLock2 = up.Image("ImageLock2", "icon_lock").Anchor(ui::TopRight).Pos(-8, -8).Size(36, 36).Get<engine::Image>();
        t->lockedDesc = Text(up, "lockedDesc", "", 24, 0, -235, 230, 40).Get<TextExt>();
        t->rightBorder = root.Panel("rightBorder", kInk).Anchor(ui::StretchRight).Size(6, 0).go();
        t->ButtonSelf = root.Add<ButtonExt>();
        // The button tints normalBg, so that panel has to be added before this lookup by name.
        t->ButtonSelf->targetGraphic = root.Find("normalBg").Get<engine::Image>();
    });
}

engine::GameObject* BuildCell(engine::Transform* parent) {
    return BuildInactive(SuitDetailItem::kTemplate, parent, [](ui::W& root) {
        root.Size(150, 190);
        // The cell carries no SuitDetailItem: the line adds one to each copy it is handed.
        root.Panel("Bg", Color::FromBytes(236, 214, 176)).Stretch();
        root.Image("icon", "").Anchor(ui::Top).Pos(0, -10).Size(120, 120);
        Text(root, "Txt_Name", "", 22, 0, -140, 150, 40);
        root.Panel("checkGo", Color::FromBytes(94, 146, 11)).Anchor(ui::TopRight).Pos(-6, -6).Size(34, 34);
        root.Image("LockedGo", "icon_lock").Anchor(ui::TopRight).Pos(-6, -6).Size(34, 34);
        root.Add<ButtonExt>()->targetGraphic = root.Find("Bg").Get<engine::Image>();
    });
}

engine::GameObject* BuildLine(engine::Transform* parent) {
    return BuildInactive(ThemeSuitLine::kTemplate, parent, [](ui::W& root) {
        root.Size(900, 280).LayoutSize(900, 280);
        auto* l = root.Add<ThemeSuitLine>();
        l->title = Text(root, "title", "", 32, -280, -10, 300, 50).Get<TextExt>();
        l->count = Text(root, "count", "", 30, 330, -10, 200, 50).Get<TextExt>();
        ui::W sv = root.ScrollView("Grid", false).Anchor(ui::Top).Pos(0, -70).Size(880, 200);
        auto* list = sv.Add<engine::RecycleList>();
        list->direction = engine::RecycleList::Direction::Horizontal;
        list->cellSize = {150, 190};
        list->spacing = {16, 0};
        // The pattern cell sits under an inactive node, so it is not seen itself and serves just
        // as the source for the grid's copies.
        ui::W cellTemplate = root.Node("CellTemplate").Active(false);
        engine::GameObject* cell = BuildCell(cellTemplate.transform());
        auto* grid = sv.Add<BetterInitOnStart>();
        grid->item = cell;
        l->betterInitOnStart = grid;
    });
}

}  // namespace

void ThemeSuitUI::RegisterTemplate() {
    engine::Templates::Register(DecSuitOverviewItem::kTemplate, BuildTile);
    engine::Templates::Register(ThemeSuitLine::kTemplate, BuildLine);
    RegisterScreen<ThemeSuitUI>(
        eUIType::ThemeSuitUI,
        [](ui::W& root, ThemeSuitUI& s) {
            s.CloseButtonBg = root.Find("closeBg").Add<ButtonExt>();
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(980, 1500);
            s.title = Text(panel, "title", "", 48, 0, -40, 700, 80).Get<TextExt>();
            s.CloseButton = Btn(panel, "CloseButton", "关闭", 380, -40, 160, 80).Get<ButtonExt>();
            s.ChuShenTab = Btn(panel, "ChuShenTab", "厨神系列", -160, -140, 280, 80).Get<ButtonExt>();
            s.ZhenCangTab = Btn(panel, "ZhenCangTab", "珍藏系列", 160, -140, 280, 80).Get<ButtonExt>();
            s.imgOverview = panel.Image("imgOverview", "").Anchor(ui::Top).Pos(0, -250).Size(560, 420).Get<engine::Image>();
            s.imgLock = panel.Image("imgLock", "icon_lock").Anchor(ui::Top).Pos(0, -410).Size(100, 100).go();
            s.LeftButton = Btn(panel, "LeftButton", "<", -420, -420, 90, 120).Get<ButtonExt>();
            s.RightButton = Btn(panel, "RightButton", ">", 420, -420, 90, 120).Get<ButtonExt>();
            s.GlassButton = Btn(panel, "GlassButton", "详情", 330, -620, 160, 80).Get<ButtonExt>();
            s.ProgressBar = panel.Slider("ProgressBar", 0).Anchor(ui::Top).Pos(-60, -720).Size(600, 40).Get<engine::Slider>();
            // The slider is a display of progress, moved by the tween, so the player must not be
            // able to drag it.
            s.ProgressBar->SetInteractable(false);
            s.textProgress = Text(panel, "textProgress", "0/0", 34, 330, -705, 160, 60).Get<TextExt>();
            ui::W sv = panel.ScrollView("scrollRect", false).Anchor(ui::Top).Pos(0, -820).Size(900, 300);
            s.scrollRect = sv.Get<engine::ScrollRect>();
            ui::W strip = sv.Content().Row("Strip", 20).Anchor(ui::Left).Pivot(0, 0.5f).Size(900, 290);
            strip.FitContent(true, false).ChildAlign(engine::TextAnchor::MiddleLeft);
            s.ScrollContent = strip.rect();
            s.UseButton = Btn(panel, "UseButton", "一键使用", 0, -1200, 360, 110).Get<ButtonExt>();
            // Shares its place and size with UseButton; RenderContent shows at most one of the
            // two.
            s.GoButton = Btn(panel, "GoButton", "前往获取", 0, -1200, 360, 110).Get<ButtonExt>();
        },
        ScreenLook{true, true});
    RegisterScreen<ThemeSuitDetailsUI>(
        eUIType::ThemeSuitDetailsUI,
        [](ui::W& root, ThemeSuitDetailsUI& s) {
            s.CloseBgButton = root.Find("closeBg").Add<ButtonExt>();
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(980, 1700);
            s.title = Text(panel, "title", "", 46, 0, -30, 700, 80).Get<TextExt>();
            s.CloseButton = Btn(panel, "CloseButton", "关闭", 380, -30, 160, 80).Get<ButtonExt>();
            ui::W sv = panel.ScrollView("Lines", true).Anchor(ui::Top).Pos(0, -130).Size(920, 1540);
            ui::W lines = sv.Content().Column("Column", 10).Anchor(ui::Top).Pivot(0.5f, 1).Size(900, 1540);
            lines.FitContent(false, true).ChildAlign(engine::TextAnchor::UpperCenter);
            s.content = lines.rect();
        },
        ScreenLook{true, true});
}

}  // namespace Tolmek_HotFix
