/*
 * Runs the garden board: a looped track of coloured cells where the player picks a colour, rolls a
 * die and is paid for the landing cell. RenderContent reads the saved map and shows either the
 * colour panel or the dice bar. A dice button goes through StartRoll into the RollDice coroutine,
 * which walks with Move, uses up events with MoveEnd, pays in Settle and starts a new map with
 * EndRound. These steps share roll_, so FinishRollNow can complete a roll without the walk when
 * the board closes. The coin counter, the pop-up that hands out more dice, the widget trees and
 * the tutorial hooks are here too.
 */
#include "game/garden/ui/garden_ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "game/configs/config_rows.h"
#include "game/data/player_data.h"
#include "game/events/red_dot_manager.h"
#include "game/garden/garden_guide_hooks.h"
#include "game/garden/garden_manager.h"
#include "game/shop/shop_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/fly/fly_anything.h"
#include "game/ui/fly/fly_type.h"
#include "game/ui/message/message_ui.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {


// Indexed by colour number in the same order as GardenColor, so 2 is blue in both. Unlike
// GardenColor it has no default, so a number must be checked before it is used here, as
// SelectColor does.
const char* const kGardenColorNames[4] = {"红色", "黄色", "蓝色", "绿色"};

// Children are laid out in a 720 by 1280 space and the whole frame is scaled by 1.5, which covers
// 1080 by 1920. Positions and sizes in the templates below are in the unscaled units.
engine::ui::W GardenFrame(engine::ui::W& screen) {
    return screen.Node("Frame").Anchor(engine::ui::Center).Size(720, 1280).Scale(1.5f);
}

// Numbers outside 0 to 2, negative ones included, come out green, so callers may pass a colour
// without checking it first.
engine::Color GardenColor(int32_t colour) {
    switch (colour) {
        case 0: return engine::Color::FromBytes(230, 96, 90);
        case 1: return engine::Color::FromBytes(240, 196, 70);
        case 2: return engine::Color::FromBytes(88, 150, 230);
        default: return engine::Color::FromBytes(110, 190, 100);
    }
}

namespace {

// Switches the whole game object, not just the component. Both overloads accept an empty
// reference, so a widget that a template leaves out needs no check at the call.
void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void SetShown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// An item the player has no record of counts as 0.
int64_t Owned(const std::string& id) {
    GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
    return item ? item->count.Get() : 0;
}

// Falls back to the raw id when the table has no row, so a message built from it still names
// something.
std::string ItemName(const std::string& id) {
    const Configs::GameItemItem* row = Configs::Get_GameItem(id);
    return row ? Configs::TranslateLanguage(row->name) : id;
}

// Reads the last piece of the row's const2 as a number. A missing row or a piece that is no number
// gives the fallback; back() relies on SplitGardenText returning at least one piece.
int32_t LastPart(const char* globalId, int32_t fallback) {
    const Configs::GlobalItem* g = Configs::Get_Global(globalId);
    if (!g) return fallback;
    std::vector<std::string> parts = SplitGardenText(g->const2);
    try {
        return static_cast<int32_t>(std::stol(parts.back()));
    } catch (...) {
        return fallback;
    }
}

// Takes the leading whole number and ignores what follows, so "12abc" gives 12. Empty, non-numeric
// or out-of-range text gives 0, which the event code then treats as no steps or no coins.
int32_t ToInt(const std::string& s) {
    try {
        return static_cast<int32_t>(std::stol(s));
    } catch (...) {
        return 0;
    }
}

engine::Vector3 WorldOf(engine::Component* c) { return c ? c->transform()->position() : engine::Vector3{}; }

}  // namespace

// ---- the coin counter ----

int64_t GardenItem::Owned() { return Tolmek_HotFix::Owned(GardenManager::CoinItemId()); }

void GardenItem::OnCreate() {
    MainMonoBase::OnCreate();
    OnClick(this, Btn_Add.get(), &GardenItem::AddClicked);
    // Both counts start at the present balance, so the first Refresh counts up from what the label
    // already shows instead of from zero.
    preCount = shownCount = Owned();
    if (Txt_Count) Txt_Count->text(Utils::ConvertToThousand(static_cast<float>(preCount), 1, true));
}

void GardenItem::AddListners() { events_.Listen(this, &GardenItem::OnCoin); }

void GardenItem::OnTeardown() {
    events_.Clear();
    MainMonoBase::OnTeardown();
}

// Counts the label from the last known balance to the new one. preCount takes the new balance at
// once, not the number on display: if 150 was the target and 170 arrives halfway, the label goes
// on from 150. A negative preCount means no earlier balance, and the count then starts and ends at
// the present one.
void GardenItem::Refresh() {
    int64_t now = Owned();
    int64_t from = preCount < 0 ? now : preCount;
    preCount = now;
    // Two counts running together would write the label in turn, so the old one stops before the
    // new one starts.
    if (counting_) StopCoroutine(counting_);
    counting_ = StartCoroutine(CountTo(from, now));
}

engine::Routine GardenItem::CountTo(int64_t from, int64_t to) {
    float t = 0;
    while (t < 0.5f) {
        // Linear over half a second and rounded up: from 100 to 150, a quarter of a second in
        // shows 125, and from 100 to 101 the label reaches 101 on the first step past 100.
        shownCount = static_cast<int64_t>(std::ceil(static_cast<double>(from) + (to - from) * (t / 0.5f)));
        if (Txt_Count) Txt_Count->text(Utils::ConvertToThousand(static_cast<float>(shownCount), 1, true));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop leaves once t has passed half a second, without drawing that last point, so the
    // exact balance is written here.
    shownCount = to;
    if (Txt_Count) Txt_Count->text(Utils::ConvertToThousand(static_cast<float>(to), 1, true));
}

void GardenItem::AddClicked() {
    ShopManager::openLimitPack();
}

// ---- the colour choice ----

void GardenSubSelectPanel::Setup(GardenUI* board) {
    // root also marks the panel as set up: GardenUI::Show calls this only while root is empty,
    // which keeps the listeners from being added again each time the board is shown.
    root = board;
    // Records where the panel rests now. The template builds it with pivot y 0, the shown
    // position, so a first SwitchPanel(true) has nothing to slide.
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) pivotTarget_ = rect->pivot().y;
    // A colour already stored in the map is preselected; a negative role means none was chosen and
    // falls back to colour 0.
    selectColor = board && board->data && board->data->map.role >= 0 ? board->data->map.role : 0;
    engine::Ref<GardenSubSelectPanel> self(this);
    for (size_t i = 0; i < Tog_SelectColor.size(); ++i)
        if (ButtonExt* b = Tog_SelectColor[i].get())
            b->AddClickListner([self, i] {
                if (auto* s = self.get()) s->SelectColor(static_cast<int32_t>(i), true);
            });
    OnClick(this, Btn_SelectColorEnter.get(), &GardenSubSelectPanel::ButtonSelectEnterClicked);
    // Paints the marks and preview for the starting colour. Show runs Setup before
    // GardenManager::tryGuide, so a callback installed by a guide started there is not used up by
    // this call.
    SelectColor(selectColor, true);
}

// Changes only the panel's own choice; the map's role is written later, by
// ButtonSelectEnterClicked. A deselection or a number outside 0 to kColors - 1 is ignored, which
// also guards the name lookup below.
void GardenSubSelectPanel::SelectColor(int32_t colour, bool selected) {
    if (!selected || colour < 0 || colour >= GardenData::kColors) return;
    selectColor = colour;
    for (size_t i = 0; i < Img_Selected.size(); ++i) SetShown(Img_Selected[i], static_cast<int32_t>(i) == colour);
    if (previewElf) previewElf->color = GardenColor(colour);
    if (Txt_PreviewName) Txt_PreviewName->text(kGardenColorNames[colour]);
    // The callback fires for one choice only. It is taken out and the member cleared before the
    // call, so the callback may install a follow-up without it being wiped afterwards; the
    // explicit nullptr is needed because a moved-from std::function has an unspecified value.
    if (auto chosen = std::move(colorChosen)) {
        colorChosen = nullptr;
        chosen();
    }
}

