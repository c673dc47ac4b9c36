/*
 * Turns the named points of a restaurant map into working tables, queue seats, stoves and dish
 * panels, drawn with placeholder sprites and world-space canvases. Attach goes through the map's
 * children: BuildTable assembles each table and the registry is filled from them, then come the
 * queue seats, then the kitchen, which uses the registry to link the room cooks. Plate sets are
 * composed of arrangements, and arrangements of single places. Tables and dish panels are
 * assembled while inactive, so their parts are in place before they are switched on.
 * InstallTemplates registers the builders of the carried plate set and the flying tray.
 */
#include "game/restaurant/table_scene.h"

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/kitchen_seat.h"
#include "game/restaurant/rest_area_manager.h"
#include "game/restaurant/table.h"
#include "game/restaurant/table_manager.h"
#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::ui::W;

// A negative lookup result becomes layer 0, so the value can be stored as a layer.
int Layer(const char* name) { return std::max(0, engine::LayerMask::NameToLayer(name)); }

GameObject* Point(const char* name, Transform* parent, Vector3 world) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetPosition(world);
    return g;
}

// Looks at direct children only and returns the first match, or null when there is none; callers
// treat null as "the layout has no such part".
GameObject* ChildNamed(Transform* parent, const std::string& name) {
    for (const auto& c : parent->Children())
        if (c->name == name) return c.get();
    return nullptr;
}

// The facing the layout gives a seat, kept in its tag ("1" to "4").
eTowardDir FacingOf(const GameObject& seat) {
    // A tag of "3" gives the direction with value 3. An empty tag, a longer one such as "12" or a
    // digit outside 1 to 4 gives None, which MakeSeat takes as "leave the default facing".
    const std::string& t = seat.tag;
    if (t.size() == 1 && t[0] >= '1' && t[0] <= '4') return static_cast<eTowardDir>(t[0] - '0');
    return eTowardDir::None;
}

template <typename S>
S* MakeSeat(GameObject* g) {
    // The layout's seats carry their entry and seat points; a bare point stands for both.
    if (!ChildNamed(g->transform(), "EntryPoint")) Point("EntryPoint", g->transform(), g->transform()->position());
    if (!ChildNamed(g->transform(), "SeatPoint")) Point("SeatPoint", g->transform(), g->transform()->position());
    S* s = g->AddComponent<S>();
    // The defaults go in first, so that a facing from the tag overrides them and not the other way
    // round.
    s->SetDefault();
    if (eTowardDir f = FacingOf(*g); f != eTowardDir::None) s->dir = f;
    return s;
}

// A small sprite in the given colour.
engine::SpriteRenderer* Sprite(GameObject* g, float w, float h, Color c, int order) {
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    // Sizes come in world units and the placeholder takes pixels at 100 per unit, so a width of
    // 0.6 asks for 60 pixels.
    r->sprite = engine::Sprite::Placeholder("", w * 100, h * 100);
    r->color = c;
    r->sortingOrder = order;
    return r;
}

// A world-space canvas over a scene object (canvas units are pixels at 100 per world unit).
W WorldCanvas(const char* name, Transform* parent, Vector3 local, float w, float h, int order) {
    W canvas = engine::ui::RootCanvas(name, order, parent);
    canvas.go()->layer = Layer("SceneUI");
    canvas.Get<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    canvas.transform()->localPosition = local;
    // The scale turns canvas pixels into world units: a canvas of 480 by 80 covers 4.8 by 0.8
    // units under an unscaled parent.
    canvas.transform()->localScale = {0.01f, 0.01f, 1};
    canvas.Size(w, h);
    return canvas;
}

