/*
 * Builds the second floor, its elf tree, the elves and the restaurant stair out of a JSON layout
 * and placeholder sprites, and drives their behaviour. The builders are registered as templates;
 * they wire up the components, whose OnCreate then connects buttons and events. Tapping the stair
 * loads the floor, after which the tutorial or the stored callback runs. Tree slots, sign and elf
 * panels show records owned by Floor2Data, holding them as raw pointers, and refresh by timers and
 * events. Elves patrol in a coroutine that stops for taps and for the tutorial.
 */
#include "game/floor2/floor2_scene.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/random.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/render/camera.h"
#include "game/managers/simulation_timer.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/extensions/game_random.h"
#include "game/floor2/basket_manager.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/ui/elf_tree_ui.h"
#include "game/managers/extension_scene_manager.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/scene_button.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

using json = nlohmann::json;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace ui = engine::ui;

constexpr const char* kLayoutFile = "maps/floor2.json";

// A negative lookup result is raised to 0, so a name without a layer ends up on layer 0.
int Layer(const char* name) { return std::max(0, engine::LayerMask::NameToLayer(name)); }
// Needs an array of at least two numbers; at() throws on a shorter one. Depth is fixed at 0.
Vector3 V(const json& a) { return {a.at(0).get<float>(), a.at(1).get<float>(), 0}; }
// Takes the seven-character form only: "#fab428" becomes 250, 180, 40. A string of another length,
// or without the leading #, gives white.
Color Hex(const std::string& s) {
    unsigned v = 0xffffff;
    if (s.size() == 7 && s[0] == '#') std::sscanf(s.c_str() + 1, "%6x", &v);
    return Color::FromBytes(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

// Reads the file anew on each call. A missing or malformed file is logged and becomes an empty
// object, so the callers' value() defaults take over and the floor is built without pieces.
json Layout() {
    std::ifstream in(engine::Application::streamingAssetsPath + "/" + kLayoutFile);
    if (!in) {
        engine::Debug::LogError(std::string("没有二楼布局: ") + kLayoutFile);
        return json::object();
    }
    try {
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(text.str());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("二楼布局读不出: ") + e.what());
        return json::object();
    }
}

// "at" and "size" are required and throw when absent; the other keys have defaults.
GameObject* Piece(const json& p, Transform* parent) {
    GameObject* g = GameObject::Create(p.value("name", "piece"), parent);
    g->layer = Layer("Scene");
    g->transform()->localPosition = V(p.at("at"));
    Vector3 size = V(p.at("size"));
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    // The layout gives sizes in world units and the placeholder takes a hundred times that: 1.6 by
    // 1.2 asks for 160 by 120.
    r->sprite = engine::Sprite::Placeholder(p.value("label", ""), size.x * 100, size.y * 100);
    r->color = Hex(p.value("color", "#ffffff"));
    r->sortingOrder = p.value("order", 0);
    return g;
}

ui::W WorldCanvas(const char* name, Transform* parent, Vector3 local, float w, float h, int order) {
    ui::W canvas = ui::RootCanvas(name, order, parent);
    canvas.go()->layer = Layer("SceneUI");
    canvas.Get<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    canvas.transform()->localPosition = local;
    // One canvas unit is a hundredth of a world unit, so the tree's 300 by 260 canvas covers 3 by
    // 2.6 units under an unscaled parent.
    canvas.transform()->localScale = {0.01f, 0.01f, 1};
    canvas.Size(w, h);
    return canvas;
}

// The scene's buttons sit on world canvases that win the hit over the screens; while a screen is
// open they take no taps, or a tap on a screen would also press the tree behind it.
bool SceneTapsAllowed() {
    // The main screen, the message screen and the tutorial mask do not block taps, and neither
    // does a screen that is listed but not active in the hierarchy.
    for (const auto& [name, ui] : UIManager::Showing())
        // The tutorial's mask lets taps through its hole only, so the scene stays tappable under it.
        if (ui && name != eUIType::MainUI && name != eUIType::MessageUI && name != eUIType::DigHoleUI &&
            ui->gameObject()->activeInHierarchy())
            return false;
    return true;
}

// Switches the button's own graphic as a hit target, so the button keeps its look while it is
// closed to taps. It is called each frame and writes only on a change.
void AllowTaps(ButtonExt* b, bool on) {
    if (!b) return;
    if (auto* g = b->GetComponent<engine::Graphic>(); g && g->raycastTarget != on) g->raycastTarget = on;
}

// The parts are not padded: 3725 seconds read "1:2:5". Negative time, as from a deadline already
// past, reads "0:0:0".
std::string Clock(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60);
}

GameObject* BuildScene(Transform* parent) {
    json layout = Layout();
    GameObject* scene = GameObject::Create("Floor2Scene", parent);
    for (const json& p : layout.value("pieces", json::array())) Piece(p, scene->transform());
    // GetPatrolPoint looks this node up by the path "Floor2Scene/ElfPoints" and picks among its
    // children by index, so the two names must stay as they are and the node must hold nothing but
    // points.
    GameObject* points = GameObject::Create("ElfPoints", scene->transform());
    int i = 0;
    for (const json& p : layout.value("elfPoints", json::array())) {
        GameObject* pt = GameObject::Create(std::to_string(i++), points->transform());
        pt->transform()->localPosition = V(p);
    }
    return scene;
}

