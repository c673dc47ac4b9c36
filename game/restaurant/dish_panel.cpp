/*
 * Shows the dishes of an order as plates, on kitchen panels, hall tables and private-room tables.
 * DishPanel::SetData passes a menu to its SceneDishPlate, which picks an arrangement by group
 * size; each cooked dish then goes to a free place through LoadFirstFree, and the OK button sends
 * the order to its table. A place is free while its `dish` is null, so Clear has to run before a
 * place is used again. That pointer is raw, so places must also be cleared before their dishes are
 * destroyed. Sprites arrive through callbacks, which hold Refs because the objects may be gone by
 * then.
 */
#include "game/restaurant/dish_panel.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "game/core/delay_calls.h"
#include "game/extensions/game_random.h"
#include "game/guide/guide_manager.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/table.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"

namespace Tolmek_HotFix {

namespace {

// A value as a decimal text ("10", "0.5", "12.5").
std::string Decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Holding Refs instead of raw pointers lets an entry turn null when its object goes, which is why
// the loops over these lists test each entry.
template <typename T>
std::vector<engine::Ref<T>> RefsInHierarchy(const engine::GameObject* root) {
    std::vector<engine::Ref<T>> out;
    for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
    return out;
}

}  // namespace

// ---- SceneDish ----

void SceneDish::Load(Dishes* d) {
    // Set before the check on `cfg`, so a dish without a recipe row still occupies the place,
    // though it stays hidden.
    dish = d;
    gameObject()->SetActive(false);
    if (!d || !d->cfg) return;
    // Both sprites are asked for at once; the place shows when both have come.
    auto pending = std::make_shared<int>(2);
    engine::Ref<SceneDish> self = this;
    // Both copies of this callback share one counter: the first call takes it from 2 to 1 and
    // returns, the second reaches 0 and shows the place. A missing renderer calls it directly
    // below, as the count would otherwise stop at 1 and the place would stay hidden.
    auto arrived = [self, pending] {
        if (--*pending != 0 || !self) return;
        // A picture the atlas lacks is drawn as a small plain piece rather than not at all.
        if (self->plateSp && !self->plateSp->sprite)
            self->plateSp->sprite = engine::Sprite::Placeholder("", self->placeSize * 100, self->placeSize * 100);
        // The food piece is 70% of the plate's size: at the default placeSize of 0.2 that is 14
        // against 20.
        if (self->dishSp && !self->dishSp->sprite)
            self->dishSp->sprite = engine::Sprite::Placeholder("", self->placeSize * 70, self->placeSize * 70);
        self->gameObject()->SetActive(true);
    };
    if (plateSp) Loader().GetSpriteAtlas(plateSp.get(), d->cfg->smallAtlas, d->cfg->iconEmpty, arrived);
    else arrived();
    if (dishSp)
        Loader().GetSpriteAtlas(dishSp.get(), d->cfg->smallAtlas, d->cfg->iconSmall, [self, arrived] {
            // ShowEmpty may have switched the food object off for an earlier dish, so it is
            // switched on again here.
            if (self && self->dishSp) self->dishSp->gameObject()->SetActive(true);
            arrived();
        });
    else arrived();
    RefreshFlash();
}

// `dish` is left set, so an eaten plate still counts as taken and gets no new dish until Clear.
void SceneDish::ShowEmpty() {
    if (dishSp) dishSp->gameObject()->SetActive(false);
    if (flash) flash->SetActive(false);
}

void SceneDish::Clear() {
    if (plateSp) plateSp->sprite.reset();
    if (dishSp) dishSp->sprite.reset();
    dish = nullptr;
    if (flash) flash->SetActive(false);
    Loader().Clear();
    // An empty place shows nothing until a dish is loaded again.
    gameObject()->SetActive(false);
}

void SceneDish::RefreshFlash() {
    if (flash) flash->SetActive(dish && dish->isFlash);
}

namespace {

// The first place of `type` that shows no dish loads `d`; none free, nothing.
void LoadFirstFree(std::vector<engine::Ref<SceneDish>>& places, eMenuType type, Dishes* d) {
    if (!d) return;
    for (auto& p : places)
        if (p && p->menuType == type && !p->showsDish()) {
            // Load sets `dish` at once, before any sprite arrives, so a second call straight
            // afterwards moves on to the next place.
            p->Load(d);
            return;
        }
}

}  // namespace

// ---- DishPlateGroup ----

void DishPlateGroup::OnCreate() {
    MainMonoBase::OnCreate();
    // A group first shown after its places were made (a hidden plate set picked and served while the
    // guide runs) keeps them and the dishes they show.
    if (!M_Dishes.empty()) return;
    M_Dishes = RefsInHierarchy<SceneDish>(gameObject());
    for (auto& p : M_Dishes)
        if (p) p->Clear();
}

void DishPlateGroup::EnsurePlaces() {
    if (!buildPlaces) return;
    // The builder is moved out and the member emptied before the call, so even a nested
    // EnsurePlaces can't build the places twice.
    auto build = std::move(buildPlaces);
    buildPlaces = nullptr;
    build(transform());
    M_Dishes = RefsInHierarchy<SceneDish>(gameObject());
    for (auto& p : M_Dishes)
        if (p) p->Clear();
}

// AllOK merely stands in for the type of a null dish, which LoadFirstFree then ignores.
void DishPlateGroup::DishCookDone(Dishes* d) { LoadFirstFree(M_Dishes, d ? d->type : eMenuType::AllOK, d); }

void DishPlateGroup::DishCookDone(const std::vector<std::shared_ptr<Dishes>>& dishes) {
    std::vector<Dishes*> drinks;
    for (const auto& d : dishes)
        if (d && d->type == eMenuType::YinPin) drinks.push_back(d.get());
    // Without a drink there would be nothing to index. Each place draws separately, so with two
    // drinks and four places one drink may appear several times and the other not at all.
    if (!drinks.empty())
        for (auto& p : M_Dishes)
            if (p && p->menuType == eMenuType::YinPin && !p->showsDish())
                p->Load(drinks[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(drinks.size())))]);
    for (const auto& d : dishes)
        if (d && d->type != eMenuType::YinPin) DishCookDone(d.get());
}

