// The templates of the screen framework itself: the manager with its layer containers and the
// MessageUI, the toast and the corner tips of every kind.
#include <memory>

#include "engine/render/sprite.h"
#include "game/ui/message/message_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

using engine::ui::W;
namespace ui = engine::ui;

// Layout of the notices, in canvas units (the manager's canvas is 1080 x 1920).
constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;
// In the reference canvas this puts the toast root 960 + 160 = 1120 units above the bottom edge.
constexpr float kToastY = 160;          // the newest toast sits this far above the centre
constexpr float kTipsX = 24, kTipsY = -520;  // the corner-tip stack grows up from here (top left)
constexpr int kToastFont = 40, kTipFont = 32;
// Changing this rescales the whole fade: at 1.6 s a notice is fully visible from 0.16 s to 1.28 s.
constexpr float kNoticeSeconds = 1.6f;  // how long a notice stays: the length of its "Message" state
const engine::Color kToastBg{0.1f, 0.1f, 0.12f, 0.82f};
const engine::Color kTipBg{0.28f, 0.16f, 0.08f, 0.85f};

// "Message": fades in over the first tenth, holds, and fades out over the last fifth.
std::shared_ptr<engine::AnimatorController> MessageController() {
    // One controller is built on the first call and shared by every toast and tip, so its callback
    // must keep no data of a single notice; it reaches the notice through the animator passed in.
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto ctl = std::make_shared<engine::AnimatorController>();
        ctl->name = "Message";
        ctl->AddState({"Message", kNoticeSeconds, false, "", 1, 1, [](engine::Animator& a, float t) {
                           // t runs from 0 to 1 over the state: 0.05 gives alpha 0.5, 0.5 gives 1,
                           // and 0.9 gives 0.1 / 0.2 = 0.5. Both ramps meet the hold at 1, so
                           // there is no jump.
                           float alpha = t < 0.1f ? t / 0.1f : t > 0.8f ? (1 - t) / 0.2f : 1;
                           if (auto* g = a.GetComponent<engine::CanvasGroup>()) g->alpha = alpha;
                       }});
        // Must match the name given to AddState above.
        ctl->defaultState = "Message";
        return ctl;
    }();
    return c;
}

// Puts the CanvasGroup on the same object as the Animator, because the state callback looks for it
// there. With blocksRaycasts off, a notice lets clicks through to the screen underneath.
engine::Animator* AddMessageAnimator(W& root) {
    root.Add<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* a = root.Add<engine::Animator>();
    a->runtimeAnimatorController = MessageController();
    return a;
}

engine::GameObject* BuildToast(engine::Transform* parent) {
    return BuildInactive("MessageItem", parent, [](W& root) {
        // Wider than the 1080 reference canvas: centred, it reaches 80 units past each side.
        root.Anchor(ui::Center).Size(1240, 100);
        auto* item = root.Add<MessageItem>();
        item->rectTransform = root.rect();
        item->animator = AddMessageAnimator(root);
        W bg = root.Panel("Bg", kToastBg).Anchor(ui::Center);
        W txt = AddText(root, "Txt_Content", "", kToastFont).Anchor(ui::Center);
        txt.Color(1, 1, 1);
        // textRect is given the background panel, not the label, while content is the label.
        item->textRect = bg.rect();
        item->content = txt.Get<TextExt>();
    });
}

// A corner tip: background, label and, for the icon forms, an icon at its left.
template <typename T>
engine::GameObject* BuildTip(const char* name, engine::Transform* parent, const char* iconSprite,
                             const std::function<void(W&, T&)>& extra = {}) {
    // The lambda captures the arguments by reference, so it relies on BuildInactive running it
    // before returning. Zero anchors and pivot put the tip's lower left corner on its parent's, so
    // it extends right and up.
    return BuildInactive(name, parent, [&](W& root) {
        root.Anchors({0, 0}, {0, 0}).Pivot(0, 0).Size(300, 60);
        T* tip = root.Add<T>();
        tip->rectTransform = root.rect();
        tip->animator = AddMessageAnimator(root);
        // Repeats the height passed to Size above; change the two together.
        tip->Height = 60;
        // Offset of the label. The background starts 20 units before it: at 0 without an icon, at
        // 44 with one, where the label moves to 64 to clear the 52 wide icon.
        float textX = 20;
        if (iconSprite) {
            root.Image("Icon", iconSprite).Anchor(ui::Left).Pos(0, 0).Size(52, 52);
            textX = 64;
        }
        W bg = root.Panel("Bg", kTipBg).Anchor(ui::Left).Pos(textX - 20, 0);
        W txt = AddText(root, "Txt_Content", "", kTipFont).Anchor(ui::Left).Pos(textX, 0);
        txt.Color(1, 0.93f, 0.7f);
        // The panel is created after the icon, and later siblings draw on top, so without this
        // move it would cover the icon's right edge.
        bg.transform()->SetAsFirstSibling();
        tip->bgRect = bg.rect();
        tip->content = txt.Get<TextExt>();
        // Runs last, when the label, the background and any icon exist, so a caller can look them
        // up or move them.
        if (extra) extra(root, *tip);
    });
}