GameObject* BuildTree(Transform* parent) {
    json layout = Layout().value("tree", json::object());
    GameObject* go = GameObject::Create("ElfTree", parent);
    // Stays inactive until the parts are wired: ElfTree::OnCreate reads slots and TreeButton, and
    // would find them empty if it ran at AddComponent.
    go->SetActive(false);
    go->transform()->localPosition = V(layout.value("at", json::array({0, 2})));
    for (const json& p : layout.value("pieces", json::array())) Piece(p, go->transform());
    auto* tree = go->AddComponent<ElfTree>();
    ui::W trunk = WorldCanvas("TreeCanvas", go->transform(), {0, 0.6f, 0}, 300, 260, 20);
    ui::W tap = AddButton(trunk, "TreeButton", "", 20);
    // Zero alpha keeps the tree's picture visible while the graphic remains as a tap target.
    tap.Stretch().Color(Color{1, 1, 1, 0});
    tree->TreeButton = tap.Get<ButtonExt>();
    int n = 0;
    for (const json& f : layout.value("fruits", json::array())) {
        ++n;
        GameObject* pos = GameObject::Create("ElfFruitSlot" + std::to_string(n), go->transform());
        pos->transform()->localPosition = V(f);
        auto* slot = pos->AddComponent<ElfFruitSlot>();
        ui::W c = WorldCanvas("FruitCanvas", pos->transform(), {0, 0, 0}, 90, 90, 22);
        ui::W b = AddButton(c, "SlotButton", "", 22);
        b.Stretch().Color(Color::FromBytes(250, 240, 200, 235));
        slot->SlotButton = b.Get<ButtonExt>();
        slot->label = b.Find("Txt").Get<TextExt>();
        slot->SelectedArrow = c.Panel("SelectedArrow", Color::FromBytes(250, 180, 40)).Anchor(ui::Top).Pos(0, 24).Size(30, 30).RaycastTarget(false).Active(false).go();
        // The order here decides the data: ElfTree::OnCreate pairs the first slot with the first
        // fruit record, and so on. Reordering the layout's fruits moves the records to other
        // places on the tree.
        tree->slots.emplace_back(slot);
    }
    const json brandAt = layout.value("brand", json::array({1.8, -0.8}));
    GameObject* brandGo = GameObject::Create("Brand", go->transform());
    brandGo->transform()->localPosition = V(brandAt);
    auto* brand = brandGo->AddComponent<ElfTreeBrand>();
    ui::W bc = WorldCanvas("BrandCanvas", brandGo->transform(), {0, 0, 0}, 150, 70, 22);
    ui::W bb = AddButton(bc, "BrandButton", "1级", 30);
    bb.Stretch().Color(Color::FromBytes(120, 80, 40));
    brand->BrandButton = bb.Get<ButtonExt>();
    brand->Txt_Level = bb.Find("Txt").Get<TextExt>();
    brand->RedPoint = bb.Panel("RedPoint", Color::FromBytes(230, 50, 50)).Anchor(ui::TopRight).Size(22, 22).go();
    go->SetActive(true);
    return go;
}

GameObject* BuildElf(Transform* parent) {
    GameObject* go = GameObject::Create("ElfController", parent);
    // Inactive for the same reason as the tree: body, shiny, panel and the panel's buttons must be
    // set before the components start.
    go->SetActive(false);
    auto* c = go->AddComponent<ElfController>();
    GameObject* body = GameObject::Create("Body", go->transform());
    body->layer = Layer("Scene");
    auto* r = body->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Placeholder("", 60, 70);
    r->color = Color::FromBytes(140, 220, 160);
    r->sortingOrder = 60;
    c->body = body;
    GameObject* shine = GameObject::Create("shiny", go->transform());
    shine->layer = Layer("Scene");
    auto* sr = shine->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::Placeholder("", 90, 90);
    sr->color = Color{1, 0.95f, 0.4f, 0.45f};
    // One below the body's 60, so the glow is drawn behind the elf.
    sr->sortingOrder = 59;
    c->shiny = shine;
    ui::W canvas = WorldCanvas("ElfPanel", go->transform(), {0, 0, 0}, 200, 300, 35);
    auto* panel = canvas.Add<ElfPanel>();
    ui::W self = AddButton(canvas, "ButtonSelf", "", 20);
    // Covers the elf's body invisibly; the progress box above it is a separate child that the
    // panel shows and hides.
    self.Anchor(ui::Center).Size(90, 100).Color(Color{1, 1, 1, 0});
    panel->ButtonSelf = self.Get<ButtonExt>();
    ui::W progress = canvas.Panel("ProgressGo", Color::FromBytes(255, 255, 255, 235)).Anchor(ui::Top).Pos(0, 0).Size(200, 130);
    panel->ProgressGo = progress.go();
    ui::W bar = progress.Panel("Bar", Color::FromBytes(200, 200, 200)).Anchor(ui::Bottom).Pos(0, 8).Size(180, 18);
    ui::W fill = bar.Panel("fillImage", Color::FromBytes(90, 190, 110)).Stretch();
    fill.Filled(engine::Image::FillMethod::Horizontal, 0);
    panel->fillImage = fill.Get<engine::Image>();
    ui::W time = AddText(progress, "txt_time", "", 24);
    time.Anchor(ui::Top).Pos(0, -6).Size(190, 40);
    if (auto* t = time.Get<TextExt>()) t->color = Color::FromBytes(60, 60, 60);
    panel->txt_time = time.Get<TextExt>();
    ui::W speed = progress.Node("SpeedUpPanel").Anchor(ui::Bottom).Pos(0, 32).Size(180, 50);
    panel->SpeedUpPanel = speed.go();
    ui::W su = AddButton(speed, "ButtonSpeedUp", "加速", 20);
    su.Stretch().Color(Color::FromBytes(250, 200, 90));
    panel->ButtonSpeedUp = su.Get<ButtonExt>();
    ui::W fin = AddButton(progress, "ButtonLingShiFinished", "收取灵石", 24);
    fin.Anchor(ui::Bottom).Pos(0, 32).Size(180, 50).Color(Color::FromBytes(120, 200, 250));
    panel->ButtonLingShiFinished = fin.Get<ButtonExt>();
    c->panel = panel;
    go->SetActive(true);
    return go;
}

}  // namespace

