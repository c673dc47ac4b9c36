// The layers of the source tree, read from its #include and proto import lines: every arrow points
// down (game -> shell/adapters -> framework -> engine; server alone), only the window backend
// includes SDL, the engine's core includes only itself, and inside game/ every arrow points to the
// same floor or below. The floors are the table below (and docs/architecture.md).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/test_base.h"

namespace {

namespace fs = std::filesystem;

// Top folders and what each may include.
const std::map<std::string, std::set<std::string>> kTopMayInclude = {
    {"engine", {"engine"}},
    {"framework", {"engine", "framework"}},
    {"adapters", {"engine", "framework", "adapters"}},
    {"shell", {"engine", "framework", "shell"}},
    {"game", {"engine", "framework", "adapters", "shell", "game"}},
    {"server", {"server"}},
    {"apps", {"engine", "framework", "adapters", "shell", "game", "server", "apps"}},
};

// The floors inside game/: an area of the game sits on floor 4 and may use everything below it.
const std::map<std::string, int> kGameFloors = {
    // 0: the base every part uses
    {"core", 0}, {"events", 0}, {"configs", 0}, {"consts", 0}, {"extensions", 0},
    // 1: the save
    {"data", 1},
    // 2: shared services on the save
    {"managers", 2}, {"audio", 2}, {"sdk", 2}, {"tools", 2},
    // 3: the screen framework and its shared screens (game/ui except ui/main)
    {"ui", 3},
    // 4: the areas, each record + manager + screens
    {"restaurant", 4}, {"staff", 4}, {"decoration", 4}, {"merge", 4}, {"activity", 4}, {"floor2", 4}, {"garden", 4},
    {"shop", 4}, {"pass", 4}, {"liveops", 4}, {"guide", 4}, {"debug", 4},
    // 5: what ties the areas together: the main screen and the start of the game
    {"ui/main", 5}, {"entry", 5},
};

constexpr int kAreaFloor = 4;

// The floor name of a game file or included path ("game/ui/main/x.h" -> "ui/main").
std::string GameFolder(const std::string& path) {
    // path = "game/<folder>/..."
    size_t a = path.find('/');
    size_t b = path.find('/', a + 1);
    if (b == std::string::npos) return {};
    std::string folder = path.substr(a + 1, b - a - 1);
    if (folder == "ui" && path.compare(b + 1, 5, "main/") == 0) return "ui/main";
    return folder;
}

std::string Top(const std::string& path) { return path.substr(0, path.find('/')); }

// Why the arrow from `file` to `included` (both relative to the tree) points the wrong way; empty
// when it is allowed. `system` marks a <...> include.
std::string WrongArrow(const std::string& file, const std::string& included, bool system) {
    const std::string from = Top(file);
    if (system) {
        bool sdl = included.rfind("SDL", 0) == 0;
        if (sdl && file.rfind("engine/backends/sdl/", 0) != 0)
            return "only engine/backends/sdl includes SDL";
        return {};
    }
    const std::string to = Top(included);
    auto rule = kTopMayInclude.find(from);
    if (rule == kTopMayInclude.end() || !kTopMayInclude.count(to)) return {};  // not a layer (a generated header)
    if (!rule->second.count(to)) return from + " may not include " + to;
    if (file.rfind("engine/core/", 0) == 0 && included.rfind("engine/core/", 0) != 0)
        return "engine/core includes only engine/core";
    if (from == "game" && to == "game") {
        std::string a = GameFolder(file), b = GameFolder(included);
        if (a.empty() || b.empty() || a == b) return {};
        auto fa = kGameFloors.find(a), fb = kGameFloors.find(b);
        if (fa == kGameFloors.end()) return "game/" + a + " is on no floor (add it to the floors)";
        if (fb == kGameFloors.end()) return "game/" + b + " is on no floor (add it to the floors)";
        if (fb->second > fa->second)
            return "game/" + a + " (floor " + std::to_string(fa->second) + ") may not include game/" + b + " (floor " +
                   std::to_string(fb->second) + ")";
        // An area's screens are its own: others reach it through its manager, records, hooks and events.
        const std::string screens = "game/" + b + "/ui/";
        if (fa->second == kAreaFloor && fb->second == kAreaFloor && included.compare(0, screens.size(), screens) == 0)
            return "game/" + a + " may not include the screens of game/" + b + " (" + screens + ")";
    }
    return {};
}

struct Arrow {
    std::string file, included, why;
};

// Every include and import of the layer folders below `root`, with the verdict of each.
std::vector<Arrow> ReadArrows(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::regex import(R"(^\s*import\s+"([^"]+)\")");
    std::vector<Arrow> arrows;
    for (const auto& [top, allowed] : kTopMayInclude) {
        (void)allowed;
        if (!fs::exists(root / top)) continue;  // a layer that has no module yet
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& p = entry.path();
            std::string ext = p.extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".proto")) continue;
            std::string file = fs::relative(p, root).generic_string();
            std::ifstream in(p);
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (std::regex_search(line, m, include)) {
                    bool system = m[1] == "<";
                    arrows.push_back({file, m[2], WrongArrow(file, m[2], system)});
                } else if (ext == ".proto" && std::regex_search(line, m, import)) {
                    arrows.push_back({file, m[1], WrongArrow(file, m[1], false)});
                }
            }
        }
    }
    return arrows;
}

// The folder of a path at the depth the report uses ("game/data", "engine/ui", "shell").
std::string ReportUnit(const std::string& path) {
    std::string top = Top(path);
    if (top != "game" && top != "engine") return top;
    std::string rest = path.substr(top.size() + 1);
    if (rest.find('/') == std::string::npos) return top;
    if (top == "game") return "game/" + GameFolder(path);
    return "engine/" + rest.substr(0, rest.find('/'));
}