// The places themselves stay, hidden and free, for the next order.
void DishPlateGroup::Clear() {
    menu.reset();
    for (auto& p : M_Dishes)
        if (p) p->Clear();
}

// ---- SceneDishPlate ----

void SceneDishPlate::AddListners() { events_.Listen(this, &SceneDishPlate::OnGuideFinished); }

void SceneDishPlate::SetMenu(std::shared_ptr<Menu> m) {
    menu = m;
    // A null menu counts as size 0, which matches no arrangement and so keeps the current group.
    // If none was ever picked, HideExcept gets null and hides all three.
    int n = m ? m->GroupSize() : 0;
    if (n == 7) curGroup = group7;
    else if (n == 4) curGroup = group4;
    else if (n == 2) curGroup = group2;
    HideExcept(curGroup.get());
    if (curGroup) {
        curGroup->EnsurePlaces();
        curGroup->SetMenu(m);
    }
}

void SceneDishPlate::HideExcept(DishPlateGroup* group) {
    for (DishPlateGroup* g : {group2.get(), group4.get(), group7.get()})
        if (g) g->gameObject()->SetActive(g == group);
}

void SceneDishPlate::Clear() {
    if (curGroup) curGroup->Clear();
}

void SceneDishPlate::RefreshVisible() { gameObject()->SetActive(GuideManager::instance()->GuideFinished()); }

// ---- DishPanel ----

void DishPanel::AddListners() {
    if (DishOKButton) DishOKButton->AddClickListner([this] { DishOKButtonClicked(); }, 0.2f);
    RefreshDishOKButton();
}