// Each key equals the name of the object its builder creates.
void RegisterNoticeTemplates() {
    engine::Templates::Register("MessageItem", BuildToast);
    engine::Templates::Register("LeftTopMessageItem", [](engine::Transform* p) {
        return BuildTip<LeftTopMessageItem>("LeftTopMessageItem", p, nullptr);
    });
    engine::Templates::Register("LeftTopMessageItemGold", [](engine::Transform* p) {
        return BuildTip<LeftTopMessageItemGold>("LeftTopMessageItemGold", p, "icon_gold");
    });
    engine::Templates::Register("LeftTopMessageItemDiamond", [](engine::Transform* p) {
        return BuildTip<LeftTopMessageItemDiamond>("LeftTopMessageItemDiamond", p, "icon_diamond");
    });
    engine::Templates::Register("LeftTopMessageItemDecoration", [](engine::Transform* p) {
        // Passes no icon name because this form makes three icons of its own, stacked at the same
        // spot and kept as separate objects in the tip. BuildTip therefore lays it out as a plain
        // tip, and the offsets are corrected below.
        return BuildTip<LeftTopMessageItemDecoration>(
            "LeftTopMessageItemDecoration", p, nullptr, [](W& root, LeftTopMessageItemDecoration& tip) {
                auto icon = [&](const char* n, const char* sprite) {
                    return root.Image(n, sprite).Anchor(ui::Left).Pos(0, 0).Size(52, 52).go();
                };
                tip.icon_dec = icon("icon_dec", "icon_env_score");
                tip.icon_recipe = icon("icon_recipe", "icon_recipe_score");
                tip.icon_employee = icon("icon_employee", "icon_employee_score");
                // The text starts after the icon, as in the other icon forms.
                tip.content->rectTransform()->SetAnchoredPositionX(64);
                // 64 - 20 = 44, the same background offset that BuildTip works out for a tip with
                // an icon.
                tip.bgRect->SetAnchoredPositionX(44);
            });
    });
    engine::Templates::Register("LeftTopMessageItemSkill", [](engine::Transform* p) {
        return BuildTip<LeftTopMessageItemSkill>("LeftTopMessageItemSkill", p, "icon_employee",
                                                 [](W& root, LeftTopMessageItemSkill& tip) {
                                                     // "Icon" is the node name BuildTip uses, and it
                                                     // exists only because a sprite name was passed.
                                                     tip.icon = root.Find("Icon").Get<engine::Image>();
                                                 });
    });
    engine::Templates::Register("LeftTopMessageItemGarden", [](engine::Transform* p) {
        return BuildTip<LeftTopMessageItemGarden>("LeftTopMessageItemGarden", p, "icon_garden",
                                                  [](W& root, LeftTopMessageItemGarden& tip) {
                                                      tip.icon = root.Find("Icon").Get<engine::Image>();
                                                  });
    });
    engine::Templates::Register("LeftTopMessageItemItem", [](engine::Transform* p) {
        return BuildTip<LeftTopMessageItemItem>("LeftTopMessageItemItem", p, "icon_item",
                                                [](W& root, LeftTopMessageItemItem& tip) {
                                                    tip.icon = root.Find("Icon").Get<engine::Image>();
                                                });
    });
}

}  // namespace

// Builds the layers first, then the MessageUI, and adds the UIManager component last, so that all
// its layer references can be filled in one go. The pointer is set inside the callback and
// returned afterwards.
UIManager* BuildUIManager(engine::Transform* parent) {
    UIManager* manager = nullptr;
    BuildInactive("UIManager", parent, [&](W& root) {
        auto* canvas = root.Add<engine::Canvas>();
        canvas->sortingOrder = 10;
        canvas->SetSortingLayerName("UI");
        auto* scaler = root.Add<engine::CanvasScaler>();
        scaler->referenceResolution = {kReferenceWidth, kReferenceHeight};
        root.Add<engine::GraphicRaycaster>();
        // Each call appends a full-size child to the canvas, so the order of the calls below is
        // the sibling order and thus the drawing order. Reordering them changes which layer covers
        // which.
        auto layer = [&](const char* n) { return root.Node(n).Stretch().rect(); };
        // Drawing order: content under windows under notices under effects under guides under masks.
        engine::RectTransform* content = layer("contentRoot");
        engine::RectTransform* window = layer("windowRoot");
        engine::RectTransform* message = layer("messageRoot");
        engine::RectTransform* effect = layer("effectRoot");
        engine::RectTransform* guide = layer("guideRoot");
        engine::RectTransform* mask = layer("maskRoot");

        W messageLayer = ui::Wrap(message->gameObject());
        W messageUi = messageLayer.Node("MessageUI").Stretch();
        auto* notices = messageUi.Add<MessageUI>();
        // Both notice roots have zero size and serve as points: toasts are placed around the
        // first, and tips extend from the second, 520 units below the top edge.
        notices->root = messageUi.Node("root").Anchor(ui::Center).Pos(0, kToastY).Size(0, 0).rect();
        notices->leftTopTips = messageUi.Node("leftTopTips").Anchor(ui::TopLeft).Pos(kTipsX, kTipsY).Size(0, 0).rect();

        manager = root.Add<UIManager>();
        manager->contentRoot = content;
        manager->windowRoot = window;
        manager->messageRoot = message;
        manager->effectRoot = effect;
        manager->guideRoot = guide;
        manager->maskRoot = mask;
        manager->canvas = canvas;
    });
    return manager;
}

void RegisterUIManagerTemplate() {
    // Templates deal in game objects, so the manager component is turned into its object, with
    // null passed on if the build gave none.
    engine::Templates::Register("UIManager", [](engine::Transform* parent) {
        UIManager* m = BuildUIManager(parent);
        return m ? m->gameObject() : nullptr;
    });
    // Registered here too, so this one call provides the manager and every notice template.
    RegisterNoticeTemplates();
}

}  // namespace Tolmek_HotFix
