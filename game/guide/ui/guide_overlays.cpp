/*
 * Two of these overlays share one path: a caller hands in a callback, the screen plays to its end,
 * then it closes and the callback runs once. AwakeEffectUI watches a skeleton animation from
 * Update, while Show6DishesUI runs a coroutine that switches on the rows OnCreate found and allows
 * closing last. The black layers work apart from this, as static switches acting through
 * BlackUI::Instance, which stays empty until Create has run.
 */
#include "game/guide/ui/guide_overlays.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "engine/ui/input.h"
#include "game/configs/configs.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {
// Writes only a real change, so asking twice for one state does not switch the object again; null
// is ignored.
void SetShown(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
// The starting dishes, one per menu type.
const char* const kStartingDishes[] = {"R001", "R101", "R201", "R301", "R401", "R501"};
}  // namespace

// ---- black layers ----

void BlackUI::OnCreate() {
    MainMonoBase::OnCreate();
    Instance = this;
}

void BlackUI::OnTeardown() {
    // Only the current holder clears Instance, so a late teardown of an older BlackUI leaves a
    // newer one in place.
    if (Instance.get() == this) Instance = nullptr;
    MainMonoBase::OnTeardown();
}

void BlackUI::Show100Black(bool on) {
    if (BlackUI* b = Instance.get()) SetShown(b->black100percent.get(), on);
}
void BlackUI::Show30Black(bool on) {
    if (BlackUI* b = Instance.get()) SetShown(b->black30percent.get(), on);
}
void BlackUI::BlockAll(bool on) {
    if (BlackUI* b = Instance.get()) SetShown(b->blockAll.get(), on);
}

BlackUI* BlackUI::Create() {
    if (BlackUI* b = Instance.get()) return b;
    ui::W root = ui::RootCanvas("BlackUI", kSortingOrder);
    root.go()->DontDestroyOnLoad();
    // The root is inactive while the component and its three layers are put together and goes
    // active last, when every layer reference is filled.
    root.go()->SetActive(false);
    auto* b = root.Add<BlackUI>();
    b->black100percent = root.Panel("black100percent", Color{0, 0, 0, 1}).Stretch().Active(false).go();
    b->black30percent = root.Panel("black30percent", Color{0, 0, 0, 0.3f}).Stretch().Active(false).go();
    b->blockAll = root.Panel("blockAll", Color{0, 0, 0, 0}).Stretch().Active(false).go();
    root.go()->SetActive(true);
    return b;
}

// ---- eye opening ----

void AwakeEffectUI::RegisterCallback(std::function<void()> cb) {
    callback_ = std::move(cb);
    engine::SkeletonGraphic* g = skeletonGraphic.get();
    if (!g || !g->valid()) {
        // Without the animation there is nothing to wait for.
        playing_ = false;
        if (auto done = std::exchange(callback_, nullptr)) done();
        Close();
        return;
    }
    g->state.SetAnimation(0, kAnimation, false);
    playing_ = true;
}

void AwakeEffectUI::Update() {
    if (!playing_) return;
    engine::SkeletonGraphic* g = skeletonGraphic.get();
    // No graphic or an empty track counts as finished, so the callback still runs if the animation
    // vanishes midway.
    auto entry = g ? g->state.GetCurrent(0) : nullptr;
    if (entry && !entry->IsComplete()) return;
    playing_ = false;
    if (auto done = std::exchange(callback_, nullptr)) done();
    Close();
}

void AwakeEffectUI::RegisterTemplate() {
    RegisterScreen<AwakeEffectUI>(eUIType::AwakeEffectUI, [](ui::W& w, AwakeEffectUI& s) {
        w.Panel("Bg", Color{0, 0, 0, 1}).Stretch();
        ui::W eye = w.Node("Eye").Anchor(ui::Center).Size(10, 10);
        if (auto data = engine::SkeletonData::Load("AwakeEye")) {
            auto* g = engine::SkeletonGraphic::NewSkeletonGraphicGameObject(data, eye.transform());
            g->transform()->localScale = {6, 6, 1};
            s.skeletonGraphic = g;
        }
    }, ScreenLook{false, false});
}

// ---- the six dishes ----

void GuideDishesItem::OnEnable() {
    if (recipeID.empty()) return;
    if (const auto* row = Configs::Get_Recipe(recipeID))
        if (TextExt* t = dishName.get()) t->text(Configs::TranslateLanguage(row->name));
}