// Slides the panel by its pivot: y 0 is in view, y 1 puts its top edge at the bottom of the frame.
// start is the pivot the slide nominally begins from, and FollowPivot measures the backdrop's
// dimming against it.
void GardenSubSelectPanel::SwitchPanel(bool show) {
    shown = show;
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const float start = show ? 1.0f : 0.0f, to = show ? 0.0f : 1.0f;
    // The backdrop stretches over the whole frame, so it takes touches only while the panel is
    // wanted; otherwise it would keep taps from the board even when fully transparent.
    if (backdrop) backdrop->raycastTarget = show;
    // RenderContent calls this on each full render. With the target unchanged no new slide starts,
    // and only the backdrop is brought in line.
    if (!rect || pivotTarget_ == to) return FollowPivot(start);
    pivotTarget_ = to;
    // A slide the other way is taken over from where it stands, so a quick change never leaves the
    // panel half in.
    engine::Tweens::Kill(rect);
    // The time shrinks with the distance left: taken over at pivot 0.4 on the way to 1, the slide
    // lasts 0.6 of kSlideSeconds, so the speed looks the same as for a full slide.
    const float seconds = kSlideSeconds * std::min(1.0f, std::abs(to - rect->pivot().y));
    engine::Ref<GardenSubSelectPanel> self(this);
    engine::Tweens::Property(
        rect, [rect] { return rect->pivot().y; }, [rect](float y) { rect->SetPivot({rect->pivot().x, y}); }, to, seconds)
        .OnUpdate([self, start] {
            if (auto* s = self.get()) s->FollowPivot(start);
        })
        .OnComplete([self, start] {
            if (auto* s = self.get()) s->FollowPivot(start);
        });
    // Applied at once rather than at the first tween update, so the backdrop has the right
    // strength in this very frame.
    FollowPivot(start);
}

// On the way in start is 1, so the dimming grows as the pivot falls: at pivot 0.25 it is three
// quarters of kBackdropAlpha. On the way out start is 0 and the difference never rises above zero,
// so the dimming goes at once while the panel is still sliding.
void GardenSubSelectPanel::FollowPivot(float start) {
    engine::Image* b = backdrop.get();
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!b || !rect) return;
    b->color.a = std::max(0.0f, start - rect->pivot().y) * kBackdropAlpha;
}

// Commits the colour to the map and renders again; RenderContent asks IsPlay afresh and moves the
// panel and dice bar accordingly. Ignored during a roll, because the role decides what the landing
// pays.
void GardenSubSelectPanel::ButtonSelectEnterClicked() {
    GardenUI* board = root.get();
    if (!board || !board->data || board->IsRolling()) return;
    board->data->map.role = selectColor;
    board->RenderContent();
}

namespace {

// A scale punch that starts from rest: a punch still running on the widget is finished first, so
// back-to-back punches never leave the widget grown.
void Punch(engine::Transform* t, float amount, float seconds) {
    if (!t) return;
    engine::Tweens::Kill(t, true);
    engine::Tweens::PunchScale(t, {amount, amount, amount}, seconds, 3, 1);
}

// Spherical interpolation of two board positions about the map's origin: angle and length move
// evenly, so the entering figure swings in on an arc.
engine::Vector2 Slerp(engine::Vector2 a, engine::Vector2 b, float t) {
    const float la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
    // A point at the origin has no direction, so the path falls back to a straight line when
    // either end lies there.
    if (la < 1e-4f || lb < 1e-4f) return a + (b - a) * t;
    float from = std::atan2(a.y, a.x), to = std::atan2(b.y, b.x);
    float turn = to - from;
    // Takes the shorter way round. From 170 to -170 degrees the raw difference is -340, which
    // becomes +20. One correction is enough, since two atan2 results differ by at most a full
    // turn.
    if (turn > std::numbers::pi_v<float>) turn -= 2 * std::numbers::pi_v<float>;
    if (turn < -std::numbers::pi_v<float>) turn += 2 * std::numbers::pi_v<float>;
    const float angle = from + turn * t, length = la + (lb - la) * t;
    return {std::cos(angle) * length, std::sin(angle) * length};
}

}  // namespace

// ---- the board ----

void GardenUI::AddListners() {
    UIBase::AddListners();
    events_.Listen(this, &GardenUI::OnDice);
    events_.Listen(this, &GardenUI::OnShopGift);
    engine::Ref<GardenUI> self(this);
    // Bound through a lambda because the handler takes the die type, which the button fixes to
    // kRandomType; the tutorial's rollDice hook calls the same handler with a type of its own.
    if (ButtonExt* b = Btn_RandomDice.get())
        b->AddClickListner([self] {
            if (auto* s = self.get()) s->ButtonRandomDiceClicked(kRandomType);
        });
    OnClicks<GardenUI>(this, {{Btn_SelectDice.get(), &GardenUI::ButtonSelectDiceClicked},
                              {Btn_Close.get(), &GardenUI::ButtonCloseClicked},
                              {Btn_Sticker.get(), &GardenUI::ButtonStickerClicked},
                              {Btn_Task.get(), &GardenUI::ButtonTaskClicked},
                              {Btn_Shop.get(), &GardenUI::ButtonShopClicked}});
    // The button at position i stands for i + 1 steps, so the order in which the template fills
    // Btn_Steps matters.
    for (size_t i = 0; i < Btn_Steps.size(); ++i)
        if (ButtonExt* b = Btn_Steps[i].get())
            b->AddClickListner([self, i] {
                if (auto* s = self.get()) s->ButtonSelectDiceIndexClicked(static_cast<int32_t>(i) + 1);
            });
}

// Prepares the board each time it is opened. data must be set first: the colour panel's Setup
// reads the map's role through it, and RenderContent does nothing without it.
void GardenUI::Show() {
    UIBase::Show();
    data = &GardenManager::gardenData();
    if (Trans_CellTemplate) Trans_CellTemplate->gameObject()->SetActive(false);
    SetShown(Obj_SelectDicePanel, false);
    SetShown(Obj_Dice, false);
    SetShown(Mask_Guide, false);
    if (GardenSubSelectPanel* p = selectPanel.get(); p && !p->root) p->Setup(this);
    // Takes the bar's present pivot as its target before RenderContent runs, so that SwitchBottom
    // can tell whether a slide is needed.
    if (Trans_Bottom) barTarget_ = Trans_Bottom->pivot().y;
    RenderContent();
    activityEnd.reset();
    if (const Configs::ActivityItem* act = GardenManager::CurrentActivity()) activityEnd = Utils::ConvertExcelTime(act->endTime);
    SetShown(Txt_Time.get(), activityEnd.has_value());
    // Filled once by hand so that the label is not blank until the first tick.
    if (activityEnd) {
        DoSecondUpdate();
        StartSecUpdate();
    }
    // Settle pays with these three values. They are read before tryGuide, so a roll started by the
    // tutorial already finds them set. A missing colour reward row counts as 0 coins.
    coinItemId = GardenManager::CoinItemId();
    colorRewardYes = LastPart("G061", 0);
    colorRewardNo = LastPart("G063", 0);
    GardenManager::tryGuide(nullptr);
}

void GardenUI::DoSecondUpdate() {
    if (!activityEnd || !Txt_Time) return;
    engine::TimeSpan left = *activityEnd - SimulationTimer::RealNow();
    // Once the end has passed the label stays at zero instead of going negative. Seconds are
    // dropped: 93784 seconds left shows 1 day, 2 hours and 3 minutes.
    int64_t s = std::max<int64_t>(0, static_cast<int64_t>(left.TotalSeconds()));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld天%02lld时%02lld分", static_cast<long long>(s / 86400),
                  static_cast<long long>(s / 3600 % 24), static_cast<long long>(s / 60 % 60));
    Txt_Time->text(buf);
}

// Table rows count Y downwards while the screen's y grows upwards, hence the minus sign. The index
// wraps round the layout, so in a layout of 20 rows index 20 gives the start cell again. It must
// not be negative; Move brings its indices into range before calling.
engine::Vector2 GardenUI::CellPosition(int32_t index) const {
    const auto* layout = data ? Configs::Get_CLMap(data->map.type) : nullptr;
    if (!layout || layout->empty()) return {};
    const auto& row = (*layout)[static_cast<size_t>(index) % layout->size()];
    return {static_cast<float>(row.X) * spacing, -static_cast<float>(row.Y) * spacing};
}

