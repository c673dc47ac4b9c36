// A button's tint reads the canvas groups above it every frame; the list of those groups is kept, so
// every way a group comes, goes or changes must show in the next frame's tint.
#include <gtest/gtest.h>

#include <functional>

#include "ui_fixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// The panel and elsewhere are siblings under the canvas, and the button starts inside the panel.
struct TintScreen {
    ui::W canvas, panel, button, elsewhere;
};

struct TintCase {
    const char* name;
    // Runs once the screen has settled, with a single frame between it and the checks.
    std::function<void(TintScreen&)> change;
    bool dimmed;  // whether the button shows its disabled colour on the next frame
};

}  // namespace

class TintGroupsTest : public UiFixture {};

TEST_F(TintGroupsTest, TheNextFrameTintFollowsEveryChangeOfTheGroupsAbove) {
    const TintCase cases[] = {
        {"a closed group added to the panel", [](TintScreen& s) { s.panel.Add<CanvasGroup>()->interactable = false; }, true},
        {"a closed group added to the button itself", [](TintScreen& s) { s.button.Add<CanvasGroup>()->interactable = false; }, true},
        {"the canvas's group closed by its field", [](TintScreen& s) { s.canvas.Get<CanvasGroup>()->interactable = false; }, true},
        {"the closed group elsewhere, the button moved under it", [](TintScreen& s) {
             // Closed while the button is still under the panel, so only the move can dim it.
             s.elsewhere.Get<CanvasGroup>()->interactable = false;
             s.button.transform()->SetParent(s.elsewhere.transform(), false);
         }, true},
        {"a closed group, then destroyed", [](TintScreen& s) {
             auto* g = s.panel.Add<CanvasGroup>();
             g->interactable = false;
             // No frame runs between closing and destroying, so the tint must reflect only the end
             // state.
             Object::Destroy(g);
         }, false},
        {"a closed group, then disabled", [](TintScreen& s) {
             auto* g = s.panel.Add<CanvasGroup>();
             g->interactable = false;
             // The group still holds interactable = false; being disabled is what must take it out
             // of the count.
             g->SetEnabled(false);
         }, false},
        {"the canvas closed, the panel ignoring its parents", [](TintScreen& s) {
             s.canvas.Get<CanvasGroup>()->interactable = false;
             // The panel's own group is open and cuts the button off from the closed one on the
             // canvas.
             s.panel.Add<CanvasGroup>()->ignoreParentGroups = true;
         }, false},
        {"the button's own flag", [](TintScreen& s) { s.button.Get<Button>()->SetInteractable(false); }, true},
        {"nothing", [](TintScreen&) {}, false},
    };
    for (const TintCase& c : cases) {
        SCOPED_TRACE(c.name);
        TintScreen s;
        s.canvas = ui::RootCanvas("Canvas");
        // The canvas and elsewhere have groups from the start, so their cases change a field of a
        // group already in the list, while the panel and button cases add a new one.
        s.canvas.Add<CanvasGroup>();
        s.panel = s.canvas.Panel("Panel");
        s.button = s.panel.Button("Btn", "按钮");
        s.elsewhere = s.canvas.Panel("Elsewhere");
        s.elsewhere.Add<CanvasGroup>();
        auto* button = s.button.Get<Button>();
        // 0.25 is exact in a float, so the test below can compare with ==.
        button->colors.disabledColor = {0.25f, 0.25f, 0.25f, 1};
        Frame();
        Frame();  // the list of groups is kept from here
        Graphic* g = button->targetGraphic.get();
        ASSERT_NE(g, nullptr);
        // Starting from white shows that any dimming comes from the change.
        ASSERT_EQ(g->transitionTint, Color::white());
        c.change(s);
        Frame();
        // An undimmed case only asks that the tint is not the disabled colour. A dimmed one must
        // have reached it in full within this one frame.
        EXPECT_EQ(g->transitionTint == Color(0.25f, 0.25f, 0.25f, 1), c.dimmed);
        EXPECT_EQ(button->IsInteractable(), !c.dimmed);
        // Removed at once, so the next case starts without this canvas.
        Object::DestroyImmediate(s.canvas.go());
    }
}