Color TypeColour(eMenuType t) {
    switch (t) {
        case eMenuType::QianCai: return Color{0.55f, 0.8f, 0.45f, 1};
        case eMenuType::YinPin: return Color{0.45f, 0.7f, 0.95f, 1};
        case eMenuType::ZhuCai: return Color{0.9f, 0.4f, 0.3f, 1};
        case eMenuType::ShiShu: return Color{0.35f, 0.65f, 0.3f, 1};
        case eMenuType::ZhuShi: return Color{0.95f, 0.85f, 0.5f, 1};
        case eMenuType::TianDian: return Color{0.95f, 0.6f, 0.8f, 1};
        // Types without a colour of their own, such as the AllOK places of a room setting, get
        // this off-white.
        default: return Color{0.95f, 0.95f, 0.9f, 1};
    }
}

// One plate place: the plate, the food on it and the flash around it.
SceneDish* Place(Transform* parent, eMenuType type, Vector3 local, float size, int order) {
    GameObject* g = GameObject::Create("Dish", parent);
    g->transform()->localPosition = local;
    auto* place = g->AddComponent<SceneDish>();
    place->menuType = type;
    place->placeSize = size;
    GameObject* flash = GameObject::Create("Flash", g->transform());
    // The flash is larger than the plate and sorted beneath it, so that just a rim shows around
    // it. For a place of size 0.2 the flash is 0.27 wide, the plate 0.2 and the food 0.14, at
    // order, order + 1 and order + 2.
    Sprite(flash, size * 1.35f, size * 1.35f, Color{1, 0.9f, 0.2f, 0.9f}, order);
    GameObject* plate = GameObject::Create("Plate", g->transform());
    place->plateSp = Sprite(plate, size, size, Color{1, 1, 1, 1}, order + 1);
    GameObject* food = GameObject::Create("Food", g->transform());
    place->dishSp = Sprite(food, size * 0.7f, size * 0.7f, TypeColour(type), order + 2);
    place->flash = flash;
    flash->SetActive(false);
    return place;
}

// An arrangement of places in rows over a surface `w` wide, made when the group is first shown.
DishPlateGroup* Arrangement(const char* name, Transform* parent, std::vector<eMenuType> types, float w, float size,
                            int perRow, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->localPosition = {};
    auto* group = g->AddComponent<DishPlateGroup>();
    // The builder runs after this function has returned, so it holds its own copies of the types
    // and sizes; capturing them by reference would leave it reading dead locals.
    group->buildPlaces = [types = std::move(types), w, size, perRow, order](Transform* under) {
        // Rounds up, so a part-filled last row counts: 7 places at 4 per row make (7 + 3) / 4 = 2
        // rows. With w 1.6 and size 0.2 the columns lie 0.4 apart from x = -0.6, and the rows at y
        // = 0.115 and -0.115, centred on the parent.
        int rows = (static_cast<int>(types.size()) + perRow - 1) / perRow;
        float stepX = w / perRow, stepY = size * 1.15f;
        for (size_t i = 0; i < types.size(); ++i) {
            int r = static_cast<int>(i) / perRow, c = static_cast<int>(i) % perRow;
            Place(under, types[i], {-w / 2 + stepX * (c + 0.5f), stepY * ((rows - 1) / 2.0f - r), 0}, size, order);
        }
    };
    return group;
}

std::vector<eMenuType> Types(std::initializer_list<std::pair<eMenuType, int>> counts) {
    std::vector<eMenuType> out;
    for (auto [t, n] : counts)
        for (int i = 0; i < n; ++i) out.push_back(t);
    return out;
}

SceneDishPlate* PlateSet(Transform* parent, Vector3 local, float w, float size, int order) {
    using T = eMenuType;
    GameObject* g = GameObject::Create("SceneDishPlate", parent);
    g->transform()->localPosition = local;
    auto* plate = g->AddComponent<SceneDishPlate>();
    // The smallest group has 7 places, shown as rows of 4 and 3. The two larger ones have 14
    // places each in two full rows of 7, over the same width, so their columns stand closer
    // together.
    plate->group2 = Arrangement("group2", g->transform(),
                                Types({{T::YinPin, 2}, {T::QianCai, 1}, {T::ZhuCai, 1}, {T::ShiShu, 1}, {T::ZhuShi, 1}, {T::TianDian, 1}}),
                                w, size, 4, order);
    plate->group4 = Arrangement("group4", g->transform(),
                                Types({{T::YinPin, 4}, {T::QianCai, 2}, {T::ZhuCai, 2}, {T::ShiShu, 2}, {T::ZhuShi, 2}, {T::TianDian, 2}}),
                                w, size, 7, order);
    plate->group7 = Arrangement("group7", g->transform(),
                                Types({{T::YinPin, 4}, {T::QianCai, 2}, {T::ZhuCai, 2}, {T::ShiShu, 2}, {T::ZhuShi, 2}, {T::TianDian, 2}}),
                                w, size, 7, order);
    plate->HideExcept(nullptr);
    return plate;
}

