/*
 * Shows the update notice with the running version filled in, and closes it in one of two ways.
 * The registered builder creates the panel and hands its parts to the screen; Show then writes the
 * text. The close button either closes at once or shrinks the panel into the main screen's
 * settings button and closes when the movement ends. Teardown stops both tweens.
 */
#include "game/ui/main/bulletin_ui.h"

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "game/ui/button_ext.h"
#include "game/ui/main/main_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

const char* const BulletinUI::kNotice =
    "亲爱的店长们：\n"
    "感谢一路以来的陪伴！本次更新至 {version} 版本，为大家带来了这些新内容：\n"
    "1. 全新玩法区域开放，参与其中的活动可以兑换限定装饰；\n"
    "2. 限时露营小活动上线，可获得限定大堂装饰；\n"
    "3. 服装通行证上线，员工们可以穿上限定服装；\n"
    "4. 二楼精灵玩法在店铺升至街旁红店后开放。\n"
    "后续还会有更多装饰、活动和更新，敬请期待！";

void BulletinUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { OnCloseClicked(); }, 0.2f);
}

void BulletinUI::Show() {
    // Cleared here because this override doesn't call UIBase::Show.
    _isClosing = false;
    std::string text = kNotice;
    // 9 is the length of "{version}". Only the first placeholder is replaced, and an empty version
    // is shown as "最新".
    if (size_t at = text.find("{version}"); at != std::string::npos)
        text.replace(at, 9, engine::Application::version.empty() ? "最新" : engine::Application::version);
    if (TextExt* t = Txt_Content.get()) t->text(text);
}

void BulletinUI::OnCloseClicked() {
    if (UIManager::IsActive(eUIType::SettingUI)) return Close();
    MainUI* main = MainUI::Instance;
    ButtonExt* target = main ? main->Btn_Setting.get() : nullptr;
    if (!target) return Close();
    // Hidden during the half second of the flight, so that a second tap can't start the tweens
    // again.
    if (ButtonExt* b = Btn_Close.get()) b->SetActive(false);
    engine::Transform* t = content ? content->transform() : transform();
    // The callback goes through a reference it can test, because the screen may be gone before the
    // move completes.
    engine::Ref<BulletinUI> self(this);
    scale_ = engine::Tweens::Scale(t, engine::Vector3{0, 0, 0}, 0.5f);
    move_ = engine::Tweens::Move(t, target->transform()->position(), 0.5f).OnComplete([self] {
        if (BulletinUI* s = self.get()) s->Close();
    });
}

void BulletinUI::OnTeardown() {
    // The tweens drive this screen's transform, so they stop before the base tears it down.
    scale_.Kill();
    move_.Kill();
    UIBase::OnTeardown();
}

void BulletinUI::RegisterTemplate() {
    RegisterScreen<BulletinUI>(
        kName,
        [](ui::W& root, BulletinUI& s) {
            ui::W panel = root.Panel("Panel", Color::FromBytes(255, 246, 228)).Size(900, 1200);
            // The closing flight scales and moves this panel, not the root.
            s.content = panel.go();
            AddText(panel, "Txt_Title", "更新公告", 52).Anchor(ui::Top).Pos(0, -40).Size(700, 80).Align(engine::TextAnchor::MiddleCenter)
                .Get<TextExt>()->color = Color::FromBytes(73, 53, 51);
            ui::W body = AddText(panel, "Txt_Content", "", 34).Anchor(ui::Top).Pos(0, -160).Size(800, 820);
            body.Align(engine::TextAnchor::UpperLeft).Get<TextExt>()->color = Color::FromBytes(73, 53, 51);
            s.Txt_Content = body.Get<TextExt>();
            s.Btn_Close = AddButton(panel, "Btn_Close", "知道了", 38).Anchor(ui::Bottom).Pos(0, 50).Size(300, 100)
                              .Get<ButtonExt>();
        },
        ScreenLook{true, false});
}

}  // namespace Tolmek_HotFix
