/*
 * Runs the sticker album screen, which shows one page of stickers at a time with a reward for
 * completing the page and a staged reward for the number of stickers owned. Show rebuilds the page
 * names from the configuration and then selects the first page; SelectPage points stickerPage and
 * cfgs at that page and hands over to RefreshContent, which redraws everything that depends on
 * them. Both claim handlers change the garden data, grant the reward, update the red dot, save and
 * redraw. RegisterTemplate must have run before the screen is shown, because the sticker cells and
 * selector rows are instantiated from the templates it registers.
 */
#include "game/garden/ui/garden_sticker_ui.h"

#include <algorithm>

#include "engine/ui/builder.h"
#include "game/configs/config_rows.h"
#include "game/data/player_data.h"
#include "game/events/red_dot_manager.h"
#include "game/garden/garden_manager.h"
#include "game/garden/ui/garden_ui.h"
#include "game/managers/item_manager.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_assets.h"

namespace Tolmek_HotFix {

namespace {

// Switches the component's whole GameObject, not just the component. A null pointer is ignored, so
// callers can pass widgets that were never bound.
void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

// An unowned sticker keeps its name and picture but is tinted with LockColor. Cells are reused
// between pages, so the colour has to be set in both cases, or a tint from the previous page would
// stay.
void GardenStickerItem::SetData(const Configs::CLStickersItem* row, bool isOwned) {
    owned = isOwned;
    if (!row) return;
    if (Txt_Name) Txt_Name->text(Configs::TranslateLanguage(row->name));
    if (Img_Icon) {
        UIAssets::SetAtlasSprite(Loader(), Img_Icon.get(), row->atlas, row->icon);
        Img_Icon->color = owned ? engine::Color::white() : LockColor;
    }
}

void GardenStickerUI::AddListners() {
    UIBase::AddListners();
    OnClicks<GardenStickerUI>(this, {{Btn_PageReward.get(), &GardenStickerUI::ButtonPageRewardClicked},
                                     {Btn_StageReward.get(), &GardenStickerUI::ButtonStageRewardClicked},
                                     {Btn_SelectExpand.get(), &GardenStickerUI::ButtonSelectExpandClicked},
                                     {Btn_Close.get(), &GardenStickerUI::Close}});
}

// The data pointer is fetched before any page is selected, since SelectPage dereferences it
// unchecked. Each opening starts on the first page with the selector list closed.
void GardenStickerUI::Show() {
    UIBase::Show();
    data = &GardenManager::gardenData();
    SwitchSelectContent(false);
    pageNames.clear();
    // A page takes its name from its first sticker row, so a type without rows is skipped; front()
    // on an empty list would be undefined.
    for (const auto& [type, rows] : GardenManager::stickerCfgs)
        if (!rows.empty()) pageNames.push_back({type, rows.front()->pageName});
    // This reward is counted per sticker, not per page: RefreshContent and ButtonPageRewardClicked
    // multiply it by the number of stickers configured for the page.
    if (const Configs::GlobalItem* g = Configs::Get_Global("G062")) pageReward = ItemManager::instance()->GetGameItemByString(g->const2);
    RenderBase();
    if (!pageNames.empty()) SelectPage(pageNames.front().first);
}

void GardenStickerUI::RenderBase() {
    engine::RectTransform* content = Trans_SelectContent.get();
    if (!content) return;
    // Starts at the rows that already exist, so opening the screen again adds none and attaches no
    // second click listener. Existing rows keep the page and name they were created with, which
    // relies on the page list staying in the same order.
    for (size_t i = selectList.size(); i < pageNames.size(); ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(kSelectTemplate, content->transform());
        if (!go) break;
        go->SetActive(true);
        SelectItem item;
        item.page = pageNames[i].first;
        item.go = go;
        // The children are looked up by name, so these strings must match the ones in the selector
        // template below.
        if (engine::Transform* t = go->transform()->Find("Txt_Name")) item.Txt_Name = t->gameObject()->GetComponent<TextExt>();
        if (engine::Transform* t = go->transform()->Find("Img_Select")) item.Img_Select = t->gameObject();
        if (engine::Transform* t = go->transform()->Find("Img_RedDot")) item.Img_RedDot = t->gameObject();
        item.button = go->GetComponent<ButtonExt>();
        engine::Ref<GardenStickerUI> self(this);
        // The page is copied into the listener because item is a local that is gone once the loop
        // step ends.
        const int32_t type = item.page;
        if (item.button) item.button->AddClickListner([self, type] {
                if (auto* s = self.get()) s->SelectPage(type);
            });
        if (item.Txt_Name) item.Txt_Name->text(Configs::TranslateLanguage(pageNames[i].second));
        selectList.push_back(item);
    }
    if (pageReward && pageReward->cfg && Img_PageReward)
        UIAssets::SetAtlasSprite(Loader(), Img_PageReward.get(), pageReward->cfg->atlas, pageReward->cfg->iconSmall);
}

// Expects Show to have set data. The chosen name goes both to the title and to the selector
// button, and the list closes after every choice.
void GardenStickerUI::SelectPage(int32_t type) {
    page = type;
    // Indexing creates a record if this page has none yet, so stickerPage is set even for a page
    // without progress.
    stickerPage = &data->stickerPages[type];
    cfgs = GardenManager::StickersOf(type);
    std::string name;
    for (const auto& [t, key] : pageNames)
        if (t == type) name = Configs::TranslateLanguage(key);
    if (Txt_Title) Txt_Title->text(name);
    if (Txt_SelectName) Txt_SelectName->text(name);
    SwitchSelectContent(false);
    RefreshContent();
}

// Redraws the page from the current data and changes no progress itself, so it can be called again
// after every selection or claim.
void GardenStickerUI::RefreshContent() {
    if (!data || !stickerPage) return;
    const size_t n = cfgs ? cfgs->size() : 0;
    engine::RectTransform* box = Trans_Stickers.get();
    // Cells are only ever added, up to the largest page seen so far. After a page of 6, a page of
    // 4 reuses the first four cells and the loop below hides the other two.
    for (size_t i = itemList.size(); i < n && box; ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(kStickerTemplate, box->transform());
        if (!go) break;
        go->SetActive(true);
        itemList.emplace_back(go->GetComponent<GardenStickerItem>());
    }
    for (size_t i = 0; i < itemList.size(); ++i) {
        GardenStickerItem* item = itemList[i].get();
        if (!item) continue;
        item->gameObject()->SetActive(i < n);
        if (i < n) item->SetData((*cfgs)[i], data->HasSticker((*cfgs)[i]->id));
    }
    // True when a page is full and its reward is still unclaimed. The maxCount test keeps out a
    // page with 0 of 0, which would otherwise pass as complete.
    auto complete = [&](int32_t type) {
        auto at = data->stickerPages.find(type);
        return at != data->stickerPages.end() && at->second.maxCount > 0 && at->second.count >= at->second.maxCount &&
               !at->second.isReceive;
    };
    // The dot on the selector button speaks only for pages other than the open one, so it tells
    // the player that a reward waits elsewhere in the list.
    bool otherRed = false;
    for (SelectItem& s : selectList) {
        SetShown(s.Img_Select, s.page == page);
        const bool red = complete(s.page);
        SetShown(s.Img_RedDot, red);
        otherRed = otherRed || (red && s.page != page);
    }
    SetShown(Img_SelectRedDot, otherRed);
    const int64_t perSticker = pageReward ? pageReward->count.Get() : 0;
    // With 5 per sticker and 6 stickers on the page this shows x30, the same product the claim
    // pays out. Change both together.
    if (Txt_PageRewardCount) Txt_PageRewardCount->text("x" + std::to_string(perSticker * static_cast<int64_t>(n)));
    if (Txt_PageProgress)
        Txt_PageProgress->text("<color=#E2B253>" + std::to_string(stickerPage->count) + "</color><color=#895036>/" +
                               std::to_string(stickerPage->maxCount) + "</color>");
    // The button stays visible on an incomplete page, where a click only shows a message; it
    // disappears once the reward is claimed.
    SetShown(Btn_PageReward.get(), !stickerPage->isReceive);
    GardenManager::StageReward stage = GardenManager::GetStageReward();
    const size_t owned = data->stickers.size();
    SetShown(Txt_StageRewardCount.get(), stage.reward.has_value());
    SetShown(Img_StageReward.get(), stage.reward.has_value());
    SetShown(Obj_AllDone, !stage.reward.has_value());
    // Without a further stage there is no threshold to compare with, so the other branch shows the
    // bare count and a full bar.
    if (stage.reward) {
        if (Txt_StageProgress)
            Txt_StageProgress->text("<color=#D8E05D>" + std::to_string(owned) + "</color><color=#E2B253>/" +
                                    std::to_string(stage.threshold) + "</color>");
        // The fill is owned over threshold, capped at full: 15 of 20 gives 0.75 and 25 of 20 gives
        // 1. A threshold of 0 also counts as full, which avoids the division.
        if (Slider_Stage) Slider_Stage->SetValueWithoutNotify(stage.threshold > 0 ? std::min(1.0f, static_cast<float>(owned) / stage.threshold) : 1);
        // The first part is the item id used for the icon and the second the amount; without a
        // second part the amount stays blank.
        std::vector<std::string> parts = SplitGardenText(*stage.reward);
        if (Txt_StageRewardCount) Txt_StageRewardCount->text(parts.size() > 1 ? "x" + parts[1] : "");
        if (const Configs::GameItemItem* row = Configs::Get_GameItem(parts.front()))
            UIAssets::SetAtlasSprite(Loader(), Img_StageReward.get(), row->atlas, row->iconSmall);
    } else {
        if (Txt_StageProgress) Txt_StageProgress->text("<color=#D8E05D>" + std::to_string(owned) + "</color>");
        if (Slider_Stage) Slider_Stage->SetValueWithoutNotify(1);
    }
}

void GardenStickerUI::ButtonPageRewardClicked() {
    if (!stickerPage || stickerPage->isReceive) return;
    if (stickerPage->count < stickerPage->maxCount) return UIManager::ShowMessage(kNotComplete);
    // Marked before the reward is granted, so a repeated click stops at the check above. The red
    // dot, the save and the redraw follow because they must see the new state.
    stickerPage->isReceive = true;
    if (pageReward) {
        const int64_t n = pageReward->count.Get() * static_cast<int64_t>(cfgs ? cfgs->size() : 0);
        ItemManager::instance()->GetRewards(eOtherSource::CLGarden, pageReward->id, n);
    }
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::GardenSticker);
    PlayerData::data().Save();  // at once: a claim must not wait for the delayed save
    RefreshContent();
}

void GardenStickerUI::ButtonStageRewardClicked() {
    GardenManager::StageReward stage = GardenManager::GetStageReward();
    if (!stage.reward) return;
    if (static_cast<int32_t>(data->stickers.size()) < stage.threshold) return UIManager::ShowMessage(kNotComplete);
    // Records the stage just claimed. The local stage keeps its own copy of the reward text, so
    // the grant below still pays this stage, while RefreshContent asks GetStageReward afresh.
    data->recordStickerReward = stage.threshold;
    ItemManager::instance()->GetRewards(eOtherSource::CLGarden, std::vector<std::string>{*stage.reward});
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::GardenSticker);
    PlayerData::data().Save();  // at once: a claim must not wait for the delayed save
    RefreshContent();
}

