/*
 * Draws the stone basket, pays out its contents and keeps the main screen's basket button up to
 * date. Both views read the stones from Floor2Data and the capacity from BasketManager on each
 * refresh; the screen's only copy is a tally per stone id that Render rebuilds. A static
 * initializer at the end registers the screen and installs two button functions as Floor2Data
 * hooks, so the data side can update the button without knowing its class. Attach has to run
 * first: without an instance both hooks do nothing.
 */
#include "game/floor2/ui/elf_luokuang_ui.h"

#include <algorithm>

#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/floor2/basket_manager.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/floor2_scene.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

// Rounds down to whole hours, then splits them: 100,000,000 ms is 27 whole hours and reads as 1
// day and 3 hours. A time already past, or less than an hour away, reads as 0 days and 0 hours.
std::string ElfLuoKuangUI::RemainText(int64_t msLeft) {
    if (msLeft < 0) msLeft = 0;
    const int64_t hours = msLeft / 3'600'000;
    return std::to_string(hours / 24) + "天" + std::to_string(hours % 24) + "时";
}

void ElfLuoKuangUI::Show() {
    UIBase::Show();
    Render();
}

// Can run repeatedly on the same screen, so it sets each widget both ways instead of relying on
// its earlier state. It leaves early when there is no capacity and again when the basket is empty.
void ElfLuoKuangUI::Render() {
    const auto& stones = Floor2Data::Current().stonesInBasket;
    BasketManager* basket = BasketManager::instance();
    const bool empty = stones.empty();
    // The two buttons lie on the same spot, so exactly one of them may be visible.
    if (ButtonFetch) ButtonFetch->gameObject()->SetActive(!empty);
    if (ButtonCantFetch) ButtonCantFetch->gameObject()->SetActive(empty);
    if (Txt_NotYet) Txt_NotYet->SetActive(empty);
    const bool premium = BasketManager::premiumBought();
    // A premium basket shows a fixed "permanent" text; the end time is only read for the normal
    // one.
    if (TextExt* t = Txt_Time.get())
        t->SetText(premium ? std::string("永久")
                           : RemainText(BasketManager::normalBasketEnd() - SimulationTimer::RealTimeStamp()));
    const int32_t capacity = basket->GetMaxCapcity();
    // Leaving here also keeps the progress division further down from having a zero divisor.
    if (capacity <= 0) {
        UIManager::ShowMessage(kNoBasket);
        return;
    }
    if (Image_normal) Image_normal->SetActive(!premium);
    if (Image_premium) Image_premium->SetActive(premium);
    // Without this, a second Render would add its stones to the previous tally.
    counts.clear();
    // Counts down, so the remaining indexes stay right whether a destroyed child leaves the list
    // at once or later.
    if (engine::RectTransform* c = content.get())
        for (int i = c->transform()->childCount() - 1; i >= 0; --i) engine::Object::Destroy(c->transform()->GetChild(i)->gameObject());
    if (empty) {
        if (TextExt* t = Txt_Progress.get()) t->SetText("0/" + std::to_string(capacity));
        if (engine::Slider* p = Progress.get()) p->SetValueWithoutNotify(0);
        if (scrollRect) scrollRect->SetActive(false);
        return;
    }
    if (scrollRect) scrollRect->SetActive(true);
    if (TextExt* t = Txt_Progress.get()) t->SetText(std::to_string(stones.size()) + "/" + std::to_string(capacity));
    if (engine::Slider* p = Progress.get())
        p->SetValueWithoutNotify(static_cast<float>(stones.size()) / static_cast<float>(capacity));
    // The linear search keeps ids in the order of their first appearance, which a map would lose.
    // Stones a, b, a become (a, 2) and (b, 1), and so two cells.
    for (const std::string& id : stones) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
    if (engine::RectTransform* c = content.get()) {
        ui::W list(c->gameObject());
        for (const auto& [id, n] : counts) {
            // A stone without a config row still gets its cell, with the raw id as its name.
            const Configs::GameItemItem* row = Configs::instance().GameItem().Find(id);
            std::string name = row ? Configs::TranslateLanguage(row->name) : id;
            ui::W cell = list.Panel("Stone_" + id, Color::FromBytes(230, 245, 235)).Size(560, 70);
            ui::W t = AddText(cell, "Txt", name + " x" + std::to_string(n), 30);
            t.Stretch();
        }
    }
}

// Loops over what BasketManager hands back and not over the tally, which is only as fresh as the
// last Render.
void ElfLuoKuangUI::Fetch() {
    for (const auto& [id, n] : BasketManager::instance()->Fetch()) ItemManager::instance()->GetRewards(eOtherSource::None, id, n);
    Close();
}

// ---- the main screen's basket button ----

ButtonBasketAdapter* ButtonBasketAdapter::Attach(ButtonExt* button) {
    if (!button) return nullptr;
    // Attaching twice to one button returns the adapter already there, so the red dot and the
    // click listener aren't added again.
    if (auto* a = button->gameObject()->GetComponent<ButtonBasketAdapter>()) return a;
    auto* a = button->gameObject()->AddComponent<ButtonBasketAdapter>();
    a->ButtonSelf = button;
    a->root = button->gameObject();
    // A button without a Txt child leaves BasketCount empty, and refreshes then skip the label.
    if (engine::Transform* t = button->transform()->Find("Txt")) a->BasketCount = t->gameObject()->GetComponent<TextExt>();
    ui::W w(button->gameObject());
    a->redDot = w.Panel("redDot", Color::FromBytes(230, 50, 50)).Anchor(ui::TopRight).Size(24, 24).go();
    // The listener goes through a Ref and tests it on each tap, because the button can outlive the
    // adapter.
    engine::Ref<ButtonBasketAdapter> self(a);
    button->AddClickListner([self] {
        if (ButtonBasketAdapter* b = self.get()) b->OnClicked();
    }, 0.2f);
    // The latest adapter becomes the one that the static hooks reach.
    instance_ = a;
    a->RefreshBasketCount();
    return a;
}