W Bubble(W& canvas, const char* name, const char* label, Color colour, float x) {
    W b = AddButton(canvas, name, label, 30);
    b.Size(110, 64).Anchor(engine::ui::Center).Pos(x, 0).Color(colour);
    return b;
}

void PopUp(KitchenSeat* seat);

void BuildTable(GameObject* t, bool room, int roomNo) {
    Transform* tt = t->transform();
    // Parts first, then the creation hooks (which find and bind them).
    bool wasActive = t->activeSelf();
    t->SetActive(false);
    // Seats.
    if (GameObject* seats = ChildNamed(tt, "Seats"))
        for (const auto& s : seats->transform()->Children()) MakeSeat<Seat>(s.get());
    // The facing is set after MakeSeat, so a tag on the clean seat has no effect on it.
    if (GameObject* clean = ChildNamed(tt, "CleanSeat")) MakeSeat<CleanSeat>(clean)->dir = eTowardDir::RightUp;
    // A room's cooking places: the hired chef's and the placeholder chef's.
    engine::Ref<KitchenSeat> cook, virtualCook;
    if (room) {
        GameObject* cookSeats = GameObject::Create("CookSeats", tt);
        GameObject* point = ChildNamed(tt, "Cook");
        // The position is read before the point is moved under CookSeats, and both cooking places
        // are based on it, so the hired and the placeholder chef stand at the same spot. Without a
        // Cook point in the layout, the table's own position serves.
        Vector3 at = point ? point->transform()->position() : tt->position();
        if (point) point->transform()->SetParent(cookSeats->transform());
        else point = Point("Cook", cookSeats->transform(), at);
        cook = MakeSeat<KitchenSeat>(point);
        virtualCook = MakeSeat<KitchenSeat>(Point("VirtualCook", cookSeats->transform(), at));
        cook->IsInHall = virtualCook->IsInHall = false;
        cook->dir = virtualCook->dir = eTowardDir::RightUp;
        // The room's stove shows its dish and takes taps as the hall's do.
        PopUp(cook.get());
        PopUp(virtualCook.get());
    }

    // The bubbles over the table.
    W canvas = WorldCanvas("TablePanel", tt, {0, 1.0f, 0}, 480, 80, 30);
    auto* panel = canvas.Add<TablePanel>();
    panel->CustomerWaitOrder = Bubble(canvas, "CustomerWaitOrder", "点餐", Color{1, 0.8f, 0.3f, 1}, 0).Get<ButtonExt>();
    panel->CustomerWaitPayment = Bubble(canvas, "CustomerWaitPayment", "结账", Color{1, 0.9f, 0.35f, 1}, 0).Get<ButtonExt>();
    panel->WaitCleanUp = Bubble(canvas, "WaitCleanUp", "清理", Color{0.7f, 0.9f, 1, 1}, 0).Get<ButtonExt>();
    // The other three bubbles share the middle of the canvas, while this one sits beside them and
    // can be shown together with one of them. Bubbles are 110 wide, so the offset of 120 leaves a
    // gap of 10.
    panel->ManualCook = Bubble(canvas, "ManualCook", "烹饪", Color{1, 0.6f, 0.4f, 1}, 120).Get<ButtonExt>();
    panel->Clear();

    // The order board.
    W board = WorldCanvas("SceneTableMenu", tt, {room ? 1.5f : 1.25f, 0.35f, 0}, 84, 52, 29);
    auto* menuButton = board.Add<SceneTableMenu>();
    W b = AddButton(board, "ButtonTableMenu", "菜单", 24);
    b.Stretch().Color(Color{0.98f, 0.95f, 0.85f, 1});
    menuButton->ButtonTableMenu = b.Get<ButtonExt>();

    // The plates.
    if (room) {
        GameObject* plateObj = GameObject::Create("RoomDishPlate", tt);
        plateObj->transform()->localPosition = {};
        auto* roomPlate = plateObj->AddComponent<RoomDishPlate>();
        GameObject* seats = ChildNamed(tt, "Seats");
        int i = 0;
        if (seats)
            for (const auto& s : seats->transform()->Children()) {
                // Each setting lies between its seat and the table's middle.
                Vector3 toward = (s->transform()->position() - tt->position()) * 0.55f;
                GameObject* setting = GameObject::Create("Setting_" + std::to_string(++i), plateObj->transform());
                setting->transform()->localPosition = toward;
                using T = eMenuType;
                int n = 0;
                // Lays the four places out two by two around the middle of the setting. The
                // integer division n / 2 picks the row: n = 1 lands at (0.1, -0.1) and n = 2 at
                // (-0.1, 0.1). The increment follows the call through the comma, so each place
                // uses its own n.
                for (T type : {T::YinPin, T::TianDian, T::AllOK, T::AllOK})
                    Place(setting->transform(), type, {(n % 2 - 0.5f) * 0.2f, (n / 2 - 0.5f) * 0.2f, 0}, 0.17f, 10), ++n;
                setting->AddComponent<RoomDishGroup>();
            }
        // Runs after the loop, when each setting already has its places and its group component.
        roomPlate->SetDefault();
        GameObject* cloth = GameObject::Create("TablePlate", tt);
        cloth->transform()->localPosition = {0, 0, 0};
        Sprite(cloth, 1.1f, 0.6f, Color{0.85f, 0.2f, 0.2f, 0.8f}, 4);
        // The cloth gets the same object name that the room table takes as its decoration type
        // below. The two must stay equal, since the cloth refreshes only on events that carry its
        // own type.
        cloth->AddComponent<TablePlate>()->decType = t->name;
    } else {
        PlateSet(tt, {0, 0, 0}, 1.6f, 0.2f, 10);
    }

    // The table itself: parts first, so its creation finds them.
    Table* table = nullptr;
    // The class decides which CanSit override applies. Room numbers other than 1 and 2 end up as
    // Room3Table.
    if (!room) table = t->AddComponent<Table>();
    else if (roomNo == 1) table = t->AddComponent<Room1Table>();
    else if (roomNo == 2) table = t->AddComponent<Room2Table>();
    else table = t->AddComponent<Room3Table>();
    if (auto* r = dynamic_cast<RoomTableBase*>(table)) r->VirtualCook = virtualCook;
    // A hall table keeps just what follows the last underscore: "table_3" becomes
    // "hallDining_table3". A name without an underscore is appended whole, because npos + 1 wraps
    // to 0. A room table's object name is itself the decoration type, as in "room1_table".
    table->editorData.decType = room ? t->name : "hallDining_table" + t->name.substr(t->name.rfind('_') + 1);
    // Restores the state found at the start, so a table that the layout keeps hidden stays hidden.
    // The type and the placeholder's cooking place are set before this point, while the table is
    // still inactive.
    t->SetActive(wasActive);
}