// ---- stair ----

void StairButton::EnsureInRestaurant() {
    // Can be called repeatedly: OnCreate records the instance, and a later call stops here.
    // Without a map root it does nothing, so a call made once the map exists still succeeds.
    if (instance_) return;
    GameObject* map = MapManager::instance()->mapRoot.get();
    if (!map) map = GameObject::Find(MapManager::kMapRoot);
    if (!map) return;
    json at = Layout().value("stair", json::array({11, 9.8}));
    GameObject* go = GameObject::Create("StairButton", map->transform());
    go->SetActive(false);
    go->layer = Layer("Scene");
    // Set as a world position, unlike the pieces of the floor, whose layout coordinates are local
    // to their parent.
    go->transform()->SetPosition(V(at));
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    if (engine::SpritePtr pic = engine::SpriteLibrary::Find("scene_stairs")) {
        r->sprite = pic;
    } else {
        r->sprite = engine::Sprite::Placeholder("楼梯", 160, 120);
        r->color = Color::FromBytes(170, 140, 210);
    }
    r->sortingOrder = 8;
    go->AddComponent<engine::BoxCollider2D>()->size = {1.6f, 1.2f};
    auto* stair = go->AddComponent<StairButton>();
    // Assigned while the object is inactive, because OnCreate attaches the click handler through
    // TargetButton.
    stair->TargetButton = go->AddComponent<SceneButton>();
    go->SetActive(true);
}

void StairButton::OnCreate() {
    MainMonoBase::OnCreate();
    instance_ = this;
    if (SceneButton* b = TargetButton.get()) b->AddClickListner([] { LoadFloor2(nullptr); });
}

void StairButton::OnTeardown() {
    // Clears the pointer only if it still names this object, so a stair built before the old one
    // is torn down keeps its registration.
    if (instance_.get() == this) instance_ = nullptr;
    MainMonoBase::OnTeardown();
}

void StairButton::LoadFloor2(std::function<void()> callback) {
    // Kept in a member because loading finishes later, in Floor2Loaded, which takes no arguments.
    callback_ = std::move(callback);
    if (!ApproachManager::instance()->IsOpen(kSystem, true)) return;
    ExtensionSceneManager* m = ExtensionSceneManager::Instance();
    // With the floor already loaded, the callback runs at once. The exchange empties callback_
    // first, so a callback that calls LoadFloor2 again can store a new one without it being wiped
    // afterwards.
    if (m->IsFloor2 && !m->IsLoadingFloor2) {
        if (auto run = std::exchange(callback_, nullptr)) run();
        return;
    }
    m->Load([] { Floor2Loaded(); });
}

// Chooses between the tutorial and the stored callback. The tutorial takes over when it is
// available, unfinished and not yet started in this run.
void StairButton::Floor2Loaded() {
    Floor2Data& data = Floor2Data::Current();
    // A line already started in this run (its own stair step loads the floor) is left alone.
    if (Floor2Data::guideAvailable() && data.guideStep.compare(Floor2Data::kGuideDone) < 0 && !Floor2Data::guideStarted()) {
        // Steps are ordered by string comparison, so their names must sort in playing order. A
        // saved step up to kGuideStep is set to kGuideStep; a later one is kept, and the tutorial
        // resumes there.
        if (data.guideStep.compare(kGuideStep) <= 0) data.guideStep = kGuideStep;
        data.Save();
        Floor2Data::tryGuide();
        // The tutorial now leads, so the caller's follow-up is dropped and not run on top of it.
        callback_ = nullptr;
        return;
    }
    if (auto run = std::exchange(callback_, nullptr)) run();
}

