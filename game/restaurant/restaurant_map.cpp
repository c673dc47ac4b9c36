/*
 * Builds the restaurant scene from a JSON layout that is read once and cached. Install registers
 * builders as named templates, and the layout is read when one of them is instantiated. Build then
 * creates the map in a fixed order: pieces and tables with their obstacles come first, the walking
 * grid that is scanned from them later, and the characters' body templates last. Objects whose
 * components need settings at creation are kept inactive until those are filled in. A faulty
 * layout is logged and leaves a partly built map.
 */
#include "game/restaurant/restaurant_map.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/nav/path_service.h"
#include "engine/physics/colliders.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/restaurant/camera_adapter.h"
#include "game/restaurant/day_night.h"
#include "game/restaurant/dynamic_grid_obstacle.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/player_panel.h"
#include "game/restaurant/sorting_zones.h"
#include "game/restaurant/table_scene.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

namespace {

using json = nlohmann::json;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Clamps a negative result for an unknown name to layer 0, so the value is also valid as a shift
// count when the obstacle mask is made.
int Layer(const char* name) { return std::max(0, engine::LayerMask::NameToLayer(name)); }

// Takes the first two numbers as x and y and sets z to 0. A missing or non-numeric element throws,
// which inside Build ends in its catch block.
Vector3 V(const json& a) { return {a.at(0).get<float>(), a.at(1).get<float>(), 0}; }

// Accepts exactly "#rrggbb"; a string of another length or without the # gives white. For
// "#8c5a32" the shifts and byte casts yield 140, 90 and 50.
Color Hex(const std::string& s) {
    unsigned v = 0xffffff;
    if (s.size() == 7 && s[0] == '#') std::sscanf(s.c_str() + 1, "%6x", &v);
    return Color::FromBytes(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

// The parsed layout together with the path it came from. The path is the cache key, so a changed
// streaming assets folder causes a new load.
struct LayoutCache {
    json cached;
    std::string loadedFrom;
};
LayoutCache& Cache() {
    static LayoutCache c;
    return c;
}
[[maybe_unused]] const bool kResetJoined =
    engine::Resets::Join(engine::Resets::Floor::Game, [] { Cache() = LayoutCache{}; });

// The reference points at the shared cache object, whose contents are replaced by a reset or by a
// load from a different path. Do not keep it, or iterators into it, beyond the current build.
const json& Layout() {
    json& cached = Cache().cached;
    std::string& loadedFrom = Cache().loadedFrom;
    std::string path = engine::Application::streamingAssetsPath + "/" + RestaurantMap::kLayoutFile;
    if (loadedFrom == path) return cached;
    // Recorded before the file is opened, so a missing or broken file is logged once and not read
    // again until the cache is reset.
    loadedFrom = path;
    // An empty object rather than null: value() with a default works on an object but throws on
    // null, so callers can go on with their defaults after a failed load.
    cached = json::object();
    std::ifstream in(path);
    if (!in) {
        engine::Debug::LogError("没有餐厅地图: " + path);
        return cached;
    }
    try {
        std::stringstream text;
        text << in.rdbuf();
        cached = json::parse(text.str());
    } catch (const std::exception& e) {
        engine::Debug::LogError("餐厅地图读不出: " + std::string(e.what()));
        cached = json::object();
    }
    return cached;
}

// Places the object with SetPosition after parenting, not through localPosition, so nested points
// take layout coordinates instead of offsets from their parent.
GameObject* Point(const char* name, Transform* parent, Vector3 at) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetPosition(at);
    return g;
}

// A placeholder panel of the given world size (pixels at 100 per unit).
GameObject* Panel(const json& p, Transform* parent, int layer) {
    GameObject* g = GameObject::Create(p.value("name", "piece"), parent);
    g->layer = layer;
    // "at" and "size" are required and throw when absent; name, colour, order and obstacle fall
    // back to defaults.
    g->transform()->SetPosition(V(p.at("at")));
    Vector3 size = V(p.at("size"));
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    // A plain panel in the layout's colour (an unnamed placeholder carries no tint and no label).
    r->sprite = engine::Sprite::Placeholder("", size.x * 100, size.y * 100);
    r->color = Hex(p.value("color", "#ffffff"));
    r->sortingOrder = p.value("order", 0);
    if (p.value("obstacle", false)) {
        // The blocking box sits on the obstacle layer, which the camera does not draw.
        GameObject* block = GameObject::Create("Obstacle", g->transform());
        block->layer = Layer("Obstacle");
        // The box matches the panel's full size. It is set before the grid obstacle component is
        // added, so that component finds a collider with its final extent.
        block->AddComponent<engine::BoxCollider2D>()->size = {size.x, size.y};
        block->AddComponent<BetterDynamicGridObstacle>();
    }
    return g;
}

// A seat: its place, where it is entered from, and the way a sitter faces.
GameObject* Seat(const char* name, Transform* parent, const json& s) {
    GameObject* seat = Point(name, parent, V(s.at("seat")));
    // The seat object and its SeatPoint share one position, while EntryPoint may lie elsewhere.
    // The facing is not stored here; Build writes it into the returned object's tag.
    Point("EntryPoint", seat->transform(), V(s.at("entry")));
    Point("SeatPoint", seat->transform(), V(s.at("seat")));
    return seat;
}

void BuildPieces(const json& list, Transform* parent) {
    for (const json& p : list) {
        GameObject* g = Panel(p, parent, Layer("Scene"));
        // Panel has already read "at" through at(), so indexing it here cannot miss. The glow sits
        // 0.9 above the piece and one sorting order higher, so it draws over it. It is a sibling,
        // not a child, so switching the piece off by day or night leaves the glow's own switch in
        // charge.
        if (p.contains("night")) {
            // A glow that only shows at night.
            json glow = {{"name", g->name + "_glow"}, {"at", {p["at"][0], p["at"][1].get<float>() + 0.9f}},
                         {"size", {0.7, 0.7}}, {"color", p["night"]}, {"order", p.value("order", 0) + 1}};
            Panel(glow, parent, Layer("Scene"))->AddComponent<ActiveOnNight>();
        }
        if (p.value("day", false)) g->AddComponent<ActiveOnDay>();
    }
}

// The skeleton a body template is made of: the first rule whose prefix starts the address; "" for none.
std::string BodySkeletonName(const json& rules, const std::string& key, const std::string& address) {
    // rfind with position 0 can match only at the start, which makes it a prefix test. Order
    // matters: a rule with an empty or missing prefix matches every address and hides the rules
    // after it.
    for (const json& r : rules)
        if (address.rfind(r.value("prefix", ""), 0) == 0) {
            const auto skeletons = r.value("skeletons", std::vector<std::string>{});
            // Must precede the modulo, which would otherwise divide by zero. With three skeletons
            // and a hash of 17, index 17 % 3 = 2 is used. An empty list ends the search; later
            // rules are not tried.
            if (skeletons.empty()) return "";
            // Customers of one row always wear the same colour: pick by the row's key.
            return skeletons[std::hash<std::string>{}(key) % skeletons.size()];
        }
    return "";
}

void RegisterBodies(const json& rules) {
    for (const auto& [key, row] : Configs::instance().NPC()) {
        const std::string& address = row.template_;
        // Several rows may share one address: the first that yields a skeleton registers it, and
        // the rest are skipped. The same test keeps a second Build from registering bodies again.
        if (address.empty() || engine::Templates::Has(address)) continue;
        const std::string skeleton = BodySkeletonName(rules, key, address);
        if (skeleton.empty()) continue;
        // Captures copies of both strings, because the template is called long after this loop and
        // its row references have ended.
        engine::Templates::Register(address, [skeleton, address](Transform* parent) {
            GameObject* body = GameObject::Create(address, parent);
            body->layer = Layer("Player");
            auto* sk = body->AddComponent<engine::SkeletonAnimation>();
            // The asset has to be assigned before Initialize, which sets the skeleton up from it.
            sk->skeletonDataAsset = engine::SkeletonData::Load(skeleton);
            sk->Initialize();
            body->AddComponent<engine::SkeletonRenderSeparator>();
            body->AddComponent<ControllerBody>();
            return body;
        });
    }
}

// The speech bubble over a character: a small world-space canvas.
void BuildPanel(Transform* character) {
    engine::ui::W canvas = engine::ui::RootCanvas("PlayerPanel", 20, character);
    canvas.go()->layer = Layer("SceneUI");
    auto* c = canvas.Get<engine::Canvas>();
    c->renderMode = engine::RenderMode::WorldSpace;
    canvas.transform()->localPosition = {0, 1.9f, 0};
    // Lets the interface be laid out in pixels: at 0.01 the 320 by 120 canvas covers 3.2 by 1.2
    // world units.
    canvas.transform()->localScale = {0.01f, 0.01f, 1};
    canvas.Size(320, 120);
    auto* panel = canvas.Add<PlayerPanel>();
    engine::ui::W dialog = canvas.Node("Dialog").Anchor(engine::ui::Center).Size(320, 100);
    auto* item = dialog.Add<PlayerDialogItem>();
    engine::ui::W bg = dialog.Panel("NormalBg", Color{1, 1, 1, 0.92f}).Anchor(engine::ui::Center).Size(300, 80);
    engine::ui::W text = dialog.Node("Text").Anchor(engine::ui::Center).Size(280, 80);
    auto* label = text.Add<TextExt>();
    label->fontSize = 26;
    label->color = Color{0.2f, 0.15f, 0.1f, 1};
    // Hands the built parts to the components that drive them; the panel reaches its text only
    // through these fields.
    item->NormalBg = bg.rect();
    item->Text = label;
    panel->Dialog = item;
    // The bubble starts hidden, once its parts are wired up.
    dialog.go()->SetActive(false);
}

GameObject* BuildCharacter(const char* name, Transform* parent, void (*addCharacter)(GameObject*)) {
    GameObject* g = GameObject::Create(name, parent);
    g->layer = Layer("Player");
    g->SetActive(false);  // parts first, then the creation hooks
    g->AddComponent<MyPathLerp>();
    g->AddComponent<engine::nav::PathSeeker>();
    g->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.3f};
    BuildPanel(g->transform());
    // A skill's glow, under the feet and over the head: hidden until a cast shows them.
    for (const bool back : {true, false}) {
        // Runs twice, for "back" and then "front". Both are children of the character, so they
        // move with it.
        GameObject* fx = GameObject::Create(back ? "back" : "front", g->transform());
        fx->layer = Layer("Player");
        fx->transform()->localPosition = back ? Vector3{0, 0.05f, 0} : Vector3{0, 1.05f, 0};
        auto* r = fx->AddComponent<engine::SpriteRenderer>();
        engine::SpritePtr pic = engine::SpriteLibrary::Find(back ? "fx_skill_back" : "fx_skill_front");
        // When the library lacks the picture, a blank 100 by 50 placeholder stands in, so the
        // renderer still has a sprite.
        r->sprite = pic ? pic : engine::Sprite::Placeholder("", 100, 50);
        r->color = back ? Color{1, 0.9f, 0.45f, 0.9f} : Color{1, 1, 1, 1};
        // Order -1 puts the back glow behind parts at order 0, and 30 puts the front one over
        // them.
        r->sortingOrder = back ? -1 : 30;
        fx->SetActive(false);
    }
    // Called while the object is still inactive and after the shared parts are added, so the
    // character component's creation hook finds them when the object is activated on the next
    // line.
    addCharacter(g);
    g->SetActive(true);
    return g;
}

// A function-local static is built on first use, so static initialisers in other files can add to
// the list whatever order they run in.
std::vector<std::pair<const char*, void (*)(GameObject*)>>& CharacterTemplates() {
    static std::vector<std::pair<const char*, void (*)(GameObject*)>> list;
    return list;
}

}  // namespace