// Redraws the whole board from the saved map and can be called again for a new one. Cells and
// connectors are kept and reused: they are created only when the layout outgrows them and hidden
// when it shrinks, so nodes[i] is always cell i.
void GardenUI::RenderContent() {
    if (!data) return;
    const bool playing = data->IsPlay();
    if (GardenSubSelectPanel* p = selectPanel.get()) p->SwitchPanel(!playing);
    SwitchBottom(playing);
    if (Trans_Top) Trans_Top->transform()->SetSiblingIndex(playing ? 3 : 5);
    const auto* layout = Configs::Get_CLMap(data->map.type);
    engine::RectTransform* map = Trans_Map.get();
    if (!layout || !map) return;
    int minX = 0, maxY = 0;
    for (size_t i = 0; i < layout->size(); ++i) {
        const auto& row = (*layout)[i];
        minX = std::min(minX, row.X);
        maxY = std::max(maxY, row.Y);
        if (nodes.size() <= i) {
            engine::GameObject* go = Trans_CellTemplate ? engine::GameObject::Instantiate(Trans_CellTemplate->gameObject(), map->transform())
                                                        : nullptr;
            if (!go) return;
            go->name = "Cell_" + std::to_string(i);
            MapNode n;
            n.go = go;
            n.Img_Bg = go->GetComponent<engine::Image>();
            // Children are found by name, so these strings must match the names given in
            // RegisterTemplate. A missing child leaves the reference empty, and the uses below
            // allow for that.
            if (engine::Transform* t = go->transform()->Find("Img_EventIcon")) n.Img_EventIcon = t->gameObject()->GetComponent<engine::Image>();
            if (engine::Transform* t = go->transform()->Find("Txt_Tag")) n.Txt_Tag = t->gameObject()->GetComponent<TextExt>();
            nodes.push_back(n);
        }
        MapNode& n = nodes[i];
        // Brings back a cell that an earlier, shorter layout had hidden.
        n.go->SetActive(true);
        // A cell beyond the colour list is drawn as colour 0, whereas Settle never counts such a
        // cell as a colour match.
        const int32_t colour = i < data->map.colors.size() ? data->map.colors[i] : 0;
        if (n.Img_Bg) n.Img_Bg->color = GardenColor(colour);
        if (auto* rt = n.go->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(CellPosition(static_cast<int32_t>(i)));
        auto ev = data->map.events.find(static_cast<int32_t>(i));
        const Configs::CLEventsItem* cfg = nullptr;
        std::vector<std::string> split;
        // The first piece of the event text is the id of its CLEvents row, and the others are
        // arguments. An event whose row is gone is drawn as a plain cell. MoveEnd removes an event
        // when it is used, so a later render no longer shows it.
        if (ev != data->map.events.end()) {
            split = SplitGardenText(ev->second);
            cfg = Configs::Get_CLEvents(split.front());
        }
        SetShown(n.Img_EventIcon.get(), cfg != nullptr);
        SetShown(n.Txt_Tag.get(), cfg != nullptr);
        if (cfg) {
            GardenManager::SetEventImage(split, cfg, n.Img_EventIcon.get(), Loader());
            const std::string a1 = split.size() > 1 ? split[1] : "", a2 = split.size() > 2 ? split[2] : "";
            // Item, sticker and other types without a case keep the bare "+". With the argument 3,
            // a step back reads "-3" and a step forward "+3"; a bonus or malus of 20 reads "20%".
            // A coin event shows its second argument, the same one that MoveEnd adds to the roll.
            std::string tag = "+";
            switch (static_cast<eGardenEvent>(cfg->type)) {
                case eGardenEvent::Back: tag = "-" + a1; break;
                case eGardenEvent::Forward: tag = "+" + a1; break;
                case eGardenEvent::Bonus:
                case eGardenEvent::Malus: tag = a1 + "%"; break;
                case eGardenEvent::Coin: tag = a2; break;
                default: break;
            }
            if (n.Txt_Tag) n.Txt_Tag->text(tag);
        } else if (i == 0 && n.Txt_Tag) {
            n.Txt_Tag->text("起点");  // the start never holds an event
            SetShown(n.Txt_Tag.get(), true);
        }
    }
    // Connectors halfway between neighbours; connector 0 joins the last cell to the first.
    for (size_t i = 0; i < layout->size(); ++i) {
        if (links.size() <= i) {
            engine::GameObject* go = Trans_LinkTemplate ? engine::GameObject::Instantiate(Trans_LinkTemplate->gameObject(), map->transform())
                                                        : nullptr;
            if (!go) break;
            // Placed at the bottom of the drawing order, so that connectors run beneath the cells.
            go->transform()->SetSiblingIndex(0);
            links.emplace_back(go->GetComponent<engine::RectTransform>());
        }
        if (engine::RectTransform* l = links[i].get()) {
            l->gameObject()->SetActive(true);
            const int32_t prev = i == 0 ? static_cast<int32_t>(layout->size()) - 1 : static_cast<int32_t>(i) - 1;
            engine::Vector2 a = CellPosition(prev), b = CellPosition(static_cast<int32_t>(i));
            l->SetAnchoredPosition({(a.x + b.x) / 2, (a.y + b.y) / 2});
        }
    }
    // What is left over from a longer layout is hidden, not destroyed, ready for the next map that
    // needs it.
    for (size_t i = layout->size(); i < nodes.size(); ++i) nodes[i].go->SetActive(false);
    for (size_t i = layout->size(); i < links.size(); ++i) SetShown(links[i].get(), false);
    int maxX = 0;
    for (const auto& r : *layout) maxX = std::max(maxX, r.X);
    (void)minX;
    // The container puts the board's middle on the screen's.
    const float a = static_cast<float>(std::min(1, -maxX)), b = static_cast<float>(std::max(1, maxY));
    // With columns 0 to 6 and rows 0 to 4, the cells span x 0 to 6 and y 0 to -4 in units of
    // spacing, so their middle is at (3, -2) and the container moves by (-3, +2). This holds for
    // layouts whose coordinates start at 0.
    map->SetAnchoredPosition({a * 0.5f * spacing, b * 0.5f * spacing});
    // A full render during a round replays the figure's entry and puts it on the saved cell. For
    // counts and red dots alone RefreshContent is enough and leaves the figure untouched.
    if (playing)
        ShowFigure();
    else if (elf)
        SetShown(elf.get(), false);
    RefreshContent();
}

// Creates the figure on first use, then reuses it. It is put on the saved cell, drawn above the
// cells, and grown from nothing.
void GardenUI::ShowFigure() {
    engine::RectTransform* map = Trans_Map.get();
    if (!map) return;
    if (!elf) {
        // A white token with the colour inside, so that it shows on a cell of its own colour.
        engine::ui::W w = engine::ui::Wrap(map->gameObject()).Panel("Elf", engine::Color::white()).Size(spacing * 0.62f, spacing * 0.62f);
        w.Panel("Img_Body", GardenColor(data->map.role)).Anchor(engine::ui::Center).Size(spacing * 0.46f, spacing * 0.46f);
        elf = w.rect();
    }
    elf->gameObject()->SetActive(true);
    elf->transform()->SetAsLastSibling();
    // The figure is reused from round to round, so its body is repainted in case the role has
    // changed.
    if (engine::Transform* body = elf->transform()->Find("Img_Body"))
        if (auto* img = body->gameObject()->GetComponent<engine::Image>()) img->color = GardenColor(data->map.role);
    // Scale tweens run on the transform and position tweens on the rect, so both targets have to
    // be stopped before the figure is placed anew.
    engine::Tweens::Kill(elf->transform());
    engine::Tweens::Kill(elf.get());
    elfAnim = "idle";
    PlaceFigure(data->map.index);
    // The new figure grows in; on the start cell it also swings in from above left.
    elf->transform()->localScale = {0, 0, 0};
    engine::Tweens::Scale(elf->transform(), 1.0f, kFigureGrowSeconds);
    // True on the start cell, and also for a saved index equal to the track's length, which is the
    // same cell after a full lap.
    if (data->Length() > 0 && data->map.index % data->Length() == 0) {
        const engine::Vector2 cell = CellPosition(0), start = cell + engine::Vector2{-kFigureEntryOffset, kFigureEntryOffset};
        engine::RectTransform* figure = elf.get();
        figure->SetAnchoredPosition(start);
        // The rect is set as the tween's target so that Move and the next ShowFigure can find this
        // entry and end it. The link stops the tween if the figure is destroyed.
        engine::Tweens::Value(0, 1, kFigureEntrySeconds, [figure, start, cell](float t) { figure->SetAnchoredPosition(Slerp(start, cell, t)); })
            .SetEase(engine::Ease::InSine)
            .SetTarget(figure)
            .SetLink(figure)
            .OnComplete([figure] { engine::Tweens::PunchScale(figure->transform(), {0.2f, 0.2f, 0.2f}, 0.1f, 3, 1); });
    }
}

// The index wraps, so a finished lap, where the index equals the length, puts the figure back on
// the start cell.
void GardenUI::PlaceFigure(int32_t index) {
    if (elf && data && data->Length() > 0) elf->SetAnchoredPosition(CellPosition(index % data->Length()));
}

// Free dice count along with owned ones: 2 owned and 1 free show as 3. Settle uses up the free
// ones first.
int64_t GardenUI::RandomDiceShown() const { return Owned(kRandomDie) + (data ? data->FreeCount() : 0); }
int64_t GardenUI::ChosenDiceShown() const { return Owned(kChosenDie); }

void GardenUI::RefreshContent() {
    if (Txt_RandomCount) Txt_RandomCount->text(std::to_string(RandomDiceShown()));
    if (Txt_SelectCount) Txt_SelectCount->text(std::to_string(ChosenDiceShown()));
    SetShown(Img_TaskRed, GardenManager::HasTaskToReceive());
    SetShown(Img_StickerRed, GardenManager::HasStickerReward());
}

void GardenUI::SwitchBottom(bool show) {
    engine::RectTransform* bar = Trans_Bottom.get();
    const float to = show ? kBarShownPivot : kBarHiddenPivot;
    if (!bar || barTarget_ == to) return;
    barTarget_ = to;
    // As the colour panel: a slide the other way is taken over from where it stands.
    engine::Tweens::Kill(bar);
    // Divided by the full travel, so a bar caught halfway takes half of kBarSlideSeconds. The
    // division expects the hidden pivot to be the larger one, since a higher pivot puts the bar
    // lower.
    const float seconds = kBarSlideSeconds * std::min(1.0f, std::abs(to - bar->pivot().y) / (kBarHiddenPivot - kBarShownPivot));
    engine::Tweens::Property(
        bar, [bar] { return bar->pivot().y; }, [bar](float y) { bar->SetPivot({bar->pivot().x, y}); }, to, seconds);
}

void GardenUI::ShortOf(const char* itemId) { UIManager::ShowMessage(ItemName(itemId) + "不足"); }

// Starts a roll with the value already waiting in the map. The type decides which die Settle
// charges; nothing is spent here.
void GardenUI::ButtonRandomDiceClicked(int32_t type) {
    if (!data || IsRolling() || !data->IsPlay()) return;
    // A map already at its end has no cells left to walk, so the press starts the next round and
    // costs no die.
    if (data->AtEnd()) return EndRound();
    if (RandomDiceShown() <= 0) {
        ShortOf(kRandomDie);
        UIManager::Show("GardenDicePopUI");
        return;
    }
    // Settle draws the next value at the end of each roll, so one is normally waiting. This fills
    // it in only when the map holds none.
    if (data->map.next <= 0) data->RefreshNextDice();
    StartRoll(data->map.next, type);
}

void GardenUI::ButtonSelectDiceClicked() {
    if (!data || IsRolling() || !data->IsPlay()) return;
    // A second press closes the panel. The random button is hidden while the panel is open and
    // comes back with it closed, so the two kinds of roll are not offered together.
    if (Obj_SelectDicePanel && Obj_SelectDicePanel->activeSelf()) {
        SetShown(Obj_SelectDicePanel, false);
        SetShown(Btn_RandomDice.get(), true);
        return;
    }
    if (ChosenDiceShown() <= 0) {
        ShortOf(kChosenDie);
        ShowItemPopUp(GameItemBase::CreateNew(kChosenDie, 1));
        return;
    }
    // Offers only steps that stay within the lap: at index 17 of 20 there are 3 left, so buttons
    // 1, 2 and 3 show and the rest are hidden.
    const int32_t left = data->Length() - data->map.index;
    for (size_t i = 0; i < Btn_Steps.size(); ++i) SetShown(Btn_Steps[i].get(), static_cast<int32_t>(i) < left);
    SetShown(Obj_SelectDicePanel, true);
    SetShown(Btn_RandomDice.get(), false);
}

void GardenUI::ButtonSelectDiceIndexClicked(int32_t steps) {
    if (!data || IsRolling() || !data->IsPlay()) return;
    // Checked again because the number of dice may have changed while the panel stood open.
    if (ChosenDiceShown() <= 0) {
        ShortOf(kChosenDie);
        ShowItemPopUp(GameItemBase::CreateNew(kChosenDie, 1));
        return;
    }
    // Keeps the walk within the lap: 5 steps asked for at index 17 of 20 become 3. The inner max
    // keeps the upper bound at 1 or more, as std::clamp needs its bounds in order.
    steps = std::clamp(steps, 1, std::max(1, data->Length() - data->map.index));
    SetShown(Obj_SelectDicePanel, false);
    SetShown(Btn_RandomDice.get(), true);
    StartRoll(steps, kChosenType);
}

void GardenUI::StartRoll(int32_t value, int32_t type) {
    // Starts from a blank Roll, so that coins, rewards and the settled flag of the previous roll
    // cannot carry over.
    roll_ = Roll{};
    roll_.active = true;
    roll_.type = type;
    roll_.from = data->map.index;
    // The target stops at the track's length: a 5 thrown at index 18 of 20 ends at 20, which is
    // the start cell and closes the lap. The surplus steps are lost.
    roll_.to = std::min(data->Length(), data->map.index + value);
    routine_ = StartCoroutine(RollDice(value, type));
}

// The visible course of a roll: spin, show the value, walk, land, repeat for events that move the
// figure, then settle and, after a full lap, begin a new round. Progress is kept in roll_ and not
// only in locals, because FinishRollNow may have to take over at any wait.
engine::Routine GardenUI::RollDice(int32_t value, int32_t type) {
    SetShown(Obj_Dice, true);
    if (Txt_Dice) Txt_Dice->text("?");
    // The die's panel is the parent of its text, so turning it turns the number as well.
    engine::Transform* die = Txt_Dice ? Txt_Dice->transform()->parent() : nullptr;
    if (die) {
        engine::Tweens::Kill(die);
        die->localEulerAngles = {0, 0, 0};
        engine::Tweens::Rotate(die, {0, 0, -360}, kDieTurnSeconds, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    }
    engine::WaitForSeconds spin(kSpinSeconds);
    co_await spin;
    // The spin loops without end, so it has to be stopped here, and the angle is reset so that the
    // value is shown upright.
    if (die) {
        engine::Tweens::Kill(die);
        die->localEulerAngles = {0, 0, 0};
    }
    if (Txt_Dice) Txt_Dice->text(std::to_string(value));
    engine::WaitForSeconds show(kShowValueSeconds);
    co_await show;
    SetShown(Obj_Dice, false);
    engine::Debug::Log("走格子-行动: " + std::to_string(value) + " (" + std::to_string(type) + ")");
    // The steps come from roll_ and not from value, because StartRoll may have shortened the walk
    // at the end of the lap.
    int32_t from = roll_.from;
    int32_t steps = roll_.to - from;
    // Each pass is one leg. From 5 with a 3 the figure reaches 8; a step back of 2 there makes the
    // next leg 8 to 6. A further leg needs another event, and MoveEnd erases each one it uses, so
    // the chain comes to an end.
    while (true) {
        co_await Move(from, steps);
        Landing landing = MoveEnd(roll_.to);
        if (landing.fired) {
            // As long as the event icon's flight, so the icon is gone before the figure moves on
            // or the roll is paid.
            engine::WaitForSeconds beat(kEventSeconds);
            co_await beat;
        }
        if (!landing.chainTo) {
            Settle(from, roll_.to, landing.fired, true);
            break;
        }
        elfAnim = "click";
        from = roll_.to;
        steps = *landing.chainTo - from;
        // The new leg is stored before the next Move, so that closing the board during that walk
        // finishes it at the right cell.
        roll_.from = from;
        roll_.to = *landing.chainTo;
    }
    // A short pause lets the last reward be seen before the board is replaced.
    if (roll_.roundEndPending) {
        engine::WaitForSeconds end(kRoundEndSeconds);
        co_await end;
        EndRound();
    }
    roll_.active = false;
    // Works on a copy, since the callback may replace guideResult while it runs. The member is not
    // cleared, so it is called after later rolls too.
    if (auto cb = guideResult) cb();
    // Saved once at the very end, so the stored state holds the payment, the new position and,
    // after a lap, the new map together.
    PlayerData::Save();
}

// Walks the figure cell by cell and changes no saved data. A negative value walks backwards; 0
// returns at once.
engine::Routine GardenUI::Move(int32_t from, int32_t value) {
    if (!data || !data->IsPlay() || value == 0) co_return;
    elfAnim = "walk";
    const int32_t n = std::abs(value), dir = value > 0 ? 1 : -1, len = std::max(1, data->Length());
    // The whole walk lasts a quarter of a second per cell, but at least 0.5 and at most 1.5
    // seconds. One cell takes 0.5, four take 0.25 each, and twelve take 0.125 each.
    const float stepTime = std::clamp(static_cast<float>(n) * 0.25f, 0.5f, 1.5f) / static_cast<float>(n);
    float elapsed = 0;
    const engine::Vector2 lift{0, 0};
    if (elf) {
        // The walk owns the figure: an entry still under way ends where it was going.
        engine::Tweens::Kill(elf.get(), true);
        engine::Tweens::Kill(elf->transform(), true);
    }
    for (int32_t i = 1; i <= n; ++i) {
        // The double remainder keeps the cell in range for either direction: with 20 cells, 18
        // plus 2 gives 0, and -1 gives 19. A plain % would leave the negative value as it is.
        const int32_t cellFrom = ((from + (i - 1) * dir) % len + len) % len;
        engine::Vector2 a = CellPosition(cellFrom) + lift;
        engine::Vector2 b = CellPosition(((from + i * dir) % len + len) % len) + lift;
        // Bounces the cells passed on the way. The first is left out because the figure was
        // standing on it, and the last one is bounced by MoveEnd.
        if (i > 1 && static_cast<size_t>(cellFrom) < nodes.size() && nodes[static_cast<size_t>(cellFrom)].go)
            Punch(nodes[static_cast<size_t>(cellFrom)].go->transform(), 0.2f, 0.2f);
        // Mirrors the figure when it heads left; a vertical step faces right.
        if (elf) elf->transform()->localScale = {b.x < a.x ? -1.0f : 1.0f, 1, 1};
        while (elapsed <= stepTime) {
            if (elf) elf->SetAnchoredPosition(a + (b - a) * (elapsed / stepTime));
            co_await engine::NextFrame{};
            elapsed += engine::Time::deltaTime();
        }
        // Time left over goes to the next cell, so the pace does not depend on the frame rate.
        // With 0.25 per cell and frames of 0.1, the cell ends at 0.3 and 0.05 is carried on.
        elapsed -= stepTime;
        if (elf) elf->SetAnchoredPosition(b);
    }
}

// Applies what the landing cell holds and uses it up. Rewards are gathered in roll_ for Settle,
// effects and stickers go straight into the data, and a step back or forward is returned in
// chainTo for the caller to follow. FinishRollNow calls it as well, without a walk before it.
GardenUI::Landing GardenUI::MoveEnd(int32_t index) {
    Landing out;
    const int32_t landed = data->Length() > 0 ? index % data->Length() : 0;
    engine::GameObject* landedCell = static_cast<size_t>(landed) < nodes.size() ? nodes[static_cast<size_t>(landed)].go.get() : nullptr;
    // Looked up by the raw index and not the wrapped cell, so arriving at the track's length does
    // not match an event stored under 0.
    auto ev = data->map.events.find(index);
    if (ev == data->map.events.end()) {
        if (landedCell) Punch(landedCell->transform(), 0.2f, 0.25f);
        return out;
    }
    // The text is split before the erase, which makes ev invalid. Erasing straight away means the
    // same event cannot pay twice.
    out.split = SplitGardenText(ev->second);
    data->map.events.erase(ev);
    out.cfg = Configs::Get_CLEvents(out.split.front());
    out.fired = true;
    elfAnim = "idle";
    engine::Debug::Log("走格子-事件: " + out.split.front());
    const int32_t cell = data->Length() > 0 ? index % data->Length() : 0;
    if (static_cast<size_t>(cell) < nodes.size()) {
        SetShown(nodes[static_cast<size_t>(cell)].Txt_Tag.get(), false);
        FlyEventIcon(nodes[static_cast<size_t>(cell)].Img_EventIcon.get());
    }
    if (landedCell) {
        // Over its neighbours (and the flying icon with it), the figure still on top.
        landedCell->transform()->SetAsLastSibling();
        if (elf) elf->transform()->SetAsLastSibling();
        Punch(landedCell->transform(), 0.5f, 0.25f);
    }
    if (!out.cfg) return out;  // a row gone from the table: the cell is used up and pays nothing
    const std::string a1 = out.split.size() > 1 ? out.split[1] : "", a2 = out.split.size() > 2 ? out.split[2] : "";
    const auto type = static_cast<eGardenEvent>(out.cfg->type);
    std::string message;
    // Relies on the order of the enum: types up to Malus put their first argument into the text.
    // An item event uses its second argument, the amount, and a sticker event has no argument in
    // its text.
    if (type <= eGardenEvent::Malus)
        message = Configs::TranslateLanguage(out.cfg->text, {a1});
    else if (type == eGardenEvent::Item)
        message = Configs::TranslateLanguage(out.cfg->text, {a2});
    else if (type == eGardenEvent::Sticker)
        message = Configs::TranslateLanguage(out.cfg->text);
    if (!message.empty()) MessageUI::ShowGardenMessage(out.split, out.cfg, message);
    switch (type) {
        // Steps back stop at the start: 6 back from index 4 leads to 0. Steps forward stop at the
        // lap's end: 5 from index 17 of 20 lead to 20. Both return before the counter below, so
        // they are not part of roundEvent. An unreadable argument counts as 0; the caller then
        // stays put and finds the event already gone.
        case eGardenEvent::Back: out.chainTo = index - std::min(ToInt(a1), index); return out;
        case eGardenEvent::Forward: out.chainTo = index + std::min(ToInt(a1), data->Length() - index); return out;
        case eGardenEvent::Bonus:
        // Replaces an effect still running instead of adding to it. Settle runs after this in the
        // same roll, so the present landing is the first one it changes: 3 times covers this roll
        // and the next two.
        case eGardenEvent::Malus: data->map.effect = {out.cfg->type, a1, out.cfg->times}; break;
        // Only gathered here, so that a percentage effect in Settle applies to event coins as
        // well.
        case eGardenEvent::Coin: roll_.coins += ToInt(a2); break;
        case eGardenEvent::Sticker:
            GardenManager::AddSticker(Configs::Get_CLStickers(a1));
            ++data->track.roundSticker;
            break;
        case eGardenEvent::Item:
            // An item id for which ItemManager returns no data adds no reward.
            if (ItemManager::instance()->GetItemData(a1, true)) roll_.rewards.push_back(GameItemBase::CreateNew(a1, ToInt(a2)));
            break;
    }
    ++data->track.roundEvent;
    return out;
}

// Sends a used event's icon up off its cell. An icon that is not showing is just kept hidden.
void GardenUI::FlyEventIcon(engine::Image* icon) {
    if (!icon) return;
    auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect || !icon->gameObject()->activeSelf()) {
        SetShown(icon, false);
        return;
    }
    // The icon rises off its cell, growing past 70 units and fading out near the top.
    engine::Tweens::Kill(icon, true);
    const engine::Vector2 rest = rect->anchoredPosition();
    const float x = rest.x;
    // Size follows height above 70 units, so at 105 the icon is one and a half times as large. It
    // stays opaque up to 125.5, is at half strength at 138 and gone at 150.5.
    auto apply = [rect, icon, x](float y) {
        rect->SetAnchoredPosition({x, y});
        const float s = std::max(y / 70.0f, 1.0f);
        rect->transform()->localScale = {s, s, 1};
        icon->color.a = std::clamp((150.5f - y) / 25.0f, 0.0f, 1.0f);
    };
    engine::Tweens::Value(kIconRestY, kIconTopY, kEventSeconds, apply)
        .SetEase(engine::Ease::Linear)
        .SetTarget(icon)
        .SetLink(icon)
        .OnComplete([rect, icon, x] {
            // Cells are reused for later maps, so once hidden the icon gets its place, size and
            // opacity back; RenderContent sets neither its place nor its scale.
            icon->gameObject()->SetActive(false);
            rect->SetAnchoredPosition({x, kIconRestY});
            rect->transform()->localScale = {1, 1, 1};
            icon->color.a = 1;
        });
}

// Charges the die, pays the coins and rewards, and stores the new position. visible is false when
// the board is closing, and then the item message, the flying coins and the widget refresh are
// left out while the payment stays the same.
void GardenUI::Settle(int32_t preIndex, int32_t index, bool eventFired, bool visible) {
    // Both RollDice and FinishRollNow lead here, so the flag is set before anything is paid and a
    // second call for the same roll does nothing.
    if (roll_.settled) return;
    roll_.settled = true;
    const int32_t len = std::max(1, data->Length());
    int64_t coins = roll_.coins;
    const int32_t cell = index % len;
    // A landing on the chosen colour pays colorRewardYes and any other pays colorRewardNo. The
    // cell is wrapped, so finishing a lap is judged by the start cell's colour.
    const bool matched = cell < static_cast<int32_t>(data->map.colors.size()) && data->map.colors[static_cast<size_t>(cell)] == data->map.role;
    if (matched) {
        coins += colorRewardYes;
        engine::Debug::Log("走格子-颜色: " + std::to_string(colorRewardYes));
    } else {
        coins += colorRewardNo;
    }
    // The percentage covers event coins and colour reward together, rounded up: 15 coins become 18
    // with a bonus of 20, and 8 with a malus of 50. Each settled roll uses up one of the effect's
    // times, whichever die was thrown.
    if (data->map.effect.times > 0) {
        --data->map.effect.times;
        const float num = static_cast<float>(ToInt(data->map.effect.num));
        if (data->map.effect.type == static_cast<int32_t>(eGardenEvent::Bonus))
            coins = static_cast<int64_t>(std::ceil(static_cast<float>(coins) * (100 + num) / 100));
        else if (data->map.effect.type == static_cast<int32_t>(eGardenEvent::Malus))
            coins = static_cast<int64_t>(std::ceil(static_cast<float>(coins) * (100 - num) / 100));
    }
    // A free die is used before an owned one, by counting it in freeRandomDice. A type other than
    // kRandomType is charged as a chosen die.
    if (roll_.type == kRandomType) {
        if (data->FreeCount() < 1)
            ItemManager::instance()->AddItem(eOtherSource::CLGarden, kRandomDie, -1);
        else
            ++data->freeRandomDice;
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Garden);
    } else {
        ItemManager::instance()->AddItem(eOtherSource::CLGarden, kChosenDie, -1);
    }
    // track_dice and track_coin add up over this visit and are reported on leaving; data->track
    // adds up over the round and is reset when the lap ends.
    ++track_dice;
    ++data->track.roundDice;
    track_coin += coins;
    data->track.roundCoin += static_cast<int32_t>(coins);
    data->map.index = index;
    data->RefreshNextDice();
    // Shared because the same record goes into the rewards and is also needed for the message
    // below.
    std::shared_ptr<GameItemBase> coinRecord = GameItemBase::CreateNew(coinItemId, static_cast<int32_t>(coins));
    roll_.rewards.push_back(coinRecord);
    ItemManager::instance()->AddItems(roll_.rewards);
    if (visible) {
        MessageUI::ShowItemMessage(coinRecord.get());
        if (static_cast<size_t>(cell) < nodes.size() && coinCounter)
            FlyAnything::Fly(ToString(eFlyType::FlyGardenCoin), nodes[static_cast<size_t>(cell)].go->transform()->position(),
                             WorldOf(coinCounter.get()));
        elfAnim = eventFired || matched ? "click" : "idle";
    }
    // Sent after AddItems, so a listener that reads the balance gets the new one.
    EventManager::Dispatch(EventRefreshGardenCoin{});
    // The distance is that of the last leg only: a roll from 5 to 8 that was then sent back to 6
    // reports -2.
    SDKManager::instance()->Report(eEventName::garden_dice, nlohmann::json{{"dice_Distance", index - preIndex}, {"dice_type", roll_.type}});
    // A finished lap reports the round's totals and clears them. The map itself is left alone
    // here: RollDice replaces it after a pause through EndRound, and FinishRollNow does so
    // directly.
    if (index >= len) {
        const auto& t = data->track;
        SDKManager::instance()->Report(eEventName::garden_round, nlohmann::json{{"event_count", t.roundEvent},
                                                                                {"coin_count", t.roundCoin},
                                                                                {"sticker_count", t.roundSticker},
                                                                                {"dice_count", t.roundDice}});
        data->track = {};
        roll_.roundEndPending = true;
    } else if (visible) {
        RefreshContent();
    }
}

