/*
 * Builds the gift-code screen and passes the typed code to GiftCodeManager. A click locks the
 * exchange button and sends the code; the manager later calls the unlockButton callback set at
 * registration, which looks up the shown screen and unlocks its button.
 */
#include "game/shop/ui/gift_code_ui.h"

#include "engine/ui/builder.h"
#include "game/shop/gift_code_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {
namespace ui = engine::ui;
const engine::Color kPaper = engine::Color::FromBytes(255, 246, 228);
const engine::Color kInk = engine::Color::FromBytes(73, 53, 51);
}  // namespace

void GiftCodeUI::OnExchangeClicked() {
    // The lock comes before the request, so an answer given during the call can still unlock the
    // button. In the other order the late lock would stay on.
    if (ButtonExt* b = ExchangeButton.get()) b->LockButton(true);
    // The text goes out as typed, without trimming, and an empty field sends an empty string.
    GiftCodeManager::instance()->ExchangeCode(inputField ? inputField->text() : std::string());
}

void GiftCodeUI::UnLockButton() {
    if (ButtonExt* b = ExchangeButton.get()) b->LockButton(false);
}

void GiftCodeUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = ExchangeButton.get()) b->AddClickListner([this] { OnExchangeClicked(); });
    if (ButtonExt* b = CloseButton.get()) b->AddClickListner([this] { Close(); });
}

void GiftCodeUI::RegisterTemplate() {
    // A reply that comes after the screen closed still grants; only a shown screen is unlocked.
    GiftCodeManager::instance()->unlockButton = [] {
        // The screen is looked up at reply time instead of being captured, so no pointer to a
        // closed screen is kept. With no such screen shown the cast gives null and nothing
        // happens.
        if (auto* s = dynamic_cast<GiftCodeUI*>(UIManager::GetShowInstance(eUIType::GiftCodeUI))) s->UnLockButton();
    };
    RegisterScreen<GiftCodeUI>(
        eUIType::GiftCodeUI,
        [](ui::W& root, GiftCodeUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(860, 640);
            TopText(panel, "Txt_Title", "礼包码", 52, kInk, 0, -40, 700, 80);
            // These references are what the click handlers work with, and each use tests them for
            // null first.
            s.inputField = panel.InputField("inputField", "请输入礼包码", 34).Anchor(ui::Top).Pos(0, -170).Size(700, 100)
                               .Get<engine::InputField>();
            s.ExchangeButton = TopButton(panel, "ExchangeButton", "兑换", 0, -330, 320, 110).Get<ButtonExt>();
            s.CloseButton = TopButton(panel, "CloseButton", "关闭", 0, -480, 240, 90, 30).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

}  // namespace Tolmek_HotFix