// Links both ways: the menu learns its panel here, and the panel shares ownership of the menu. A
// null menu detaches the panel and hides the button.
void DishPanel::SetData(std::shared_ptr<Menu> m) {
    menu = m;
    if (m) m->dishPanel = this;
    if (dishPlate) dishPlate->SetMenu(m);
    RefreshDishOKButton();
}

void DishPanel::RefreshDishOKButton() {
    if (DishOKButton) DishOKButton->gameObject()->SetActive(menu && menu->AllCooked());
}

void DishPanel::DishCookDone(Dishes* d) {
    if (dishPlate && dishPlate->curGroup) dishPlate->curGroup->DishCookDone(d);
    // This dish may have been the last one missing, so the button is checked after each.
    RefreshDishOKButton();
}

// Leaves the menu alone, so a later RefreshDishOKButton shows the button again if the order is
// still complete.
void DishPanel::HideDishOKButton() {
    if (DishOKButton) DishOKButton->gameObject()->SetActive(false);
}

void DishPanel::ServeDish() {
    // The menu goes first, so that the refresh below hides the button. ArrangeDishPanel comes last
    // because it can give this panel a new order, which the clearing would otherwise wipe.
    menu.reset();
    if (dishPlate && dishPlate->curGroup) dishPlate->curGroup->Clear();
    RefreshDishOKButton();
    MenuManager::instance()->ArrangeDishPanel(this);
}

void DishPanel::DishOKButtonClicked() {
    if (!menu) return;
    // A local copy keeps the order alive to the end of this method, even if serving it resets the
    // panel's own pointer.
    std::shared_ptr<Menu> m = menu;
    float started = engine::Time::time();
    // Without a group or table the tray's target is the panel itself.
    engine::Vector3 target = transform()->position();
    if (CustomerGroupController* g = m->customerGroupController.get())
        if (Table* t = g->table.get()) target = t->transform()->position();
    // Set ahead of ServeDish so that the flag is already in place during that call.
    m->manulServed = true;
    engine::Vector3 from = transform()->position();
    // Captures plain values and not `this`, so the tray can still fly if the panel is gone when
    // loading ends.
    Utils::Loader().LoadSceneObject(kFlyMenu, nullptr, [started, target, from](engine::GameObject* tray) {
        if (!tray) return;
        tray->transform()->SetPosition(from);
        // Loading time is taken off the flight so that the tray lands one second after the tap: a
        // load of 0.3 s leaves 0.7 s, and one of 1.2 s leaves the minimum of 0.1 s.
        float duration = std::max(started + 1.0f - engine::Time::time(), 0.1f);
        engine::Ref<engine::GameObject> ref = tray;
        engine::Tweens::Move(tray->transform(), target, duration).OnComplete([ref] {
            if (ref) Utils::Loader().Release(ref.get());
        });
    });
    m->ServeDish(1.0f);
    m->ClearDishPanel();
}

// ---- DishPanelManager ----

void DishPanelManager::OnCreate() {
    instance = this;
    MainMonoBase::OnCreate();
    // Lists that were filled beforehand are kept; the hierarchy is searched just when there are no
    // panels.
    if (dishPanels.empty()) SetDefault();
}

void DishPanelManager::SetDefault() {
    dishPanels = RefsInHierarchy<DishPanel>(gameObject());
    sceneDishPlates = RefsInHierarchy<SceneDishPlate>(gameObject());
}

// ---- RoomDishGroup ----

void RoomDishGroup::OnCreate() {
    MainMonoBase::OnCreate();
    sceneDishes = RefsInHierarchy<SceneDish>(gameObject());
    Clear();
}


void RoomDishGroup::ShowDishes(Dishes* d) { LoadFirstFree(sceneDishes, d ? d->type : eMenuType::AllOK, d); }

// Ignores the dish's own type and looks for an AllOK place, whereas ShowDishes matches the type.
void RoomDishGroup::SetAllOK(Dishes* d) { LoadFirstFree(sceneDishes, eMenuType::AllOK, d); }