// Clears the chosen colour and makes a new map first, then touches the screen only if it still
// exists. The dice bar slides out at once, while the cells change in the middle of FadeBoard.
void GardenUI::EndRound() {
    roll_.roundEndPending = false;
    data->map.role = GardenData::kNoRole;
    data->GenerateMap();
    if (Destroyed) return;
    SwitchBottom(false);
    FadeBoard();
}

// Fades and scales the board out, redraws it while it is invisible, then brings it back. Without
// the needed widgets it redraws at once.
void GardenUI::FadeBoard() {
    engine::CanvasGroup* group = centerCanvasGroup.get();
    engine::Transform* board = Trans_Board ? Trans_Board->transform() : nullptr;
    if (!group || !board) return RenderContent();
    fading_ = true;
    engine::Tweens::Kill(group);
    engine::Tweens::Kill(board);
    auto alpha = [group] { return group->alpha; };
    auto setAlpha = [group](float a) { group->alpha = a; };
    engine::Ref<GardenUI> self(this);
    engine::Tweens::FadeAlpha(group, alpha, setAlpha, 0, kBoardFadeSeconds).SetLink(gameObject());
    // The swap hangs on the scale tween, which lasts as long as the fade, so the old cells are
    // transparent when RenderContent replaces them.
    engine::Tweens::Scale(board, kBoardFadeScale, kBoardFadeSeconds).SetLink(gameObject()).OnComplete([self, alpha, setAlpha] {
        GardenUI* s = self.get();
        engine::CanvasGroup* g = s ? s->centerCanvasGroup.get() : nullptr;
        if (!s || !g || !s->Trans_Board) return;
        s->RenderContent();
        engine::Tweens::FadeAlpha(g, alpha, setAlpha, 1, kBoardFadeSeconds).SetLink(s->gameObject());
        engine::Tweens::Scale(s->Trans_Board->transform(), 1.0f, kBoardFadeSeconds).SetLink(s->gameObject()).OnComplete([self] {
            // Cleared only when the board is fully back, so fading_ covers both halves of the
            // change.
            if (GardenUI* again = self.get()) again->fading_ = false;
        });
    });
}