// Returns true so that a call can initialise a static constant. Only the name's pointer is stored,
// so the text must outlive the list, as a string literal does. Duplicate names are not filtered.
bool RestaurantMap::AddCharacterTemplate(const char* name, void (*addCharacter)(GameObject*)) {
    CharacterTemplates().emplace_back(name, addCharacter);
    return true;
}

std::shared_ptr<const engine::SkeletonData> RestaurantMap::BodySkeleton(const std::string& npcId) {
    // Checked first because the row returned by Get_NPC is dereferenced below without a test. An
    // id with no matching rule also gives null.
    if (!Configs::instance().NPC().Contains(npcId)) return nullptr;
    const std::string name =
        BodySkeletonName(Layout().value("bodies", json::array()), npcId, Configs::Get_NPC(npcId)->template_);
    return name.empty() ? nullptr : engine::SkeletonData::Load(name);
}

// Nothing is built here, only registered. The list of character templates is read at this moment,
// so a character added later is not picked up until Install runs again.
void RestaurantMap::Install() {
    engine::Templates::Register(kTemplate, [](Transform* parent) { return Build(parent); });
    // Plain copies: clang 14 cannot capture structured bindings.
    for (const auto& entry : CharacterTemplates()) {
        const auto name = entry.first;
        const auto add = entry.second;
        engine::Templates::Register(name, [name, add](Transform* parent) { return BuildCharacter(name, parent, add); });
    }
    TableScene::InstallTemplates();
    engine::Templates::Register(LoadStreet::kStreet, [](Transform* parent) {
        GameObject* g = GameObject::Create(LoadStreet::kStreet, parent);
        BuildPieces(Layout().value("street", json::array()), g->transform());
        return g;
    });
    engine::Templates::Register(LoadStreet::kStreetDecs, [](Transform* parent) {
        GameObject* g = GameObject::Create(LoadStreet::kStreetDecs, parent);
        BuildPieces(Layout().value("streetDecs", json::array()), g->transform());
        return g;
    });
}

