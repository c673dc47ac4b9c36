// The widget gallery on its own: a window by default, or headless with a screenshot.
//   kitchen-uigallery [--headless] [--screenshot FILE] [--frames N] [--content DIR] [--input FILE]
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backends/headless/headless.h"
#include "engine/backends/sdl/screenshot.h"
#include "engine/backends/sdl/window.h"
#include "engine/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_script.h"
#include "apps/uigallery/widget_gallery.h"
#include "engine/ui/builder.h"
#include "shell/ui/outline_ext.h"

// Exits with 2 for a bad command line or a script that does not load; after a run, ScriptExitCode
// works out the code from the player and the run's own result.
int main(int argc, char** argv) {
    bool headless = false;
    std::string shot, content = "content", input;
    long frames = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as a
        // flag. Whatever follows is taken as it stands: "--screenshot --headless" names a file
        // "--headless" and leaves headless off.
        auto value = [&](const char* flag) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", flag);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--headless") headless = true;
        else if (a == "--screenshot") shot = value("--screenshot");
        else if (a == "--content") content = value("--content");
        else if (a == "--input") input = value("--input");
        else if (a == "--frames") {
            char* end = nullptr;
            std::string v = value("--frames");
            frames = std::strtol(v.c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so "12x" leaves end at "x" and is
            // refused, as is "-1". A plain 0 passes and acts as if the flag were absent.
            if (!end || *end || frames < 0) {
                std::fprintf(stderr, "--frames wants a whole number, not \"%s\"\n", v.c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr, "unknown flag %s\nusage: kitchen-uigallery [--headless] [--screenshot FILE] [--frames N] [--content DIR] [--input FILE]\n",
                         a.c_str());
            return 2;
        }
    }
    engine::InputScript script;
    if (!input.empty()) {
        std::string why;
        // Loaded before the runtime exists, so a bad script ends the program before any window
        // opens.
        if (!engine::InputScript::Load(input, script, why)) {
            std::fprintf(stderr, "kitchen-uigallery: --input %s: %s\n", input.c_str(), why.c_str());
            return 2;
        }
    }
    engine::RuntimeOptions opts;
    // A machine without a display gets the manual clock too, and the same flag picks the headless
    // run below, so the program works there without --headless.
    opts.manualClock = headless || !engine::sdl::HasDisplay();
    engine::Runtime rt(opts);
    rt.CreateScene("Gallery");
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* gallery = engine::BuildWidgetGallery(content + "/ui-test");
    // The shell's outline mesh effect on a text, drawn by the outline material (the gallery's own
    // builder stays engine-only, so the engine tests can draw it).
    engine::ui::W(gallery)
        .Label("Txt_Outline", "描边文字 Outline", 32)
        .Anchor(engine::ui::TopLeft)
        .Pos(374, -958)
        .Size(320, 56)
        .Align(engine::TextAnchor::MiddleCenter)
        .Color(engine::Color::FromBytes(255, 226, 120))
        .Bold()
        .With([](engine::ui::W& w) {
            auto* text = w.go()->GetComponent<engine::Text>();
            text->material = engine::Material::Outline(engine::Color::FromBytes(120, 40, 20));
            w.Add<Tolmek_Main::OutlineExt>()->OutlineWidth = 3;
        });
    auto shoot = [](const std::string& p) { return engine::sdl::SaveScreenshot(p); };
    // With a script the program ends when the script does; the screenshot is of the end.
    std::unique_ptr<engine::InputScriptPlayer> player;
    if (!input.empty()) {
        // The script is moved into the player and must not be used after this. The player is
        // declared outside the block because the run and the exit code still need it.
        player = std::make_unique<engine::InputScriptPlayer>(std::move(script), shoot);
        player->set_quitWhenDone(true);
        player->Start(rt);
    }
    int rc = 0;
    if (opts.manualClock) {
        engine::headless::HeadlessOptions h;
        // An explicit count wins. Otherwise a script gets the scripted limit, so that a run has an
        // upper bound, and a plain run draws 3 frames.
        h.frames = frames > 0 ? frames : player ? engine::kScriptedFrameLimit : 3;
        h.screenshotPath = shot;
        rc = engine::headless::RunHeadless(rt, h, shoot);
    } else {
        engine::sdl::WindowOptions w;
        w.title = "Widget Gallery";
        w.screenshotPath = shot;
        w.maxFrames = frames;
        // With a script the player decides when to quit, so taking the screenshot must not end the
        // window early.
        w.quitAfterScreenshot = !shot.empty() && !player;
        rc = engine::sdl::RunWindowed(rt, w);
    }
    // The pointer is null when no script was given.
    return engine::ScriptExitCode(player.get(), input, rc, "kitchen-uigallery");
}