// ---- tree ----

void ElfTree::OnCreate() {
    MainMonoBase::OnCreate();
    instance_ = this;
    auto& fruits = Floor2Data::Current().elfFruitSlotDatas;
    // Bounded by both lists: a slot without a record gets no data, and its taps are then ignored;
    // a record without a slot is not shown.
    for (size_t i = 0; i < slots.size() && i < fruits.size(); ++i)
        if (ElfFruitSlot* s = slots[i].get()) s->SetData(fruits[i].get());
    if (ButtonExt* b = TreeButton.get())
        b->AddClickListner([] { OpenFruitScreen(nullptr); }, 0.2f);
    PlayTreeIdle();
}

// Checked every frame because screens open and close without telling the tree.
void ElfTree::Update() {
    const bool on = SceneTapsAllowed();
    AllowTaps(TreeButton.get(), on);
    for (auto& s : slots)
        if (ElfFruitSlot* f = s.get()) AllowTaps(f->SlotButton.get(), on);
    if (ElfTreeBrand* b = ElfTreeBrand::Instance()) AllowTaps(b->BrandButton.get(), on);
}

void ElfTree::OnTeardown() {
    if (instance_.get() == this) instance_ = nullptr;
    MainMonoBase::OnTeardown();
}

void ElfTree::GrowUp() { PlayTreeIdle(); }

void ElfTree::OpenFruitScreen(std::function<void()> shown) {
    // The callback runs even if the screen could not be delivered, so whoever waits on it is not
    // left hanging.
    UIManager::Show<ElfFruitUI>(eUIType::ElfFruitUI, [shown = std::move(shown)](ElfFruitUI* ui) {
        if (ui) ui->SetData();
        if (shown) shown();
    });
}

void ElfFruitSlot::OnCreate() {
    MainMonoBase::OnCreate();
    if (ButtonExt* b = SlotButton.get()) b->AddClickListner([this] { OnSlotButtonClicked(); }, 0.2f);
}

// The record is borrowed and must outlive this component or be replaced by another SetData. The
// direct Refresh fills the label at once, since the loop's first tick comes a second later.
void ElfFruitSlot::SetData(ElfFruitSlotData* slot) {
    data = slot;
    Refresh();
    tick_.DoDelayCall(1.0f, [this] {
        Refresh();
        return false;
    });
}

// The tests run from locked to empty to ripe, and the countdown comes last. A willRipeAt of 0
// means nothing is planted, so it must be caught before the subtraction.
void ElfFruitSlot::Refresh() {
    TextExt* t = label.get();
    if (!t || !data) return;
    if (!data->IsUnlock())
        t->SetText(std::to_string(data->UnlockLevel) + "级");
    else if (data->willRipeAt == 0)
        t->SetText("+");
    else if (data->IsRipe())
        t->SetText("成熟");
    else
        t->SetText(Clock((data->willRipeAt - SimulationTimer::RealTimeStamp() - data->speedUpTime + 999) / 1000));
}

// A tap acts by state: a locked slot ignores it, a ripe one is picked, the very first planting
// happens directly, and the rest opens the fruit screen for this slot.
void ElfFruitSlot::OnSlotButtonClicked() {
    if (!data || !data->IsUnlock()) return;
    Floor2Data& floor = Floor2Data::Current();
    if (data->IsRipe()) {
        // A ripe slot without an elf id has nothing to hand over, so the tap ends here and the
        // record stays as it is.
        if (data->elfId.empty()) return;
        data->PickUp();
        Refresh();
        return;
    }
    // The first fruit is the tree's own gift; the fruit screen plants the others.
    bool anyPlanted = false;
    for (const auto& f : floor.elfFruitSlotDatas) anyPlanted = anyPlanted || f->willRipeAt != 0;
    // The gift needs this slot empty, no elf owned and no other slot planted. Without the last
    // test, tapping a second slot while the first fruit grows would give another.
    if (data->willRipeAt == 0 && floor.elves.empty() && !anyPlanted) {
        data->PlantingELF(1);
        UIManager::ShowMessage(Floor2Texts::kFirstFruit);
        Refresh();
        return;
    }
    // Passing the comparison to all slots moves the arrow: it goes on here and off everywhere
    // else.
    if (ElfTree* tree = ElfTree::Instance())
        for (auto& s : tree->slots)
            if (ElfFruitSlot* f = s.get()) f->Select(f == this);
    // The callback holds the record and not the component, so it does not rely on this slot still
    // existing when the screen appears.
    ElfFruitSlotData* slot = data;
    UIManager::Show<ElfFruitUI>(eUIType::ElfFruitUI, [slot](ElfFruitUI* ui) {
        if (ui) ui->SetData(slot);
    });
}

void ElfFruitSlot::Select(bool on) {
    if (SelectedArrow) SelectedArrow->SetActive(on);
}

// ---- sign ----