// Called from Close and again from OnTeardown; the second call finds the roll inactive and
// returns.
void GardenUI::FinishRollNow() {
    // The board goes mid-roll: the die was thrown, so the walk ends where it was going and the
    // landing pays as it would have (events met on the way are already used up).
    if (!roll_.active || !data) return;
    // Stopped first, so the coroutine cannot resume and carry on with a roll that is being
    // completed here.
    if (routine_) StopCoroutine(routine_);
    if (!roll_.settled) {
        bool fired = false;
        // The same chain of landings as in RollDice, without walks or waits. The count bounds the
        // loop; if it ran out, the roll would settle at the last target.
        for (int guard = 0; guard < 64; ++guard) {
            Landing landing = MoveEnd(roll_.to);
            fired = landing.fired;
            if (!landing.chainTo) break;
            roll_.from = roll_.to;
            roll_.to = *landing.chainTo;
        }
        Settle(roll_.from, roll_.to, fired, false);
    }
    // The lap's end may still be waiting for its pause in RollDice. This does the data half of
    // EndRound without a fade, and clearing the flag keeps it from happening twice.
    if (roll_.roundEndPending) {
        roll_.roundEndPending = false;
        data->map.role = GardenData::kNoRole;
        data->GenerateMap();
    }
    roll_.active = false;
    if (auto cb = guideResult) cb();
    PlayerData::Save();
}