fs::path TreeRoot() {
    // The tree to read: the source tree, or another one named by KITCHEN_LAYERS_ROOT.
    if (const char* other = std::getenv("KITCHEN_LAYERS_ROOT")) return other;
    return KITCHEN_SOURCE_DIR;
}

TEST(Layers, EveryArrowPointsDown) {
    std::vector<Arrow> arrows = ReadArrows(TreeRoot());
    ASSERT_GT(arrows.size(), 1000u) << "the tree was not read";
    std::map<std::string, std::set<std::string>> units;
    std::vector<std::string> wrong;
    for (const Arrow& a : arrows) {
        if (!a.why.empty()) wrong.push_back(a.file + " -> " + a.included + ": " + a.why);
        if (a.included.find('/') == std::string::npos) continue;
        std::string from = ReportUnit(a.file), to = ReportUnit(a.included);
        if (from != to && kTopMayInclude.count(Top(a.included))) units[from].insert(to);
    }
    // The arrows between folders, for the record of a run.
    for (const auto& [from, tos] : units) {
        std::string line = from + " ->";
        for (const auto& to : tos) line += " " + to;
        std::cout << line << "\n";
    }
    std::cout << wrong.size() << " wrong-way arrows\n";
    for (const auto& w : wrong) ADD_FAILURE() << w;
}

TEST(Layers, WrongWayArrowsAreNamed) {
    struct Case {
        const char* file;
        const char* included;
        bool system;
        bool wrong;
    } cases[] = {
        {"engine/core/object.h", "game/data/player_data.h", false, true},
        {"engine/ui/canvas.cpp", "framework/core/single.h", false, true},
        {"engine/core/runtime.cpp", "engine/ui/canvas.h", false, true},
        {"engine/render/camera.cpp", "SDL2/SDL.h", true, true},
        {"engine/backends/sdl/window.cpp", "SDL2/SDL.h", true, false},
        {"framework/auth/auth_manager.cpp", "shell/start_up.h", false, true},
        {"shell/start_up.cpp", "adapters/adapter_settings.h", false, true},
        {"adapters/wechat.cpp", "shell/utils.h", false, true},
        {"shell/start_up.cpp", "game/data/player_data.h", false, true},
        {"server/local_server.cpp", "engine/core/log.h", false, true},
        {"game/data/cloud_player_data.h", "game/merge/merge_data.h", false, true},
        {"game/core/loader_base.cpp", "game/managers/item_manager.h", false, true},
        {"game/managers/item_manager.cpp", "game/ui/ui_manager.h", false, true},
        {"game/ui/ui_base.cpp", "game/shop/shop_manager.h", false, true},
        {"game/ui/ui_base.cpp", "game/ui/main/main_ui.h", false, true},
        {"game/shop/shop_manager.cpp", "game/entry/game_manager.h", false, true},
        {"game/newarea/x.cpp", "game/data/player_data.h", false, true},
        {"game/merge/merge_data.proto", "game/data/protected.proto", false, false},
        {"game/merge/merge_manager.cpp", "game/staff/employee_manager.h", false, false},
        {"game/staff/employee_manager.cpp", "game/restaurant/ui/menu_ui.h", false, true},
        {"game/entry/install_game.cpp", "game/shop/ui/shop_ui.h", false, false},  // the top ties the areas together
        {"game/staff/ui/employee_ui.cpp", "game/staff/ui/staff_ui_kit.h", false, false},
        {"game/staff/ui/employee_ui.cpp", "game/restaurant/recipe_manager.h", false, false},
        {"game/ui/main/main_ui.cpp", "game/entry/loading_manager.h", false, false},
        {"game/entry/game_manager.cpp", "game/ui/main/main_ui.h", false, false},
        {"game/data/player_data.cpp", "shell/local_storage.h", false, false},
        {"adapters/wechat.cpp", "framework/auth/auth_manager.h", false, false},
        {"apps/kitchen/main.cpp", "server/local_server.h", false, false},
        {"game/data/player_data.cpp", "game/data/proto_buf_extension.h", false, false},
        {"game/data/game_item_base.h", "game/data/game_items.pb.h", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!WrongArrow(c.file, c.included, c.system).empty(), c.wrong) << c.file << " -> " << c.included;
}

// A tree with one planted wrong-way include is caught by the reading itself, not only by the rule.
class LayersOnAPlantedTree : public kitchen_test::Test {
protected:
    LayersOnAPlantedTree() {
        root = fs::temp_directory_path() / ("kitchen-layers-" + std::to_string(::getpid()));
        fs::create_directories(root / "game/data");
        fs::create_directories(root / "game/merge");
        fs::create_directories(root / "engine/core");
        std::ofstream(root / "game/data/save.h") << "#pragma once\n#include \"game/merge/board.h\"\n";
        std::ofstream(root / "game/merge/board.h") << "#pragma once\n  #  include \"game/data/save.h\"\n";
        std::ofstream(root / "engine/core/clock.cpp") << "#include <SDL2/SDL.h>\n#include \"engine/core/clock.h\"\n";
    }
    ~LayersOnAPlantedTree() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(LayersOnAPlantedTree, ReportsTheWrongArrowsOnly) {
    std::vector<std::string> wrong;
    for (const Arrow& a : ReadArrows(root))
        if (!a.why.empty()) wrong.push_back(a.file + " -> " + a.included);
    std::sort(wrong.begin(), wrong.end());
    EXPECT_EQ(wrong, (std::vector<std::string>{"engine/core/clock.cpp -> SDL2/SDL.h",
                                               "game/data/save.h -> game/merge/board.h"}));
}

}  // namespace