void Show6DishesUI::OnCreate() {
    UIBase::OnCreate();
    if (ButtonExt* b = buttonSkip.get()) b->SetActive(false);
    guideDishes.clear();
    // Every row of the subtree, a parent before its children.
    std::vector<engine::Transform*> open{transform()};
    // Depth-first walk: the front node is taken and its children go in at the front, in order. For
    // a root with A (child A1) and B the visits are root, A, A1, B, and Reveal shows the rows in
    // that order.
    while (!open.empty()) {
        engine::Transform* t = open.front();
        open.erase(open.begin());
        if (auto* row = t->gameObject()->GetComponent<GuideDishesItem>()) guideDishes.emplace_back(row);
        std::vector<engine::Transform*> children;
        for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i));
        open.insert(open.begin(), children.begin(), children.end());
    }
    for (auto& row : guideDishes)
        if (GuideDishesItem* r = row.get()) r->gameObject()->SetActive(false);
}

void Show6DishesUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = buttonSkip.get()) b->AddClickListner([this] { Finish(); });
}

void Show6DishesUI::SetData(std::function<void()> cb) {
    callback = std::move(cb);
    StartCoroutine(Reveal(engine::Ref<Show6DishesUI>(this)));
}

// The screen can go away during a wait, so the pointer is fetched from the Ref again after each
// one. The first row shows at once; six rows with kStep 0.3 put the last at about 1.5 s and the
// way out at about 1.8 s.
engine::Routine Show6DishesUI::Reveal(engine::Ref<Show6DishesUI> self) {
    engine::WaitForSeconds step(kStep);
    Show6DishesUI* s = self.get();
    if (!s) co_return;
    size_t n = s->guideDishes.size();
    for (size_t i = 0; i < n; ++i) {
        s = self.get();
        if (!s) co_return;
        if (GuideDishesItem* row = s->guideDishes[i].get()) row->gameObject()->SetActive(true);
        co_await step;
    }
    s = self.get();
    if (!s) co_return;
    s->M_CanClose = true;
    if (ButtonExt* b = s->buttonSkip.get()) b->SetActive(true);
}

void Show6DishesUI::Update() {
    if (M_CanClose && !closed_ && engine::Input::anyKeyDown()) Finish();
}

void Show6DishesUI::Finish() {
    // Both the button and Update lead here; closed_ lets only the first through, so the callback
    // cannot run twice.
    if (!M_CanClose || closed_) return;
    closed_ = true;
    auto done = callback;  // the close may free this screen
    Close();
    if (done) done();
}

void Show6DishesUI::RegisterTemplate() {
    RegisterScreen<Show6DishesUI>(eUIType::Show6DishesUI, [](ui::W& w, Show6DishesUI& s) {
        w.Panel("Bg", Color{0, 0, 0, 0.75f}).Stretch();
        TopText(w, "Txt_Title", "今日菜单", 56, Color::white(), 0, -180, 900, 90);
        // Three columns: 3 * 300 + 2 * 30 = 960 fills the width, and two rows take 2 * 340 + 30 =
        // 710 of the 720 height.
        ui::W grid = w.Grid("Dishes", {300, 340}, {30, 30}, 3).Anchor(ui::Center).Pos(0, 40).Size(960, 720);
        for (const char* id : kStartingDishes) {
            ui::W cell = grid.Panel(std::string("Dish_") + id, Color::FromBytes(255, 246, 228));
            auto* row = cell.Add<GuideDishesItem>();
            row->recipeID = id;
            row->icon = cell.Panel("icon", Color::FromBytes(236, 160, 90)).Anchor(ui::Top).Pos(0, -30).Size(200, 200).Get<engine::Image>();
            // The id is only the starting text; OnEnable puts the translated name over it when the
            // recipe has a row.
            row->dishName = InkText(cell, "dishName", id, 40, Color::FromBytes(73, 53, 51)).Anchor(ui::Bottom).Pos(0, 20).Size(280, 70)
                                .Get<TextExt>();
        }
        s.buttonSkip = AddButton(w, "buttonSkip", "跳过", 40).Anchor(ui::Bottom).Pos(0, 200).Size(300, 100).Get<ButtonExt>();
    }, ScreenLook{false, false});
}

namespace {
// The comma expression runs both registrations while the globals are initialised; the value itself
// is not used.
[[maybe_unused]] const bool kTemplates = (AwakeEffectUI::RegisterTemplate(), Show6DishesUI::RegisterTemplate(), true);
}  // namespace

}  // namespace Tolmek_HotFix
