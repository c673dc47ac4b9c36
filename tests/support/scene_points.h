#pragma once
// Where the scripted players tap the restaurant's scene. A target is named by its place in the world
// (from the map the game loads, content/maps/restaurant.json, where the map has it) and turned into a
// canvas point for the camera the script has at that moment, computed from the same map: a new
// default camera or a moved table moves every scripted scene tap with it.
//
//   const std::string kHallSign = kitchen_test::SceneCamera::Default().Tap(kitchen_test::HallSign());
//   const kitchen_test::SceneCamera onHall = kitchen_test::SceneCamera::On(kitchen_test::HallSign());
//   script += "tap " + onHall.Tap(kitchen_test::TableCentre("hall_table_1")) + "\n";
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "support/game_process.h"

namespace kitchen_test {

struct WorldPoint {
    float x, y;
    WorldPoint operator+(WorldPoint o) const { return {x + o.x, y + o.y}; }
};

// The restaurant map as the game reads it; a map that cannot be read fails loudly (every scene tap
// would be wrong).
inline const nlohmann::json& RestaurantMap() {
    static const nlohmann::json map = [] {
        const std::string path = ContentDir() + "/maps/restaurant.json";
        std::ifstream in(path);
        nlohmann::json m = nlohmann::json::parse(in, nullptr, false);
        if (m.is_discarded() || !m.contains("camera")) throw std::runtime_error("cannot read the map " + path);
        return m;
    }();
    return map;
}

inline WorldPoint MapPoint(const nlohmann::json& v) { return {v.at(0).get<float>(), v.at(1).get<float>()}; }

// The lock sign of a decoration area ("101" is the hall).
inline WorldPoint AreaSign(const std::string& id) { return MapPoint(RestaurantMap().at("decorationAreas").at(id)); }
inline WorldPoint HallSign() { return AreaSign("101"); }
// A decoration group's place ("hallDining_table1": the hall's first small table).
inline WorldPoint DecorationGroup(const std::string& name) {
    return MapPoint(RestaurantMap().at("decorationGroups").at(name));
}
// A decoration group's locator in decoration mode: its label floats 0.9 over the group's place.
inline WorldPoint GroupLocator(const std::string& group) { return DecorationGroup(group) + WorldPoint{0, 0.9f}; }
// A table's centre, where its order, bill and clean-up bubbles stand.
inline WorldPoint TableCentre(const std::string& name) {
    for (const nlohmann::json& t : RestaurantMap().at("tables"))
        if (t.value("name", "") == name) return MapPoint(t.at("at"));
    throw std::runtime_error("no table " + name + " on the map");
}
// The first dish panel's serve button, on its tray. The panels stand 2.8 below the first kitchen
// seat, 2.9 apart from x -4.35.
inline WorldPoint FirstDishServe() {
    const float seatY = MapPoint(RestaurantMap().at("kitchenSeats").at(0).at("seat")).y;
    return {-4.35f, seatY - 2.8f};
}
// The quiz visitor's question mark, over the head of the visitor waiting at its point.
inline WorldPoint QuizQuestion() { return MapPoint(RestaurantMap().at("points").at("randomQaWait")) + WorldPoint{-0.27f, 2.37f}; }
// The hall's prayer button, a unit above its decoration place.
inline WorldPoint BlessButton() { return DecorationGroup("hall_dec3") + WorldPoint{0, 1.0f}; }
// The first room's locked face: its sign's height, inside the room's right half.
inline WorldPoint RoomOneFace() { return AreaSign("102") + WorldPoint{3.0f, 0}; }

// The restaurant's orthographic camera over the 720x1280 canvas (y of the canvas from the top).
struct SceneCamera {
    static constexpr float kCanvasW = 720, kCanvasH = 1280;
    float x = 0, y = 0, size = 1;  // the centre and the half height, in world units

    // As a start leaves it: the map's origin at its default size.
    static SceneCamera Default() {
        const nlohmann::json& cam = RestaurantMap().at("camera");
        WorldPoint o = MapPoint(cam.at("origin"));
        return {o.x, o.y, cam.at("defaultSize").get<float>()};
    }
    // Focused on a point at the default size (tapping a lock sign does it), kept inside the map's
    // corners as the game keeps it.
    static SceneCamera On(WorldPoint p, bool decorating = false) {
        SceneCamera c = Default();
        c.x = p.x;
        c.y = p.y;
        return c.Clamped(decorating);
    }
    // Dragged up as far as it goes.
    static SceneCamera AtTop(bool decorating = false) { return On({Default().x, 1e6f}, decorating); }

    CanvasPoint Canvas(WorldPoint p) const {
        const float scale = kCanvasH / 2 / size;
        return {kCanvasW / 2 + (p.x - x) * scale, kCanvasH / 2 - (p.y - y) * scale};
    }
    // "x y" for a script's tap line.
    std::string Tap(WorldPoint p) const {
        CanvasPoint c = Canvas(p);
        return std::to_string(static_cast<int>(std::lround(c.x))) + " " + std::to_string(static_cast<int>(std::lround(c.y)));
    }
    bool InView(WorldPoint p) const {
        CanvasPoint c = Canvas(p);
        return c.x >= 0 && c.x <= kCanvasW && c.y >= 0 && c.y <= kCanvasH;
    }

private:
    // Decoration mode lets the camera down over the street (the map's extended corner).
    SceneCamera Clamped(bool decorating) const {
        const nlohmann::json& cam = RestaurantMap().at("camera");
        WorldPoint lo = MapPoint(cam.at(decorating && cam.contains("minExt") ? "minExt" : "min")), hi = MapPoint(cam.at("max"));
        const float half = size * kCanvasW / kCanvasH;
        auto clamp = [](float v, float a, float b) { return a > b ? (a + b) / 2 : std::clamp(v, a, b); };
        SceneCamera c = *this;
        c.x = clamp(x, lo.x + half, hi.x - half);
        c.y = clamp(y, lo.y + size, hi.y - size);
        return c;
    }
};

// The camera once the hall's lock sign is tapped: it moves onto the sign and stays there while the
// hall plays.
inline SceneCamera OnTheHall() { return SceneCamera::On(HallSign()); }

}  // namespace kitchen_test