// The pop-up over a stove: the dish's picture and a progress fill; a tap speeds the cooking up.
void PopUp(KitchenSeat* seat) {
    // The pop-up opens by its height (0 to 1), so it holds the canvas with its world-space scale.
    GameObject* pop = GameObject::Create("transCook", seat->transform());
    pop->transform()->localPosition = {0, 1.1f, 0};
    W canvas = WorldCanvas("CookPopUp", pop->transform(), {0, 0, 0}, 120, 120, 31);
    W bg = canvas.Panel("Bg", Color{1, 1, 1, 0.95f}).Stretch();
    W progress = bg.Panel("Progress", Color{0.3f, 0.8f, 0.35f, 1}).Stretch(6, 6, 6, 6);
    // The bar starts empty and fills vertically as cooking goes on.
    progress.Filled(engine::Image::FillMethod::Vertical, 0);
    W icon = bg.Panel("Dish", Color{1, 1, 1, 1}).Size(80, 80).Anchor(engine::ui::Center);
    W tap = AddButton(canvas, "btnCook", "", 20);
    // The button stretches over the whole canvas with zero alpha: the picture and the bar show
    // through it, and a tap anywhere on the pop-up reaches it.
    tap.Stretch().Color(Color{1, 1, 1, 0});
    seat->transCook = pop;
    seat->imgProgress = progress.Get<engine::Image>();
    seat->imgDishes = icon.Get<engine::Image>();
    seat->btnCook = tap.Get<ButtonExt>();
    // The seat component was added before these parts existed, so its enabling step is run by hand
    // now that the fields are set.
    seat->OnEnable();
}

}  // namespace