bool RoomDishGroup::HasFreeAllOK() const {
    return std::any_of(sceneDishes.begin(), sceneDishes.end(),
                       [](const engine::Ref<SceneDish>& p) { return p && p->menuType == eMenuType::AllOK && !p->showsDish(); });
}

void RoomDishGroup::ShowEmpty() {
    for (auto& p : sceneDishes)
        if (p) p->ShowEmpty();
}

void RoomDishGroup::Clear() {
    for (auto& p : sceneDishes)
        if (p) p->Clear();
}

// ---- RoomDishPlate ----

void RoomDishPlate::ShowTableDishes() {
    if (!menu) return;
    // A list of its own, so that shared dishes can be taken out without changing the menu. With
    // two settings and an order of one drink, one dessert and mains A, B and C, both settings get
    // the drink and dessert, A goes to the first, B to the second and C to either.
    std::vector<Dishes*> work;
    for (const auto& d : menu->dishesGroup)
        if (d) work.push_back(d.get());
    // The first drink and the first dessert stand at every place setting.
    for (eMenuType shared : {eMenuType::YinPin, eMenuType::TianDian}) {
        auto it = std::find_if(work.begin(), work.end(), [shared](Dishes* d) { return d->type == shared; });
        if (it == work.end()) continue;
        for (auto& g : roomDishGroups)
            if (g) g->ShowDishes(*it);
        // Just the first of the type is removed; a second drink or dessert is then handed out like
        // a main dish.
        work.erase(it);
    }
    // One dish at each setting, then the next at a setting drawn at random. A short order leaves
    // the remaining places empty.
    size_t next = 0;
    for (auto& g : roomDishGroups)
        if (g && next < work.size()) g->SetAllOK(work[next++]);
    // Places one extra dish at most; any beyond that are not drawn.
    if (next < work.size() && !roomDishGroups.empty()) {
        auto& g = roomDishGroups[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(roomDishGroups.size())))];
        if (g) g->SetAllOK(work[next]);
    }
}

void RoomDishPlate::ShowEmpty() {
    for (auto& g : roomDishGroups)
        if (g) g->ShowEmpty();
}

void RoomDishPlate::Clear() {
    for (auto& g : roomDishGroups)
        if (g) g->Clear();
}

// ShowTableDishes draws nothing while this list is empty, so fill it first.
void RoomDishPlate::SetDefault() { roomDishGroups = RefsInHierarchy<RoomDishGroup>(gameObject()); }

// ---- TableMenuSkillItem ----

void TableMenuSkillItem::AddListners() {
    // `callback` is read at the tap, so SetData may come before or after this.
    if (SkillButton)
        SkillButton->AddClickListner(
            [this] {
                if (callback) callback(transform(), TipsText());
            },
            0.2f);
}

void TableMenuSkillItem::SetData(const Configs::EmployeeSkillItem* s,
                                 std::function<void(engine::Transform*, const std::string&)> cb) {
    // Kept as a raw pointer and read again by TipsText, so the row must outlive this item.
    skill = s;
    callback = std::move(cb);
    if (s && icon) Loader().GetSpriteAtlas(icon.get(), s->atlas, s->icon);
}

std::string TableMenuSkillItem::TipsText() const {
    if (!skill) return std::string();
    std::string text = Configs::TranslateLanguage(skill->tips);
    // Stops after 26 values, where the letters A to Z run out.
    for (size_t i = 0; i < skill->num.size() && i < 26; ++i) {
        std::string key = std::string("{") + static_cast<char>('A' + i) + "}";
        std::string value = Decimal(skill->num[i]);
        // With 12.5 as the first value, "{A}%" becomes "12.5%". The search goes on behind the
        // inserted text, so that text isn't scanned again.
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

}  // namespace Tolmek_HotFix

namespace Tolmek_HotFix {
namespace {
// The constant exists for its initializer, which registers the reset at program start.
[[maybe_unused]] const bool kResetJoined =
    engine::Resets::Join(engine::Resets::Floor::Game, [] { DishPanelManager::instance.reset(); });
}  // namespace
}  // namespace Tolmek_HotFix