void ElfTreeBrand::OnCreate() {
    MainMonoBase::OnCreate();
    instance_ = this;
    events_.Listen(this, &ElfTreeBrand::OnLevelUp);
    events_.Listen(this, &ElfTreeBrand::OnStoreLevel);
    if (ButtonExt* b = BrandButton.get()) b->AddClickListner([] { UIManager::Show(eUIType::ElfTreeDetailsUI); }, 0.2f);
    RefreshText();
    RefreshRedPoint();
}

// Listening ends first, so no event reaches a sign that is being torn down.
void ElfTreeBrand::OnTeardown() {
    events_.Clear();
    if (instance_.get() == this) instance_ = nullptr;
    MainMonoBase::OnTeardown();
}

void ElfTreeBrand::RefreshText() {
    if (TextExt* t = Txt_Level.get()) t->SetText(std::to_string(Floor2Data::Current().elfTree.level.Get()) + "级");
}

// Shows the point when the next level can be afforded and its condition is met. With upType "2:5"
// and a cost of 50, that takes 50 of the item and scene level 5. Kind "1" compares unlocked elves
// instead, and other kinds rest on the item count alone.
void ElfTreeBrand::RefreshRedPoint() {
    const Configs::ElfTreeItem* row = Floor2Data::Current().elfTree.cfg;
    // Without a row or a condition the point keeps its present state and is not hidden.
    if (!row || row->upType.empty() || !RedPoint) return;
    // Cuts at the first colon. Text without one becomes the first half with an empty second half,
    // which counts as 0 below.
    auto split = [](const std::string& s) {
        size_t at = s.find(':');
        return at == std::string::npos ? std::make_pair(s, std::string()) : std::make_pair(s.substr(0, at), s.substr(at + 1));
    };
    auto [kind, nText] = split(row->upType);
    auto [costId, costText] = split(row->upCost);
    int64_t need = costText.empty() ? 0 : std::stoll(costText);
    int64_t n = nText.empty() ? 0 : std::stoll(nText);
    // If the item is not found, energy is null and the point is hidden.
    GameItemBase* energy = ItemManager::instance()->GetItemData("18001", false);
    bool show = energy && energy->count.Get() >= need;
    if (kind == "1") show = show && static_cast<int64_t>(Floor2Data::Current().unlockedElves.size()) >= n;
    if (kind == "2") show = show && PlayerData::data().sceneLevel() >= n;
    RedPoint->SetActive(show);
}

// ---- elves ----

void ElfController::OnCreate() {
    MainMonoBase::OnCreate();
    events_.Listen(this, &ElfController::OnEnableMove);
}

void ElfController::OnTeardown() {
    events_.Clear();
    StopPatrol();
    MainMonoBase::OnTeardown();
}

void ElfController::SetSoul(Elf* e) {
    // Must come first: the panel, the look and the seed below all read the elf from here or from
    // the same argument.
    elfData = e;
    // Each elf walks on a stream of its own from the run's seed, so the draws made downstairs (the
    // customers, the events) never move it: a seeded run walks it the same way every time.
    uint32_t h = 2166136261u;
    // FNV-1a hash of the id; a null elf hashes an empty string and keeps the start value.
    for (unsigned char c : e ? e->id : std::string()) h = (h ^ c) * 16777619u;
    // The sibling index, spread by an odd multiplier, separates the streams of two elves that
    // share an id.
    walk_.seed(engine::Random::Seed() ^ h ^ (static_cast<uint32_t>(transform()->GetSiblingIndex()) * 0x9E3779B9u));
    if (ElfPanel* p = panel.get()) p->SetController(this);
    SetOutLook();
    StartPatrol();
}

void ElfController::SetOutLook() {
    if (!elfData) return;
    if (GameObject* b = body.get()) {
        // Only the body grows; the glow and the panel keep their size.
        float s = elfData->IsStrong ? kStrongScale : 1.0f;
        b->transform()->localScale = {s, s, s};
        if (auto* r = b->GetComponent<engine::SpriteRenderer>()) {
            // Without a config row the id stands in for the name.
            std::string name = elfData->cfg ? Configs::TranslateLanguage(elfData->cfg->name) : elfData->id;
            r->sprite = engine::Sprite::Placeholder(name, 60, 70);
            if (elfData->IsColorful) r->color = Color::FromBytes(240, 170, 220);
        }
    }
    if (GameObject* sh = shiny.get()) sh->SetActive(elfData->IsShiny);
}

// Looks for the points beside the tree first, then in the whole scene, then on the map. If none
// are found, the elf wanders around where it stands.
engine::Vector3 ElfController::GetPatrolPoint() const {
    GameObject* points = nullptr;
    if (ElfTree* tree = ElfTree::Instance())
        if (Transform* scene = tree->transform()->parent())
            if (Transform* p = scene->Find("Floor2Scene/ElfPoints")) points = p->gameObject();
    if (!points) points = engine::GameObject::Find("Floor2Scene/ElfPoints");
    if (!points && MapManager::instance()->mapPoints) points = MapManager::instance()->mapPoints->ElfPoints.get();
    Vector3 at = transform()->position();
    if (points && points->transform()->childCount() > 0) {
        int i = WalkInt(0, points->transform()->childCount());
        at = points->transform()->GetChild(i)->position();
    }
    // Shifts the goal by up to one unit on both axes, so elves sent to the same point spread out.
    // Point (3, 2) gives x from 2 to 4 and y from 1 to 3.
    return {at.x + WalkFloat(-1.0f, 1.0f), at.y + WalkFloat(-1.0f, 1.0f), 0};
}