void ButtonBasketAdapter::ShowButton() {
    // The shop's opening conditions of the normal basket join with the shop; until then it shows.
    if (ButtonBasketAdapter* b = instance(); b && b->root) b->root->SetActive(true);
}

void ButtonBasketAdapter::Refresh() {
    if (ButtonBasketAdapter* b = instance()) b->RefreshBasketCount();
}

// With auto-collect on, the label reads like "3/20", and the dot lights from 20 of 20 upwards.
// With it off, the label becomes a prompt, the button turns grey and the dot stays dark whatever
// the basket holds.
void ButtonBasketAdapter::RefreshBasketCount() {
    BasketManager* basket = BasketManager::instance();
    const bool active = BasketManager::CanAutoCollect();
    const size_t stones = Floor2Data::Current().stonesInBasket.size();
    const int32_t capacity = basket->GetMaxCapcity();
    if (TextExt* t = BasketCount.get())
        t->SetText(active ? std::to_string(stones) + "/" + std::to_string(capacity) : std::string(kAutoCollect));
    if (ButtonExt* b = ButtonSelf.get()) ui::W(b->gameObject()).Grey(!active);
    if (redDot) redDot->SetActive(active && static_cast<int64_t>(stones) >= capacity);
}

void ButtonBasketAdapter::OnClicked() {
    if (BasketManager::CanAutoCollect()) {
        UIManager::Show(eUIType::ElfLuoKuangUI);
        return;
    }
    // Without auto-collect the tap leads to the shop, and the hook for its diamond section runs
    // once the shop has been opened.
    UIManager::ShowMessage(kBuyTip);
    UIManager::Show(eUIType::ShopUI, [](UIBase* shop) {
        if (shop) ApproachHooks::shopWealthDiamond(shop);
    });
}

void ButtonBasketAdapter::OnDestroy() {
    // An older adapter destroyed after a newer one took over must not clear the newer one's
    // registration.
    if (instance_.get() == this) instance_ = nullptr;
}

namespace {

void RegisterBasketScreen() {
    RegisterScreen<ElfLuoKuangUI>(
        eUIType::ElfLuoKuangUI,
        [](ui::W& root, ElfLuoKuangUI& s) {
            ui::W panel = root.Panel("Panel", Color::FromBytes(250, 246, 236)).Anchor(ui::Center).Size(640, 860);
            s.Image_normal = panel.Panel("Image_normal", Color::FromBytes(190, 150, 100)).Anchor(ui::Top).Pos(0, -90).Size(160, 120).go();
            s.Image_premium = panel.Panel("Image_premium", Color::FromBytes(230, 190, 70)).Anchor(ui::Top).Pos(0, -90).Size(180, 130).go();
            TopText(panel, "Title", "灵石箩筐", 40, Color::FromBytes(80, 60, 40), 0, -20, 400, 60);
            s.Txt_Time = TopText(panel, "Txt_Time", "", 28, Color::FromBytes(120, 90, 60), 0, -220, 400, 44).Get<TextExt>();
            s.Progress = panel.Slider("Progress", 0).Anchor(ui::Top).Pos(-50, -290).Size(420, 30).Get<engine::Slider>();
            // The bar only displays the fill level, so the player must not be able to drag it.
            if (s.Progress) s.Progress->SetInteractable(false);
            s.Txt_Progress = TopText(panel, "Txt_Progress", "0/0", 28, Color::FromBytes(80, 60, 40), 220, -275, 140, 44).Get<TextExt>();
            ui::W sv = panel.ScrollView("scrollRect", true).Anchor(ui::Top).Pos(0, -340).Size(580, 330);
            s.scrollRect = sv.go();
            ui::W col = sv.Content().Column("content", 8).Anchor(ui::Top).Pivot(0.5f, 1).Size(580, 330);
            col.FitContent(false, true).ChildAlign(engine::TextAnchor::UpperCenter);
            s.content = col.rect();
            s.Txt_NotYet = TopText(panel, "Txt_NotYet", "箩筐里还没有灵石", 30, Color::FromBytes(150, 130, 110), 0, -470, 500, 60).go();
            s.ButtonFetch = TopButton(panel, "ButtonFetch", "全部领取", 0, -720, 300, 90).Get<ButtonExt>();
            s.ButtonCantFetch = TopButton(panel, "ButtonCantFetch", "全部领取", 0, -720, 300, 90).Grey(true).Get<ButtonExt>();
            s.ButtonBack = TopButton(panel, "ButtonBack", "返回", 250, -20, 110, 60, 28).Get<ButtonExt>();
            // These listeners hold the screen by reference, which works as long as the buttons
            // live no longer than the screen they belong to.
            s.ButtonFetch->AddClickListner([&s] { s.Fetch(); }, 0.3f);
            s.ButtonBack->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
}

// Runs during static initialisation. The comma expression performs the registration and both hook
// installs, then yields the value of a constant that nobody has to read.
[[maybe_unused]] const bool kInstalled =
    (RegisterBasketScreen(), Floor2Data::showBasketButton.Install(&ButtonBasketAdapter::ShowButton),
     Floor2Data::refreshBasketButton.Install(&ButtonBasketAdapter::Refresh), true);

}  // namespace

}  // namespace Tolmek_HotFix