void GardenUI::ButtonStickerClicked() { UIManager::Show("GardenStickerUI"); }
void GardenUI::ButtonTaskClicked() { UIManager::Show("GardenTaskUI"); }
void GardenUI::ButtonShopClicked() { UIManager::Show("GardenShopUI"); }

// The player's button waits for the roll to end; a Close from elsewhere goes ahead and completes
// the roll first.
void GardenUI::ButtonCloseClicked() {
    if (IsRolling()) return;
    Close();
}

void GardenUI::Close() {
    FinishRollNow();
    UIBase::Close();
}

// Sends the visit's totals once, however often it is called. It asks GardenManager for the data
// because the member stays null until Show has run.
void GardenUI::ReportLeave() {
    if (leaveReported_) return;
    leaveReported_ = true;
    SDKManager::instance()->Report(eEventName::garden_leave,
                                   nlohmann::json{{"dice_count", track_dice},
                                                  {"coin_count", track_coin},
                                                  {"total_sticker_count", GardenManager::gardenData().stickers.size()}});
}

// Covers a board destroyed without Close. The roll is finished before the report, so its die and
// coins are included in the totals.
void GardenUI::OnTeardown() {
    FinishRollNow();
    ReportLeave();
    events_.Clear();
    UIBase::OnTeardown();
}

// ---- the dice pop-up ----

void GardenDicePopUI::AddListners() {
    UIBase::AddListners();
    OnClicks<GardenDicePopUI>(this, {{Btn_AD.get(), &GardenDicePopUI::ButtonAddByADClicked},
                                     {Btn_Diamond.get(), &GardenDicePopUI::ButtonAddByDiamondClicked},
                                     {Btn_Goto.get(), &GardenDicePopUI::ButtonGotoClicked},
                                     {Btn_Close.get(), &GardenDicePopUI::ButtonCloseClicked}});
}

void GardenDicePopUI::Show() {
    UIBase::Show();
    if (const Configs::GlobalItem* g = Configs::Get_Global("G066")) {
        // The first piece is the price in diamonds and the second the number of purchases per day.
        // Without a second piece the limit is 0, and the purchase button then just answers that
        // none are left.
        std::vector<std::string> parts = SplitGardenText(g->const2);
        diamondValue = ToInt(parts.front());
        diamondLimit = parts.size() > 1 ? ToInt(parts[1]) : 0;
    }
    rewardCount = LastPart("G064", 1);
    if (Txt_DiamondPrice) Txt_DiamondPrice->text(std::to_string(diamondValue));
    for (TextExt* t : {Txt_AdCount.get(), Txt_DiamondCount.get()})
        if (t) t->text("x" + std::to_string(rewardCount));
    RenderContent();
}