GameObject* RestaurantMap::Build(Transform* parent) {
    const json& m = Layout();
    // Created before the try block, so there is a root to return even if the first piece of the
    // layout fails.
    GameObject* map = GameObject::Create(MapManager::kMapRoot, parent);
    Transform* root = map->transform();
    try {
        GameObject* pieces = GameObject::Create("Pieces", root);
        BuildPieces(m.value("pieces", json::array()), pieces->transform());

        // Points.
        GameObject* pointsObj = GameObject::Create("MapPoints", root);
        auto* points = pointsObj->AddComponent<MapPoints>();
        // value() returns a copy; binding it to a const reference keeps that copy alive to the end
        // of the block, so the iterators used below stay valid.
        const json& pts = m.value("points", json::object());
        for (const char* group : MapPoints::GroupNames()) {
            std::string name = group;
            if (name == "DecorationRoot") continue;  // a child of the map itself, below
            // The object is created and stored even when the layout has no entry for the group, so
            // the field is set and the group is simply empty.
            GameObject* g = GameObject::Create(name, pointsObj->transform());
            *points->Group(name) = g;
            auto it = pts.find(name);
            if (it == pts.end()) continue;
            // The shape of the data decides: [3, 4] moves the group itself to that point, while
            // [[3, 4], [5, 6]] creates children named "0" and "1". The empty check protects at(0),
            // which would throw.
            if (!it->empty() && it->at(0).is_number()) {
                g->transform()->SetPosition(V(*it));  // a single point
                continue;
            }
            int i = 0;
            for (const json& p : *it) Point(std::to_string(i++).c_str(), g->transform(), V(p));
        }
        // Held in a named variable because items() only refers to the JSON it is called on;
        // calling it directly on the temporary from value() would leave the loop reading a
        // destroyed object.
        const json groups = m.value("decorationGroups", json::object());
        for (const auto& [type, at] : groups.items())
            Point(type.c_str(), points->DecorationGroup->transform(), V(at));
        GameObject* decorations = GameObject::Create("DecorationRoot", root);
        points->DecorationRoot = decorations;
        const json areas = m.value("decorationAreas", json::object());
        // Each area is named by its id and starts inactive.
        for (const auto& [id, at] : areas.items())
            Point(id.c_str(), decorations->transform(), V(at))->SetActive(false);

        // Tables, queue seats and kitchen seats: places only; their working parts come with them.
        GameObject* tables = GameObject::Create("Tables", root);
        for (const json& t : m.value("tables", json::array())) {
            // Marked as an obstacle, so each table gets a blocking box of its own size for the
            // walking grid.
            GameObject* table = Panel({{"name", t.at("name")}, {"at", t.at("at")}, {"size", t.at("size")},
                                       {"color", "#8c5a32"}, {"order", 3}, {"obstacle", true}},
                                      tables->transform(), Layer("Scene"));
            GameObject* seats = GameObject::Create("Seats", table->transform());
            int i = 0;
            // Names count from 1, giving Seat_1, Seat_2 and so on. The facing is kept as text in
            // the tag, "2" when the layout gives none; queue seats use the same default and cook
            // seats use "1".
            for (const json& s : t.at("seats")) {
                Seat(("Seat_" + std::to_string(++i)).c_str(), seats->transform(), s)->tag = std::to_string(s.value("face", 2));
            }
            // These points are optional: a table without one of the keys simply lacks that child.
            for (const char* key : {"waiter", "clean", "dishes", "cook"})
                if (t.contains(key)) {
                    static const std::map<std::string, const char*> names = {
                        {"waiter", "WaiterPoint"}, {"clean", "CleanSeat"}, {"dishes", "DishesPoint"}, {"cook", "Cook"}};
                    Point(names.at(key), table->transform(), V(t.at(key)));
                }
        }
        GameObject* rest = GameObject::Create("RestArea", root);
        GameObject* queue = GameObject::Create("QueueSeats", rest->transform());
        int qi = 0;
        for (const json& s : m.value("queueSeats", json::array()))
            Seat(("QueueSeat_" + std::to_string(++qi)).c_str(), queue->transform(), s)->tag = std::to_string(s.value("face", 2));
        GameObject* kitchen = GameObject::Create("Kitchen", root);
        GameObject* cook = GameObject::Create("CookSeats", kitchen->transform());
        int ki = 0;
        for (const json& s : m.value("kitchenSeats", json::array()))
            Seat(("CookSeat_" + std::to_string(++ki)).c_str(), cook->transform(), s)->tag = std::to_string(s.value("face", 1));
        // Receives the whole map, so it comes after the tables, queue seats and cook seats have
        // been created under the root.
        TableScene::Attach(map);

        // Draw-order zones.
        GameObject* zones = GameObject::Create("SortingZones", root);
        for (const json& z : m.value("sortingZones", json::array())) {
            GameObject* g = Point(z.value("name", "zone").c_str(), zones->transform(), V(z.at("at")));
            auto* box = g->AddComponent<engine::BoxCollider2D>();
            Vector3 size = V(z.at("size"));
            box->size = {size.x, size.y};
            // A trigger reports what enters it without blocking it, so characters can walk through
            // the zone.
            box->isTrigger = true;
            auto* changer = g->AddComponent<SortingLayerChanger>();
            changer->SortingLayer = z.value("order", 0);
            changer->addtive = z.value("additive", false);
        }

        // The street, loaded with the decorations.
        GameObject::Create("Street", root)->AddComponent<LoadStreet>();

        // Day and night: the scene light and the clouds.
        GameObject* sky = GameObject::Create("DayNight", root);
        GameObject* light = GameObject::Create("GlobalLight", sky->transform());
        light->AddComponent<engine::Light2D>()->color = Hex(m.value("light", json::object()).value("color", "#ffffff"));
        light->AddComponent<LightOnNight>();
        int ci = 0;
        for (const json& c : m.value("clouds", json::array())) {
            Vector3 from = V(c.at("from")), to = V(c.at("to")), size = V(c.at("size"));
            GameObject* cloud = Panel({{"name", "cloud_" + std::to_string(++ci)}, {"at", c.at("from")}, {"size", c.at("size")},
                                       {"color", "#f8f8ff"}, {"order", 6}},
                                      sky->transform(), Layer("Scene"));
            // Set after Panel, because the colours written in hex carry no alpha.
            cloud->GetComponent<engine::SpriteRenderer>()->color.a = 0.85f;
            // Switched off while the mover is added and given its route, then switched on again,
            // so it does not start with unset values.
            cloud->SetActive(false);
            auto* move = cloud->AddComponent<CloudMoving>();
            move->From = from;
            move->To = to;
            move->Speed = {c.value("speed", 0.1f), 0, 0};
            // "start" shifts the cloud along x only at the beginning: with From at x = -12 and a
            // start of 5 it begins at -7, while From itself stays at -12.
            cloud->transform()->SetPosition(from + Vector3(c.value("start", 0.0f), 0, 0));
            (void)size;
            cloud->SetActive(true);
        }

        // The shop sign over the door.
        if (m.contains("shopSign")) {
            // Indexing a const JSON object needs the key to exist, which the contains() test
            // guarantees.
            const json& s = m["shopSign"];
            GameObject* signObj = Panel({{"name", "shop_sign"}, {"at", s.at("at")}, {"size", s.at("size")},
                                         {"color", "#6b2e1a"}, {"order", 5}},
                                        root, Layer("Scene"));
            engine::ui::W canvas = engine::ui::RootCanvas("SignCanvas", 4, signObj->transform());
            canvas.go()->layer = Layer("Scene");  // part of the building: seen in decoration mode too
            canvas.Get<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
            canvas.transform()->localPosition = {};
            canvas.transform()->localScale = {0.01f, 0.01f, 1};
            canvas.Size(300, 60);
            auto* sign = signObj->AddComponent<SceneShopName>();
            // Pass 0 makes the day label and pass 1 the night label. Both fill the same canvas,
            // and the day and night components decide which of them shows.
            for (int night = 0; night < 2; ++night) {
                engine::ui::W t = canvas.Node(night ? "NightName" : "DayName").Anchor(engine::ui::StretchAll);
                auto* label = t.Add<TextExt>();
                label->fontSize = 32;
                label->alignment = engine::TextAnchor::MiddleCenter;
                label->color = night ? Color{1, 0.85f, 0.4f, 1} : Color{1, 0.96f, 0.88f, 1};
                if (night) {
                    sign->nightName = label;
                    t.go()->AddComponent<ActiveOnNight>();
                } else {
                    sign->dayName = label;
                    t.go()->AddComponent<ActiveOnDay>();
                }
            }
        }

        // The walking grid, scanned from the obstacles above.
        const json& grid = m.value("grid", json::object());
        GameObject* pathObj = GameObject::Create("PathService", root);
        // Kept inactive until all settings are in place, so the service does not start with its
        // own defaults. This block has to stay below the pieces and tables, whose blocking boxes
        // it scans.
        pathObj->SetActive(false);
        auto* service = pathObj->AddComponent<engine::nav::PathService>();
        // With the defaults, 96 by 144 nodes of 0.25 cover 24 by 36 world units.
        service->width = grid.value("width", 96);
        service->depth = grid.value("depth", 144);
        service->nodeSize = grid.value("nodeSize", 0.25f);
        service->center = grid.contains("center") ? V(grid["center"]) : Vector3{};
        service->collisionDiameter = grid.value("collisionDiameter", 1.0f);
        // A mask holds one bit per layer: if Obstacle were layer 8, this would be 1 << 8 = 256. It
        // must name the layer Panel gives its blocking boxes, or the scan would miss them.
        service->obstacleMask = 1 << Layer("Obstacle");
        pathObj->SetActive(true);

        // The camera's corners and its adapter.
        const json& cam = m.value("camera", json::object());
        GameObject* camRoot = GameObject::Create("CameraAdapter", root);
        // Inactive for the same reason as the path service: the adapter's corner points and sizes
        // are assigned before it wakes.
        camRoot->SetActive(false);
        auto* adapter = camRoot->AddComponent<CameraAdapterBase>();
        // Reused below as the fallback for MinExtPos, so a layout without "minExt" gets an
        // extended corner equal to the normal minimum.
        Vector3 lo = cam.contains("min") ? V(cam["min"]) : Vector3{-10, -10, 0};
        adapter->MinPos = Point("MinPos", camRoot->transform(), lo);
        adapter->MinExtPos = Point("MinExtPos", camRoot->transform(), cam.contains("minExt") ? V(cam["minExt"]) : lo);
        adapter->MaxPos = Point("MaxPos", camRoot->transform(), cam.contains("max") ? V(cam["max"]) : Vector3{10, 10, 0});
        adapter->OriginPos = Point("OriginPos", camRoot->transform(), cam.contains("origin") ? V(cam["origin"]) : Vector3{});
        adapter->MaxOrthographicSize = cam.value("maxSize", 15.0f);
        adapter->MinOrthographicSize = cam.value("minSize", 8.0f);
        adapter->DefaultOrthographicSize = cam.value("defaultSize", 9.6f);
        camRoot->SetActive(true);

        // The bodies of the characters that walk the map.
        RegisterBodies(m.value("bodies", json::array()));
    } catch (const std::exception& e) {
        // Reached on the first missing or mistyped field. Later steps are skipped, so an error in
        // the tables, for example, also leaves the map without a path service and camera adapter,
        // and the bodies unregistered by this call.
        engine::Debug::LogError(std::string("餐厅地图有误: ") + e.what());
    }
    return map;
}

}  // namespace Tolmek_HotFix