// Tests may script the game's draws; otherwise the elf's own stream.
int ElfController::WalkInt(int lo, int hi) const {
    // hi is excluded, and an empty range gives lo. With scripted draws the range is passed on
    // unchecked.
    if (GameRandom::scriptedInt || hi <= lo) return GameRandom::scriptedInt ? GameRandom::Range(lo, hi) : lo;
    // The standard distribution includes its upper end, hence hi - 1: WalkInt(0, 100) draws 0 to
    // 99.
    return std::uniform_int_distribution<int>(lo, hi - 1)(walk_);
}

float ElfController::WalkFloat(float lo, float hi) const {
    if (GameRandom::scriptedFloat || hi <= lo) return GameRandom::scriptedFloat ? GameRandom::Range(lo, hi) : lo;
    return std::uniform_real_distribution<float>(lo, hi)(walk_);
}

void ElfController::StartPatrol() {
    // Stops the old routine first; two running at once would pull the elf towards two targets.
    StopPatrol();
    patrolling = true;
    patrol_ = StartCoroutine(DoPatrol());
}

void ElfController::StopPatrol() {
    // PlaySpecial reads this flag to tell a walking elf from one that is held.
    patrolling = false;
    if (patrol_) StopCoroutine(patrol_);
    patrol_ = {};
}

// Walks to a point, pauses, and picks the next one. It has no exit of its own and ends through
// StopPatrol.
engine::Routine ElfController::DoPatrol() {
    while (true) {
        Vector3 target = GetPatrolPoint();
        while (true) {
            Vector3 at = transform()->position();
            Vector3 d{target.x - at.x, target.y - at.y, 0};
            float len = std::sqrt(d.x * d.x + d.y * d.y);
            float step = kSpeed * engine::Time::deltaTime();
            // Snaps to the goal once the rest is within this frame's step. With 0.03 left and a
            // step of 0.05 the elf would otherwise overshoot and swing back. The small limit also
            // keeps the division below away from a zero length, even when deltaTime is 0.
            if (len <= step || len < 1e-3f) {
                transform()->SetPosition(target);
                break;
            }
            transform()->SetPosition({at.x + d.x / len * step, at.y + d.y / len * step, at.z});
            co_await engine::NextFrame{};
        }
        // Draws 0 to 69, seventy in a hundred, rest for 5 to 10 seconds; the others pause for one.
        if (WalkInt(0, 100) < 70) {
            engine::WaitForSeconds rest(WalkFloat(5.0f, 10.0f));
            co_await rest;
        } else {
            engine::WaitForSeconds click(1.0f);  // the "click" special
            co_await click;
        }
    }
}

void ElfController::PlaySpecial() {
    // Read before StopPatrol, which clears the flag. It also makes a second tap within the pause
    // harmless: the elf is not patrolling then, so no second timer starts.
    const bool wasPatrolling = patrolling;
    StopPatrol();
    // An elf the tutorial holds in place stays there.
    if (!wasPatrolling) return;
    // The elf may be released during the second, so the timer goes through a reference it can
    // check.
    engine::Ref<ElfController> self(this);
    Tools::DelayCallOnce::Do(1.0f, [self] {
        if (ElfController* c = self.get()) c->StartPatrol();
    });
}

// The guide coordinates are relative to the floor's root. When no root is found they are returned
// as they are, as a world position.
engine::Vector3 ElfController::GuidePoint() {
    engine::Vector3 at{kGuideX, kGuideY, 0};
    GameObject* root = MapManager::instance()->floor2Root.get();
    if (!root) root = GameObject::Find(MapManager::kFloor2Root);
    if (!root) return at;
    engine::Vector3 o = root->transform()->position();
    return {o.x + at.x, o.y + at.y, 0};
}

void ElfController::DisableMoveInGuide() {
    StopPatrol();
    transform()->SetPosition(GuidePoint());
}

void ElfController::OnEnableMove(EventEnableElfMove& e) {
    if (e.canMove)
        StartPatrol();
    else
        DisableMoveInGuide();
}

void Elf::Load() {
    // The flag covers a second call made while the template is being instantiated, when controller
    // is not yet set.
    if (loading_ || controller) return;
    GameObject* root = MapManager::instance()->floor2Root.get();
    if (!root) root = GameObject::Find(MapManager::kFloor2Root);
    if (!root) return;
    loading_ = true;
    GameObject* go = engine::Templates::Instantiate("ElfController", root->transform());
    loading_ = false;
    if (!go) return;
    ElfController* c = go->GetOrAddComponent<ElfController>();
    controller = c;
    // Placed before SetSoul, which starts the patrol; the first walk then begins at a patrol point
    // and not at the root's origin.
    go->transform()->SetPosition(c->GetPatrolPoint());
    c->SetSoul(this);
}