// Toggles by the list's actual state, so no separate flag can drift from what is on screen.
void GardenStickerUI::ButtonSelectExpandClicked() { SwitchSelectContent(!(Obj_SelectList && Obj_SelectList->activeSelf())); }

void GardenStickerUI::SwitchSelectContent(bool show) {
    SetShown(Obj_SelectList, show);
}

namespace {
namespace ui = engine::ui;
using engine::Color;
const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kInk = Color::FromBytes(94, 58, 40);
}  // namespace

void GardenStickerUI::RegisterTemplate() {
    engine::Templates::Register(kStickerTemplate, [](engine::Transform* parent) {
        return BuildInactive(kStickerTemplate, parent, [](ui::W& tpl) {
            tpl.Panel("Bg", Color::FromBytes(240, 225, 195)).Stretch();
            // Matches the grid cell size used for Trans_Stickers below; change the two together.
            tpl.Size(180, 220);
            auto* item = tpl.Add<GardenStickerItem>();
            item->Img_Icon = tpl.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -15).Size(140, 140).Get<engine::Image>();
            item->Txt_Name = InkText(tpl, "Txt_Name", "", 28, kInk).Anchor(ui::Bottom).Pos(0, 15).Size(170, 40).Get<TextExt>();
        });
    });
    engine::Templates::Register(kSelectTemplate, [](engine::Transform* parent) {
        return BuildInactive(kSelectTemplate, parent, [](ui::W& sel) {
            sel.Size(200, 64).LayoutSize(200, 64);
            ui::W bg = sel.Panel("Bg", Color::FromBytes(240, 225, 195)).Stretch();
            sel.Panel("Img_Select", Color::FromBytes(240, 190, 90)).Stretch();
            InkText(sel, "Txt_Name", "", 28, kInk).Stretch();
            sel.Panel("Img_RedDot", Color::FromBytes(230, 40, 40)).Anchor(ui::TopRight).Size(18, 18);
            sel.Add<ButtonExt>()->targetGraphic = bg.Get<engine::Image>();
        });
    });
    RegisterScreen<GardenStickerUI>("GardenStickerUI", [](ui::W& screen, GardenStickerUI& s) {
        ui::W root = GardenFrame(screen);
        ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(680, 1100);
        s.Txt_Title = TopText(panel, "Txt_Title", "", 44, kInk, 0, -30, 400, 60).Get<TextExt>();
        s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 250, -30, 130, 70).Get<ButtonExt>();
        // Built without a caption: its inner text becomes Txt_SelectName, which SelectPage fills
        // with the name of the open page.
        ui::W expand = TopButton(panel, "Btn_SelectExpand", "", -220, -30, 200, 70, 28);
        s.Btn_SelectExpand = expand.Get<ButtonExt>();
        s.Txt_SelectName = expand.Find("Txt").Get<TextExt>();
        s.Img_SelectRedDot = expand.Panel("Img_SelectRedDot", Color::FromBytes(230, 40, 40)).Anchor(ui::TopRight).Size(20, 20).go();
        // The stickers of the page.
        ui::W grid = panel.Grid("Trans_Stickers", {180, 220}, {20, 20}, 3).Anchor(ui::Top).Pos(0, -130).Size(600, 480);
        s.Trans_Stickers = grid.rect();
        // The page reward.
        ui::W pageBox = panel.Panel("Trans_PageReward", Color::FromBytes(245, 230, 200)).Anchor(ui::Top).Pos(0, -650).Size(620, 140);
        TopText(pageBox, "Txt_PageTitle", "集齐本页奖励", 28, kInk, -180, -15, 240, 40);
        s.Txt_PageProgress = TopText(pageBox, "Txt_PageProgress", "", 30, kInk, -180, -75, 200, 50).Get<TextExt>();
        s.Img_PageReward = pageBox.Image("Img_PageReward", "").Anchor(ui::Center).Pos(20, 0).Size(80, 80).Get<engine::Image>();
        s.Txt_PageRewardCount = TopText(pageBox, "Txt_PageRewardCount", "", 26, kInk, 20, -100, 120, 36).Get<TextExt>();
        s.Btn_PageReward = TopButton(pageBox, "Btn_PageReward", "领取", 210, -35, 160, 76).Get<ButtonExt>();
        // The stage reward.
        ui::W stageBox = panel.Panel("Trans_StageReward", Color::FromBytes(245, 230, 200)).Anchor(ui::Top).Pos(0, -820).Size(620, 160);
        TopText(stageBox, "Txt_StageTitle", "贴纸收集进度", 28, kInk, -180, -15, 240, 40);
        s.Txt_StageProgress = TopText(stageBox, "Txt_StageProgress", "", 30, kInk, -180, -70, 200, 50).Get<TextExt>();
        s.Slider_Stage = stageBox.Slider("Slider_Stage", 0).Anchor(ui::Top).Pos(-130, -125).Size(320, 24).Get<engine::Slider>();
        // The bar only displays progress, so the player must not be able to drag it.
        s.Slider_Stage->SetInteractable(false);
        s.Img_StageReward = stageBox.Image("Img_StageReward", "").Anchor(ui::Center).Pos(80, 10).Size(80, 80).Get<engine::Image>();
        s.Txt_StageRewardCount = TopText(stageBox, "Txt_StageRewardCount", "", 26, kInk, 80, -115, 120, 36).Get<TextExt>();
        // Shares the place of the stage reward's icon and amount; RefreshContent shows either
        // those or this text, never both.
        s.Obj_AllDone = TopText(stageBox, "Obj_AllDone", "已全部领取", 28, kInk, 80, -60, 200, 40).go();
        s.Btn_StageReward = TopButton(stageBox, "Btn_StageReward", "领取", 230, -40, 140, 76).Get<ButtonExt>();
        // The page selector list.
        ui::W list = panel.Panel("Obj_SelectList", Color::FromBytes(255, 250, 235)).Anchor(ui::Top).Pos(-220, -75).Size(220, 300);
        s.Obj_SelectList = list.go();
        ui::W column = list.Column("Trans_SelectContent", 6).Anchor(ui::Top).Pivot(0.5f, 1).Size(210, 290);
        s.Trans_SelectContent = column.rect();
    }, ScreenLook{true, true});
}

}  // namespace Tolmek_HotFix