// Each area is optional and skipped when the map lacks its root object. The tables must come
// before the kitchen, which reads TableManager::instance to find the room tables.
void TableScene::Attach(GameObject* map) {
    Transform* root = map->transform();

    // Tables: the parts, then the registry.
    if (GameObject* tables = ChildNamed(root, "Tables")) {
        for (const auto& t : tables->transform()->Children()) {
            const std::string& name = t->name;
            // The rfind from position 0 is a prefix test. "room2_table" gives '2' - '0' = 2, while
            // "table_1" or a bare "room" gives 0 and is built as a hall table.
            int roomNo = name.rfind("room", 0) == 0 && name.size() > 4 ? name[4] - '0' : 0;
            BuildTable(t.get(), roomNo > 0, roomNo);
        }
        auto* manager = tables->AddComponent<TableManager>();
        // Hall and room tables share one parent here, so both roots are the same object and
        // FindAllTables tells them apart by class.
        manager->hallToots = tables;
        manager->roomRoots = tables;
        manager->FindAllTables();
        // The roots were assigned after the component was added, and FindAllTables leaves the
        // joint list alone, so it is rebuilt here, hall tables first.
        manager->allTables.clear();
        for (auto& t : manager->tables) manager->allTables.push_back(t);
        for (auto& t : manager->roomTables) manager->allTables.push_back(engine::Ref<Table>(t));
    }

    // Queue seats.
    if (GameObject* rest = ChildNamed(root, "RestArea")) {
        if (GameObject* queue = ChildNamed(rest->transform(), "QueueSeats"))
            for (const auto& s : queue->transform()->Children()) MakeSeat<QueueSeat>(s.get());
        rest->AddComponent<RestAreaManager>();
    }

    // The kitchen: one cooking place per menu type, the pass and the patrol points.
    if (GameObject* kitchen = ChildNamed(root, "Kitchen")) {
        std::vector<KitchenSeat*> seats;
        if (GameObject* cook = ChildNamed(kitchen->transform(), "CookSeats"))
            for (const auto& s : cook->transform()->Children()) {
                KitchenSeat* seat = MakeSeat<KitchenSeat>(s.get());
                // The index is the number of seats made so far, so the order of the layout's
                // children decides the types: the first six get values 0 to 5 and a seventh starts
                // again at 0.
                seat->menuType = static_cast<eMenuType>(static_cast<int>(seats.size()) % 6);
                PopUp(seat);
                seats.push_back(seat);
            }
        auto* km = kitchen->AddComponent<KitchenManager>();
        engine::Ref<KitchenSeat>* typed[] = {&km->QianCai, &km->YinPin, &km->ZhuCai, &km->ShiShu, &km->ZhuShi, &km->TianDian};
        // Only the first six stoves get a typed field; further ones still have a menu type and a
        // pop-up. With fewer than six, the remaining fields are left untouched.
        for (size_t i = 0; i < seats.size() && i < 6; ++i) *typed[i] = seats[i];
        if (auto* tm = TableManager::instance.get())
            for (auto& rt : tm->roomTables) {
                if (!rt) continue;
                int n = rt->roomIndex();
                // The kitchen is given the room's Cook place, not the VirtualCook one. A room
                // index of 0, for an unknown decoration type, links nothing.
                if (n == 1) km->Room1 = rt->Cook;
                if (n == 2) km->Room2 = rt->Cook;
                if (n == 3) km->Room3 = rt->Cook;
            }
        // The pass lies between the stoves and the hall.
        float y = seats.empty() ? 4.2f : seats.front()->transform()->position().y - 2.8f;
        km->DishesPoint = Point("DishesPoint", kitchen->transform(), {0, y - 0.6f, 0});
        GameObject* patrol = GameObject::Create("HeroPatrolPoints", kitchen->transform());
        for (KitchenSeat* s : seats)
            if (s->EntryPoint) Point("Patrol", patrol->transform(), s->EntryPoint->transform()->position() + Vector3{0.6f, -0.3f, 0});
        km->HeroPatrolPoints = patrol;

        // The dish panels at the pass, in the middle of the kitchen: at the default camera the main
        // screen's side buttons cover both sides of the screen's width.
        GameObject* panels = GameObject::Create(kDishPanels, kitchen->transform());
        // The panels stand at x = -4.35, -1.45, 1.45 and 4.35, symmetric about the middle. Trays
        // are 2.6 wide at a spacing of 2.9, which leaves 0.3 between neighbours.
        for (int i = 0; i < 4; ++i) {
            GameObject* p = Point(("DishPanel_" + std::to_string(i + 1)).c_str(), panels->transform(),
                                  {-4.35f + i * 2.9f, y, 0});
            // Kept inactive until the button and the plate set have been assigned, so the panel is
            // switched on with both in place.
            p->SetActive(false);
            Sprite(GameObject::Create("Tray", p->transform()), 2.6f, 1.0f, Color{0.95f, 0.92f, 0.85f, 1}, 8);
            SceneDishPlate* plate = PlateSet(p->transform(), {-0.2f, 0, 0}, 2.0f, 0.26f, 10);
            // The 60-pixel canvas covers x from 0.65 to 1.25, just inside the tray's right edge at
            // 1.3; the plate set is shifted left to make room for it.
            W canvas = WorldCanvas("OK", p->transform(), {0.95f, 0, 0}, 60, 60, 32);
            W ok = AddButton(canvas, "DishOKButton", "上菜", 20);
            ok.Stretch().Color(Color{0.4f, 0.85f, 0.4f, 1});
            auto* panel = p->AddComponent<DishPanel>();
            panel->DishOKButton = ok.Get<ButtonExt>();
            panel->dishPlate = plate;
            p->SetActive(true);
        }
        // Added last, once the four panels exist under this object.
        panels->AddComponent<DishPanelManager>();
    }
}

void TableScene::InstallTemplates() {
    // A plate set of its own, small enough to be carried.
    engine::Templates::Register(SceneDishPlate::kTemplate, [](Transform* parent) {
        // The base order of 12 puts the carried plates (13) and food (14) above those standing on
        // tables, whose sprites use 10 to 12.
        return PlateSet(parent, {0, 0, 0}, 0.6f, 0.12f, 12)->gameObject();
    });
    // The tray that flies a served order from the pass to its table.
    engine::Templates::Register(DishPanel::kFlyMenu, [](Transform* parent) {
        GameObject* g = GameObject::Create(DishPanel::kFlyMenu, parent);
        // An order of 40 keeps the flying tray above the canvases made here, which use 29 to 32.
        Sprite(g, 0.6f, 0.4f, Color{0.95f, 0.75f, 0.3f, 1}, 40);
        return g;
    });
}

}  // namespace Tolmek_HotFix