void Elf::Release() {
    ElfController* c = controller.get();
    // Cleared first, so a later Load can build a new body.
    controller = nullptr;
    if (!c) return;
    // Detached right away, so the floor root stops counting it among its children, whose index
    // feeds the seed of the next elf.
    c->transform()->SetParent(nullptr);
    engine::Object::Destroy(c->gameObject());
}

// ---- panel ----

void ElfPanel::OnCreate() {
    MainMonoBase::OnCreate();
    events_.Listen(this, &ElfPanel::OnFinished);
    // Notes the frame of a button click, so Update does not take the same press for a tap outside
    // and close the box.
    auto mark = [this] { ignoreFrameCount = static_cast<int>(engine::Time::frameCount()); };
    if (ButtonExt* b = ButtonSelf.get()) b->AddClickListner([this, mark] { mark(); ButtonSelfClicked(); }, 0.1f);
    if (ButtonExt* b = ButtonLingShiFinished.get())
        b->AddClickListner([this, mark] { mark(); ButtonLingShiFinishedClicked(); }, 0.1f);
    if (ButtonExt* b = ButtonSpeedUp.get())
        b->AddClickListner([this, mark] {
            mark();
            ButtonSpeedUpClicked();
        }, 0.1f);
    HideProgress();
}

void ElfPanel::SetController(ElfController* c) {
    controller = c;
    // The slot comes through the elf, so the controller's elfData must be set before this call. An
    // elf without a house slot leaves it null, and the panel starts hidden.
    slot = c && c->elfData ? c->elfData->elfHouseSlotData : nullptr;
    if (slot && slot->HasFinished())
        ShowFinished();
    else
        HideProgress();
}

void ElfPanel::ButtonSelfClicked() {
    if (ElfController* c = controller.get()) c->PlaySpecial();
    ShowProgress();
}

void ElfPanel::ButtonSpeedUpClicked() {
    ElfHouseSlotData* s = slot;
    if (!s) return;
    UIManager::Show<ElfStoneSpeedUpUI>(eUIType::ElfStoneSpeedUpUI, [s](ElfStoneSpeedUpUI* ui) {
        if (ui) ui->SetData(s);
    });
}

// Opens the box with a countdown and a timed close. The collect button is hidden before the
// refresh, because the refresh shows it again if the stone is already finished.
void ElfPanel::ShowProgress() {
    if (ProgressGo) ProgressGo->SetActive(true);
    if (ButtonLingShiFinished) ButtonLingShiFinished->gameObject()->SetActive(false);
    RefreshCountdown();
    countdown_.DoDelayCall(1.0f, [this] {
        RefreshCountdown();
        // Returning true ends the loop, so it stops ticking once the stone is finished.
        return slot && slot->HasFinished();
    });
    engine::Ref<ElfPanel> self(this);
    hide_.DoDelayCall(kHideAfter, [self] {
        if (ElfPanel* p = self.get()) p->HideProgress();
    });
}

void ElfPanel::RefreshCountdown() {
    if (!slot) return;
    if (slot->HasFinished()) {
        ShowFinished();
        return;
    }
    const int64_t now = SimulationTimer::RealTimeStamp();
    const int64_t left = slot->willFinishAt - now - slot->speedUpTime;
    if (TextExt* t = txt_time.get()) t->SetText(Clock((left + 999) / 1000));
    const int64_t whole = slot->willFinishAt - slot->startAt;
    // The bar shows the elapsed share, speed-up included. For a 60000 ms stone, 30000 ms in and
    // sped up by 15000, 15000 are left and the bar stands at 0.75. A length of zero counts as
    // full, which avoids dividing by zero.
    if (engine::Image* f = fillImage.get()) f->SetFillAmount(whole > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(whole) : 1.0f);
    if (SpeedUpPanel) SpeedUpPanel->SetActive(true);
}

void ElfPanel::HideProgress() {
    // Both timers are dropped, or an old one could close or redraw a box opened later.
    hide_.Clear();
    countdown_.Clear();
    if (ProgressGo) ProgressGo->SetActive(false);
    if (SpeedUpPanel) SpeedUpPanel->SetActive(false);
    if (ButtonSelf) ButtonSelf->gameObject()->SetActive(true);
    if (ButtonLingShiFinished) ButtonLingShiFinished->gameObject()->SetActive(false);
}

void ElfPanel::ShowFinished() {
    countdown_.Clear();
    if (engine::Image* f = fillImage.get()) f->SetFillAmount(1);
    if (TextExt* t = txt_time.get()) t->SetText("灵石已完成");
    if (ProgressGo) ProgressGo->SetActive(true);
    // The elf's own button gives way to the collect button, so a tap on the body no longer reopens
    // the countdown.
    if (ButtonSelf) ButtonSelf->gameObject()->SetActive(false);
    if (ButtonLingShiFinished) ButtonLingShiFinished->gameObject()->SetActive(true);
    if (SpeedUpPanel) SpeedUpPanel->SetActive(false);
}

