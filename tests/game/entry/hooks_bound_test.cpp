// Every hook of the program is bound by its owner once the whole game is installed as the game program
// installs it. A hook may stay unbound only while its owner is not built; the list below says which,
// and a hook on it that its owner now binds must leave the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/load_methods.h"
#include "engine/core/runtime.h"
#include "game/entry/install_game.h"
#include "shell/ui/shell_screens.h"
#include "support/test_base.h"

namespace {

namespace fs = std::filesystem;

// The names of the hooks defined under `root` (every `constinit` object named by a text), and how many
// hooks share each name.
std::map<std::string, size_t> DefinedHooks(const fs::path& root) {
    static const std::regex definition(R"re(constinit[^;{]*\{\s*"([^"]+)")re");
    std::map<std::string, size_t> names;
    for (const char* layer : {"engine", "framework", "adapters", "shell", "game"}) {
        if (!fs::exists(root / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // Line comments are left out: they show how hooks are written.
            static const std::regex comment(R"(//[^\n]*)");
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = std::regex_replace(text.str(), comment, "");
            for (std::sregex_iterator it(s.begin(), s.end(), definition), end; it != end; ++it) ++names[(*it)[1]];
        }
    }
    return names;
}

// Bound by their owner while it runs (the screens' and the platform's notices come once they are up):
// the name and the owner's step that binds it.
const std::map<std::string, std::string> kBoundWhileRunning = {
    {"SDKManager.Report", "SDKManager.InitSdk"},
    {"UIManager.ShowMessage", "UIManager.OnCreate"},
    {"UIManager.Close(LoadingMaskUI)", "UIManager.OnCreate"},
};

// Owners not built yet: their hooks answer with their fallbacks (or log "not built yet" once).
const std::set<std::string> kOwnersNotBuilt = {
};

// The hooks defined but not installed, against `installed` (how many of a name have a binding).
std::vector<std::string> Unbound(const std::map<std::string, size_t>& defined,
                                 const std::function<size_t(const std::string&)>& installed) {
    std::vector<std::string> out;
    for (const auto& [name, count] : defined)
        if (installed(name) < count) out.push_back(name);
    return out;
}

class HooksBound : public kitchen_test::Test {};

TEST_F(HooksBound, EveryBuiltOwnerBindsItsHooks) {
    engine::Runtime runtime;
    Tolmek_Main::InstallShellScreens();
    Tolmek_HotFix::InstallGame();
    engine::LoadMethods::Run(engine::LoadMethods::When::BeforeSceneLoad);
    engine::LoadMethods::Run(engine::LoadMethods::When::AfterSceneLoad);

    const auto defined = DefinedHooks(KITCHEN_SOURCE_DIR);
    ASSERT_GT(defined.size(), 50u) << "the hook definitions were not found";
    std::vector<std::string> missing, stale;
    for (const std::string& name : Unbound(defined, &engine::HookOwners::Installed))
        if (!kOwnersNotBuilt.count(name) && !kBoundWhileRunning.count(name)) missing.push_back(name);
    for (const std::string& name : kOwnersNotBuilt) {
        auto it = defined.find(name);
        if (it == defined.end() || engine::HookOwners::Installed(name) >= it->second) stale.push_back(name);
    }
    std::string m, s;
    for (const auto& n : missing) m += "\n  " + n;
    for (const auto& n : stale) s += "\n  " + n;
    EXPECT_TRUE(missing.empty()) << "built owners left these hooks unbound:" << m;
    EXPECT_TRUE(stale.empty()) << "listed as not built, but bound now or gone (take them off the list):" << s;
}

// The reading finds a planted hook and reports it while nothing installs it.
TEST_F(HooksBound, AHookNobodyInstallsIsNamed) {
    const fs::path root = fs::temp_directory_path() / ("hooks-" + std::to_string(::getpid()));
    fs::create_directories(root / "game/area");
    std::ofstream(root / "game/area/a.cpp")
        << "// constinit engine::Hook<void()> A::example{\"Owner.Example\"};\n"
           "constinit engine::Hook<void(int)> A::grant{\"Owner.Grant\"};\n"
           "static inline constinit H<std::vector<int>(\n    const std::string&)> list{\n    \"Owner.List\", &Empty};\n";
    const auto defined = DefinedHooks(root);
    fs::remove_all(root);
    EXPECT_EQ(defined, (std::map<std::string, size_t>{{"Owner.Grant", 1}, {"Owner.List", 1}}));
    std::set<std::string> bound = {"Owner.List"};
    EXPECT_EQ(Unbound(defined, [&](const std::string& n) { return bound.count(n); }),
              std::vector<std::string>{"Owner.Grant"});
    bound.insert("Owner.Grant");
    EXPECT_TRUE(Unbound(defined, [&](const std::string& n) { return bound.count(n); }).empty());
}

}  // namespace