void GardenDicePopUI::RenderContent() {
    const GardenData& d = GardenManager::gardenData();
    const Configs::GlobalItem* g065 = Configs::Get_Global("G065");
    // What remains today is the limit minus the day's counter: 5 allowed and 2 used leave 3. A
    // missing row allows no videos.
    adTime = (g065 ? g065->const1 : 0) - d.dailyAdDice;
    diamondTime = diamondLimit - d.dailyDiamondDice;
    if (Txt_AdButton) Txt_AdButton->text("免费(" + std::to_string(adTime) + ")");
    if (Txt_DiamondTimes) Txt_DiamondTimes->text("今日次数: " + std::to_string(diamondTime) + "/" + std::to_string(diamondLimit));
    // RenderContent runs again after each purchase, so the handle is tested to keep a second
    // countdown from starting beside the first.
    if (adTime != 0 && SDKManager::instance()->IsVideoCooldown(eVideoType::Garden) && !cooldown_)
        cooldown_ = StartCoroutine(Cooldown());
}

// Shows the wait until the next video on the button, asking the SDK five times a second until the
// cooldown is over.
engine::Routine GardenDicePopUI::Cooldown() {
    while (true) {
        std::optional<std::string> left;
        if (!SDKManager::instance()->IsVideoCooldown(eVideoType::Garden, left)) break;
        if (Txt_AdButton && left) Txt_AdButton->text(*left);
        engine::WaitForSeconds tick(0.2f);
        co_await tick;
    }
    // Clearing the handle lets RenderContent start a new countdown later. The label then goes back
    // to the number of videos left.
    cooldown_ = {};
    if (Txt_AdButton) Txt_AdButton->text("免费(" + std::to_string(adTime) + ")");
}

void GardenDicePopUI::ButtonAddByADClicked() {
    if (adTime <= 0) return UIManager::ShowMessage("今日广告次数已用完，请明日再来~");
    // The video may end after the pop-up has closed. The reward is therefore granted through the
    // managers, the amount is read from the table again if the pop-up is gone, and only the redraw
    // needs the pop-up itself.
    engine::Ref<GardenDicePopUI> self(this);
    SDKManager::instance()->WatchVideo(eVideoType::Garden, [self](bool ok) {
        // A video not watched to a successful end uses up no daily turn and gives nothing.
        if (!ok) return;
        GardenData& d = GardenManager::gardenData();
        ++d.dailyAdDice;
        const int32_t n = self ? self->rewardCount : LastPart("G064", 1);
        ItemManager::instance()->GetRewards(eOtherSource::AD, GardenUI::kRandomDie, n);
        PlayerData::Save();
        if (GardenDicePopUI* s = self.get()) s->RenderContent();
        EventManager::Dispatch(EventRefreshGardenDice{});
    });
}

void GardenDicePopUI::ButtonAddByDiamondClicked() {
    // The daily limit is tested before the balance, so a player with neither is told about the
    // limit. A balance equal to the price is enough.
    if (diamondTime <= 0) return UIManager::ShowMessage("今日次数已用完");
    if (Owned("1002") < diamondValue) return UIManager::ShowMessage("钻石不足");
    ++GardenManager::gardenData().dailyDiamondDice;
    ItemManager::instance()->AddItem(eOtherSource::CLGarden, "1002", -diamondValue);
    ItemManager::instance()->GetRewards(eOtherSource::CLGarden, GardenUI::kRandomDie, rewardCount);
    // Counter, payment and dice are all changed before this one save, so they are stored together.
    PlayerData::Save();
    RenderContent();
    EventManager::Dispatch(EventRefreshGardenDice{});
}

void GardenDicePopUI::ButtonGotoClicked() {
    UIManager::ShowMessage(Configs::TranslateLanguage("getWay_shopGoods_tips"));
    ShopManager::openLimitPack();
    Close();
}

void GardenDicePopUI::OnTeardown() {
    // The countdown writes to the button's label, so it is stopped before the widgets are torn
    // down.
    if (cooldown_) StopCoroutine(cooldown_);
    UIBase::OnTeardown();
}

// ---- templates ----

namespace {

namespace ui = engine::ui;
using engine::Color;
const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kInk = Color::FromBytes(94, 58, 40);
const Color kGrass = Color::FromBytes(150, 200, 120);

}  // namespace