// Returns whether a stone was collected; without a slot, an elf or a finished stone nothing
// changes.
bool ElfPanel::ButtonLingShiFinishedClicked() {
    ignoreFrameCount = static_cast<int>(engine::Time::frameCount());
    if (!slot || !slot->elf || !slot->HasFinished()) return false;
    // Copied before the slot is emptied and restarted, so the item, the log and the flight all
    // name the stone that was finished.
    const std::string stone = slot->elf->StoneId;
    slot->PickUpLingShi();
    slot->StartProduceLingShi();
    ItemManager::instance()->AddItem(eOtherSource::None, stone, 1);
    engine::Debug::Log("收取灵石 " + stone + " 精灵屋" + std::to_string(slot->index));
    FlyLingShi::Fly(stone, transform()->position(), "Btn_Order");
    HideProgress();
    return true;
}

void ElfPanel::OnFinished(EventLingShiFinished& e) {
    // The event reaches every panel, so each picks out its own slot. The null test keeps a panel
    // without a slot from matching an event without one.
    if (e.elfHouseSlotData && e.elfHouseSlotData == slot) ShowFinished();
}

void ElfPanel::Update() {
    const bool taps = SceneTapsAllowed();
    AllowTaps(ButtonSelf.get(), taps);
    AllowTaps(ButtonLingShiFinished.get(), taps);
    AllowTaps(ButtonSpeedUp.get(), taps);
    // While the tutorial is available and unfinished, a tap elsewhere does not close the box.
    if (Floor2Data::guideAvailable() && Floor2Data::Current().guideStep != Floor2Data::kGuideDone) return;
    if (!ProgressGo || !ProgressGo->activeSelf() || !engine::Input::GetMouseButton(0)) return;
    // Skips a press that a panel button handled in this frame, and leaves a finished stone's box
    // open until it is collected.
    if (ignoreFrameCount == static_cast<int>(engine::Time::frameCount()) || (slot && slot->HasFinished())) return;
    // Holding the button down must not restart the delay each frame, or the box would stay open
    // until release.
    if (tapAway_.IsPending()) return;
    engine::Ref<ElfPanel> self(this);
    tapAway_.DoDelayCall(0.1f, [self] {
        if (ElfPanel* p = self.get()) p->HideProgress();
    });
}

// ---- the flying stone ----

void FlyLingShi::Fly(const std::string& stoneId, engine::Vector3 worldFrom, const char* toButton) {
    // A small stone picture rises from below the button it flies into, over one second.
    (void)worldFrom;
    GameObject* target = GameObject::Find(toButton);
    // The flight is decoration: with the button missing or hidden, or an id without an item row,
    // it is left out and the caller carries on.
    if (!target || !target->activeInHierarchy() || !Configs::instance().GameItem().Find(stoneId)) return;
    // The icon becomes a sibling of the button, so it shares the button's canvas.
    Transform* layer = target->transform()->parent();
    if (!layer) return;
    ui::W parentW(layer->gameObject());
    ui::W icon = parentW.Panel("FlyLingShi", Color::FromBytes(120, 210, 160));
    icon.Size(60, 60).RaycastTarget(false);
    Vector3 end = target->transform()->position();
    icon.transform()->SetPosition({end.x, end.y - 3.0f, end.z});
    engine::Tweens::Move(icon.transform(), end, 1.0f);
    // Outlives the one-second move by 0.05 seconds, so the icon arrives before it goes.
    engine::Object::Destroy(icon.go(), 1.05f);
}

// The names are lookup keys: Elf::Load instantiates "ElfController", so renaming one here means
// renaming it where it is used.
void RegisterFloor2Templates() {
    engine::Templates::Register("Floor2Scene", BuildScene);
    engine::Templates::Register("ElfTree", BuildTree);
    engine::Templates::Register("ElfController", BuildElf);
}

namespace {
// Runs during static initialization; the comma chain is there for its effects and ends in true.
// The hooks look up the tree and sign when called, so with the floor not loaded they do nothing.
[[maybe_unused]] const bool kInstalled =
    (RegisterFloor2Templates(),
     ApproachHooks::loadFloor2.Install([](std::function<void()> then) { StairButton::LoadFloor2(std::move(then)); }),
     Floor2Data::growTree.Install([] {
         if (ElfTree* t = ElfTree::Instance()) t->GrowUp();
     }),
     Floor2Data::refreshTreeRed.Install([] {
         if (ElfTreeBrand* b = ElfTreeBrand::Instance()) b->RefreshRedPoint();
     }),
     // A stone the basket takes flies from its elf to the main screen's basket button.
     BasketManager::flyToBasket.Install([](ElfHouseSlotData*, const std::string& stone) {
         FlyLingShi::Fly(stone, engine::Vector3{}, "Btn_Basket");
     }),
     true);
}  // namespace

}  // namespace Tolmek_HotFix
