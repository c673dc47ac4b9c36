/*
 * Every overlay is a child of one canvas, which is found by name and made when first needed. The
 * show functions add a child, and closing deactivates it before destroying it. Lookups walk the
 * children and skip those that are dead or inactive, so the object tree itself is the list of open
 * overlays and no second record has to be kept in step. Without a running frame loop nothing is
 * shown: the show functions log and return null, and lookups find nothing.
 */
#include "engine/platform/overlays.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/builder.h"
#include "engine/ui/ui.h"

namespace engine::platform {

namespace {
constexpr const char* kRootName = "PlatformOverlays";

// Closes a toast after its time on the real clock, so a paused game still loses its toasts.
class OverlayTimer : public Component {
public:
    float left = 2.0f;
    // With 2 seconds left and frames of half a second, the toast closes in the fourth update, when
    // left reaches 0.
    void Update() override {
        left -= Time::unscaledDeltaTime();
        if (left <= 0) Overlays::Close(gameObject());
    }
};

ui::W Backdrop(const std::string& name) {
    ui::W root(Overlays::Root());
    ui::W sheet = root.Panel(name, Color{0, 0, 0, 0.55f}).Anchor(ui::StretchAll).Stretch();
    sheet.RaycastTarget(true);
    return sheet;
}
}  // namespace

// Looked up by name on each call instead of kept in a static pointer, which could outlive the
// canvas.
GameObject* Overlays::Root() {
    if (GameObject* go = GameObject::Find(kRootName)) return go;
    ui::W canvas = ui::RootCanvas(kRootName, kSortingOrder);
    canvas.go()->DontDestroyOnLoad();
    return canvas.go();
}

GameObject* Overlays::ShowSheet(const std::string& name, const std::string& title, const std::string& message,
                                std::vector<OverlayButton> buttons) {
    if (!Runtime::TryCurrent()) {
        Debug::LogWarning("overlay " + name + " not shown: no frame loop runs");
        return nullptr;
    }
    ui::W sheet = Backdrop(name);
    ui::W box = sheet.Panel("Box", Color::FromBytes(255, 255, 255)).Anchor(ui::Center).Size(600, 420);
    box.Label("Txt_Title", title, 40).Anchor(ui::Top).Pos(0, -24).Size(560, 64).Align(TextAnchor::MiddleCenter)
        .Color(Color::FromBytes(40, 40, 40));
    box.Label("Txt_Message", message, 30).Anchor(ui::Center).Pos(0, 20).Size(540, 200)
        .Align(TextAnchor::MiddleCenter).Color(Color::FromBytes(70, 70, 70));
    float width = 240, gap = 40;
    float total = static_cast<float>(buttons.size()) * width + static_cast<float>(buttons.size() - 1) * gap;
    // Centres the row of buttons. Two buttons take 2 * 240 + 40 = 520, so the first centre is at
    // -260 + 120 = -140 and the second at 140; a single one lands at 0. Two reach 260 to each
    // side, within the box's half width of 300, while three would reach 400.
    float x = -total / 2 + width / 2;
    GameObject* root = sheet.go();
    for (auto& b : buttons) {
        // Moved into the button's closure, because the vector is gone by the time the button is
        // pressed.
        auto press = std::move(b.onPress);
        box.Button(b.name, b.label, 32).Anchor(ui::Bottom).Pos(x, 40).Size(width, 90).OnClick([root, press] {
            // Close first, so the answer may open the next overlay.
            Overlays::Close(root);
            if (press) press();
        });
        x += width + gap;
    }
    Debug::Log("overlay " + name + ": " + title + " / " + message);
    return root;
}

GameObject* Overlays::ShowToast(const std::string& text, float seconds) {
    if (!Runtime::TryCurrent()) {
        Debug::Log("toast (no frame loop): " + text);
        return nullptr;
    }
    ui::W root(Root());
    ui::W toast = root.Panel("Toast", Color{0.1f, 0.1f, 0.1f, 0.85f}).Anchor(ui::Bottom).Pos(0, 220).Size(620, 90);
    toast.Label("Txt_Message", text, 30).Anchor(ui::StretchAll).Stretch(16, 0, 16, 0)
        .Align(TextAnchor::MiddleCenter).Color(Color::white());
    toast.Add<OverlayTimer>()->left = seconds;
    Debug::Log("toast: " + text);
    return toast.go();
}

// Walks from the newest child back, so of two overlays with one name the later one is returned.
// Unlike Root, it does not create the canvas.
GameObject* Overlays::Find(const std::string& name) {
    if (!Runtime::TryCurrent()) return nullptr;
    GameObject* root = GameObject::Find(kRootName);
    if (!root) return nullptr;
    auto& children = root->transform()->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->IsAlive() && (*it)->activeSelf() && (*it)->name == name) return it->get();
    return nullptr;
}

bool Overlays::Press(const std::string& buttonName) {
    if (!Runtime::TryCurrent()) return false;
    GameObject* root = GameObject::Find(kRootName);
    if (!root) return false;
    auto& children = root->transform()->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject* overlay = it->get();
        if (!overlay->IsAlive() || !overlay->activeSelf()) continue;
        // Sheets keep their buttons inside "Box", while the video overlay has them directly on its
        // root, so both places are tried. An overlay without the button is passed over, which lets
        // a dialog under a toast still be pressed.
        Transform* found = overlay->transform()->Find("Box/" + buttonName);
        if (!found) found = overlay->transform()->Find(buttonName);
        if (!found) continue;
        if (auto* button = found->gameObject()->GetComponent<Button>()) {
            button->Press();
            // Returns right after the press: the button's action may open or close overlays and so
            // change the list being walked.
            return true;
        }
    }
    return false;
}

void Overlays::Close(GameObject* overlay) {
    if (!overlay || !overlay->IsAlive() || !overlay->activeSelf()) return;
    // Deactivating first hides the overlay from Find, Press and OpenNames at once, whenever the
    // destruction takes effect, and makes a second Close do nothing.
    overlay->SetActive(false);
    Object::Destroy(overlay);
}

std::vector<std::string> Overlays::OpenNames() {
    std::vector<std::string> out;
    if (!Runtime::TryCurrent()) return out;
    GameObject* root = GameObject::Find(kRootName);
    if (!root) return out;
    for (auto& child : root->transform()->Children())
        if (child->IsAlive() && child->activeSelf()) out.push_back(child->name);
    return out;
}

}  // namespace engine::platform