// Builds the two screens and fills in their widget references. Widgets made later are drawn over
// earlier ones, so the die overlay, the colour choice and the tutorial's layer come last in the
// board's frame.
void GardenUI::RegisterTemplate() {
    RegisterScreen<GardenUI>("GardenUI", [](ui::W& screen, GardenUI& s) {
        ui::W root = GardenFrame(screen);
        root.Panel("Bg", kGrass).Stretch();
        // The top bar: title, countdown, coins, close.
        ui::W top = root.Panel("Trans_Top", Color::FromBytes(90, 140, 70)).Anchor(ui::StretchTop).Size(0, 150);
        s.Trans_Top = top.rect();
        TopText(top, "Txt_Title", "梦幻花园", 44, Color::white(), 0, -20, 400, 60);
        s.Txt_Time = TopText(top, "Txt_Time", "", 26, Color::white(), 0, -85, 400, 40).Get<TextExt>();
        s.Btn_Close = TopButton(top, "Btn_Close", "返回", -280, -40, 130, 80).Get<ButtonExt>();
        ui::W coin = top.Panel("GardenItem", Color::FromBytes(250, 230, 180)).Anchor(ui::Top).Pos(250, -40).Size(190, 64);
        auto* counter = coin.Add<GardenItem>();
        coin.Image("Img_Coin", "").Anchor(ui::Left).Pos(30, 0).Size(44, 44).Color(Color::FromBytes(240, 180, 40));
        counter->Txt_Count = InkText(coin, "Txt_Count", "0", 26, kInk).Anchor(ui::Center).Pos(-12, 0).Size(70, 60).Get<TextExt>();
        counter->Btn_Add = AddButton(coin, "Btn_Add", "+", 30).Anchor(ui::Right).Pos(-28, 0).Size(50, 50).Get<ButtonExt>();
        s.coinCounter = counter;
        // The board.
        ui::W board = root.Node("Trans_Board").Anchor(ui::Center).Pos(0, 40).Size(700, 700);
        s.Trans_Board = board.rect();
        s.centerCanvasGroup = board.Add<engine::CanvasGroup>();
        // A container of no size: cells are placed relative to this point, and RenderContent
        // shifts it to centre the layout.
        ui::W map = board.Node("Trans_Map").Anchor(ui::Center).Size(0, 0);
        s.Trans_Map = map.rect();
        ui::W link = map.Panel("Trans_LinkTemplate", Color::FromBytes(230, 220, 190)).Size(22, 22);
        link.Active(false);
        s.Trans_LinkTemplate = link.rect();
        ui::W cell = map.Panel("Trans_CellTemplate", Color::white()).Size(50, 50);
        // Rests at the same height that FlyEventIcon starts from and returns to.
        cell.Image("Img_EventIcon", "").Anchor(ui::Center).Pos(0, kIconRestY).Size(34, 34);
        InkText(cell, "Txt_Tag", "", 20, kInk).Anchor(ui::Bottom).Pos(0, 2).Size(50, 24);
        s.Trans_CellTemplate = cell.rect();
        s.Txt_Next = TopText(board, "Txt_Center", "掷骰子前进，走完一圈回到起点", 26, kInk, 0, -330, 460, 50).Get<TextExt>();
        TopText(board, "Txt_Rule", "落在自己颜色的格子上花园币更多", 24, kInk, 0, -380, 460, 50);
        // Side buttons.
        s.Btn_Sticker = TopButton(root, "Btn_Sticker", "贴纸", -270, -180, 150, 80).Get<ButtonExt>();
        s.Btn_Task = TopButton(root, "Btn_Task", "任务", 0, -180, 150, 80).Get<ButtonExt>();
        s.Btn_Shop = TopButton(root, "Btn_Shop", "商店", 270, -180, 150, 80).Get<ButtonExt>();
        s.Img_StickerRed = root.Panel("Img_StickerRed", Color::FromBytes(230, 40, 40)).Anchor(ui::Top).Pos(-205, -185).Size(20, 20).go();
        s.Img_TaskRed = root.Panel("Img_TaskRed", Color::FromBytes(230, 40, 40)).Anchor(ui::Top).Pos(65, -185).Size(20, 20).go();
        // The dice bar.
        // The dice bar rests below the frame until a round is played.
        ui::W bottom = root.Panel("Trans_Bottom", Color::FromBytes(250, 236, 200)).Anchor(ui::StretchBottom).Size(0, 230);
        s.Trans_Bottom = bottom.rect();
        // Show reads this pivot as the bar's starting state, so the first round has a slide to
        // play.
        s.Trans_Bottom->SetPivot({0.5f, kBarHiddenPivot});
        s.Btn_RandomDice = TopButton(bottom, "Btn_RandomDice", "掷骰子", -140, -40, 240, 110, 36).Get<ButtonExt>();
        s.Txt_RandomCount = TopText(bottom, "Txt_RandomCount", "0", 28, kInk, -140, -160, 240, 40).Get<TextExt>();
        s.Btn_SelectDice = TopButton(bottom, "Btn_SelectDice", "幸运骰子", 170, -40, 240, 110, 36).Get<ButtonExt>();
        s.Txt_SelectCount = TopText(bottom, "Txt_SelectCount", "0", 28, kInk, 170, -160, 240, 40).Get<TextExt>();
        ui::W steps = root.Panel("Obj_SelectDicePanel", Color::FromBytes(255, 248, 225)).Anchor(ui::Bottom).Pos(0, 240).Size(680, 110);
        s.Obj_SelectDicePanel = steps.go();
        for (int i = 0; i < kStepButtons; ++i)
            s.Btn_Steps.emplace_back(
                AddButton(steps, "Btn_Step" + std::to_string(i + 1), std::to_string(i + 1), 34).Anchor(ui::Left).Pos(60 + 112.0f * i, 0).Size(96, 90).Get<ButtonExt>());
        // The die overlay.
        ui::W dice = root.Panel("Obj_Dice", Color{0, 0, 0, 0.35f}).Stretch();
        s.Obj_Dice = dice.go();
        ui::W die = dice.Panel("Img_Die", Color::white()).Anchor(ui::Center).Size(180, 180);
        s.Txt_Dice = InkText(die, "Txt_Dice", "?", 90, kInk).Stretch().Get<TextExt>();
        // The colour choice.
        // The colour choice: a backdrop, and a frame-high sheet that slides up from below the frame.
        ui::W backdrop = root.Panel("Img_Backdrop", Color{0, 0, 0, GardenSubSelectPanel::kBackdropAlpha}).Stretch();
        // As high as the frame, so pivot y 1 places it exactly below the bottom edge. It is built
        // at y 0, in view.
        ui::W panel = root.Node("GardenSubSelectPanel").Anchor(ui::StretchBottom).Pivot(0.5f, 0).Size(0, 1280);
        auto* select = panel.Add<GardenSubSelectPanel>();
        select->backdrop = backdrop.Get<engine::Image>();
        ui::W card = panel.Panel("Panel", kPaper).Anchor(ui::Center).Pos(0, -60).Size(640, 640);
        TopText(card, "Txt_Title", "选择你的颜色", 40, kInk, 0, -30, 500, 60);
        ui::W preview = card.Node("Trans_Preview").Anchor(ui::Top).Pos(0, -120).Size(200, 200);
        select->Trans_Preview = preview.rect();
        select->previewElf = preview.Panel("previewElf", GardenColor(0)).Anchor(ui::Center).Size(110, 150).Get<engine::Image>();
        select->Txt_PreviewName = TopText(card, "Txt_PreviewName", "", 30, kInk, 0, -320, 300, 50).Get<TextExt>();
        // The x positions run -225, -75, 75, 225, which centres four swatches. Button and mark are
        // added in step, because SelectColor uses the colour number as the index into both lists.
        for (int i = 0; i < GardenData::kColors; ++i) {
            ui::W tog = card.Panel("Tog_SelectColor" + std::to_string(i), GardenColor(i)).Anchor(ui::Top).Pos(-225 + 150.0f * i, -400).Size(110, 110);
            auto* b = tog.Add<ButtonExt>();
            b->targetGraphic = tog.Get<engine::Image>();
            select->Tog_SelectColor.emplace_back(b);
            select->Img_Selected.emplace_back(tog.Panel("Img_Selected", Color::white()).Anchor(ui::Bottom).Pos(0, -14).Size(80, 10).go());
        }
        select->Btn_SelectColorEnter = TopButton(card, "Btn_SelectColorEnter", "开始", 0, -530, 260, 90).Get<ButtonExt>();
        s.selectPanel = select;
        // The tutorial's overlay and text.
        // A dim layer only: the colour choice under it stays tappable.
        ui::W mask = root.Panel("Mask_Guide", Color{0, 0, 0, 0.3f}).Stretch().RaycastTarget(false);
        s.Mask_Guide = mask.go();
        s.Txt_Guide = TopText(mask, "Txt_Guide", "", 30, Color::white(), 0, -1000, 600, 120).Get<TextExt>();
    }, ScreenLook{false, false});

    RegisterScreen<GardenDicePopUI>("GardenDicePopUI", [](ui::W& screen, GardenDicePopUI& s) {
        ui::W root = GardenFrame(screen);
        ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(620, 620);
        TopText(panel, "Txt_Title", "获取骰子", 42, kInk, 0, -30, 500, 60);
        s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 230, -30, 130, 70).Get<ButtonExt>();
        s.Txt_AdCount = TopText(panel, "Txt_AdCount", "", 30, kInk, -150, -140, 200, 50).Get<TextExt>();
        ui::W ad = TopButton(panel, "Btn_AD", "免费", -150, -210, 240, 100);
        s.Btn_AD = ad.Get<ButtonExt>();
        // The label that TopButton made is kept, as it later shows the videos left or the
        // cooldown.
        s.Txt_AdButton = ad.Find("Txt").Get<TextExt>();
        s.Txt_DiamondCount = TopText(panel, "Txt_DiamondCount", "", 30, kInk, 150, -140, 200, 50).Get<TextExt>();
        ui::W dia = TopButton(panel, "Btn_Diamond", "", 150, -210, 240, 100);
        s.Btn_Diamond = dia.Get<ButtonExt>();
        s.Txt_DiamondPrice = dia.Find("Txt").Get<TextExt>();
        s.Txt_DiamondTimes = TopText(panel, "Txt_DiamondTimes", "", 26, kInk, 150, -320, 260, 50).Get<TextExt>();
        s.Btn_Goto = TopButton(panel, "Btn_Goto", "前往商店", 0, -450, 280, 90).Get<ButtonExt>();
    }, ScreenLook{true, true});
}

// The tutorial's reach into the board (its steps find their targets here).
namespace {
// Gives null for another kind of screen or for none, and the hooks below then do nothing.
GardenUI* AsBoard(UIBase* ui) { return dynamic_cast<GardenUI*>(ui); }
engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
// The value itself is not used: initialising it installs the hooks during static initialisation,
// before a board exists. Each hook therefore receives the screen as an argument instead of holding
// on to one.
[[maybe_unused]] const bool kGuideInstalled = [] {
    GardenGuideHooks::showGuideMask.Install([](UIBase* ui, const std::string& text, float perChar, std::function<void()> typed) {
        GardenUI* b = AsBoard(ui);
        if (!b) return;
        SetShown(b->Mask_Guide, true);
        // Without a text widget the typed callback is called directly, so a tutorial step waiting
        // for it can go on.
        if (TextExt* t = b->Txt_Guide.get())
            TypeTextComponentUtility::Print(t, text, perChar, std::move(typed));
        else if (typed)
            typed();
    });
    GardenGuideHooks::hideGuideMask.Install([](UIBase* ui) {
        if (GardenUI* b = AsBoard(ui)) SetShown(b->Mask_Guide, false);
    });
    GardenGuideHooks::onColorChosen.Install([](UIBase* ui, std::function<void()> chosen) {
        GardenUI* b = AsBoard(ui);
        // Replaces a callback still waiting; SelectColor calls it once, on the next accepted
        // choice.
        if (GardenSubSelectPanel* p = b ? b->selectPanel.get() : nullptr) p->colorChosen = std::move(chosen);
    });
    GardenGuideHooks::enterButton.Install([](UIBase* ui) -> engine::RectTransform* {
        GardenUI* b = AsBoard(ui);
        GardenSubSelectPanel* p = b ? b->selectPanel.get() : nullptr;
        return p ? RectOf(p->Btn_SelectColorEnter.get()) : nullptr;
    });
    GardenGuideHooks::enterClicked.Install([](UIBase* ui) {
        GardenUI* b = AsBoard(ui);
        // Goes through the same handler as a real press, so its check for a running roll applies
        // here too.
        if (GardenSubSelectPanel* p = b ? b->selectPanel.get() : nullptr) p->ButtonSelectEnterClicked();
    });
    GardenGuideHooks::randomDiceButton.Install([](UIBase* ui) -> engine::RectTransform* {
        GardenUI* b = AsBoard(ui);
        return b ? RectOf(b->Btn_RandomDice.get()) : nullptr;
    });
    GardenGuideHooks::rollDice.Install([](UIBase* ui, int32_t type) {
        if (GardenUI* b = AsBoard(ui)) b->ButtonRandomDiceClicked(type);
    });
    GardenGuideHooks::setGuideResult.Install([](UIBase* ui, std::function<void()> cb) {
        // Stays in place for later rolls until another is set; an empty function switches it off,
        // because the roll's end tests it before calling.
        if (GardenUI* b = AsBoard(ui)) b->guideResult = std::move(cb);
    });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
