/*
 * Builds the settings screen, the shop-name dialog and the statistics block, and fills them from
 * the saved player data. Registering a screen hands over a template builder, which creates the
 * widgets and stores references to them in the screen object; the other methods work through those
 * references. A confirmed name goes from the dialog into PlayerData and is saved, and the settings
 * screen reads it back from there when EventShopNameChanged arrives. Sign-in and the lifetime
 * counters come through two hooks.
 */
#include "game/ui/setting/setting_ui.h"

#include "engine/render/text_metrics.h"
#include "engine/ui/graphic.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/extensions/game_random.h"
#include "game/managers/game_date_manager.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/setting_switcher.h"
#include "shell/utils.h"

namespace Tolmek_HotFix {

// The fallback still answers, with no id, because ButtonLoginClicked turns its button off before
// the call and only the callback turns it on again. A bound handler has to run the callback on
// failure too, or the button stays off.
constinit engine::Hook<void(SettingUI::LoginCallback)> SettingUI::login{
    "SDKManager.Login",
    [](SettingUI::LoginCallback callback) {
        if (callback) callback(std::nullopt);
    },
    engine::Hook<void(SettingUI::LoginCallback)>::Unbound::Warn};
constinit engine::Hook<SettingUI::EvaluateTotals()> SettingUI::evaluateTotals{"EvaluateData totals"};

namespace ui = engine::ui;
using engine::Color;

namespace {

// Layout of the game's 1080 x 1920 canvas.
const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kRow = Color::FromBytes(246, 226, 196);
const Color kOn = Color::FromBytes(120, 190, 90);
const Color kOff = Color::FromBytes(180, 170, 160);
constexpr float kPanelW = 900, kPanelH = 1320;

// The box is 1.6 times the font size high, so a title of 52 gets 83.2. The returned widget lets
// the caller add an alignment or take its TextExt.
ui::W Line(ui::W& parent, const char* name, const std::string& text, int size, float x, float y, float w) {
    ui::W t = AddText(parent, name, text, size).Anchor(ui::Top).Pos(x, y).Size(w, size * 1.6f);
    t.Get<TextExt>()->color = kInk;
    return t;
}

ButtonExt* Button(ui::W& parent, const char* name, const char* label, float x, float y, float w = 240) {
    return AddButton(parent, name, label, 34).Anchor(ui::Top).Pos(x, y).Size(w, 86).Get<ButtonExt>();
}

// One on/off switch of a player setting: a button with "On" and "Off" marks.
void Switch(ui::W& parent, const char* name, const char* label, eSwitchType type, float x, float y) {
    ui::W row = parent.Panel(name, kRow).Anchor(ui::Top).Pos(x, y).Size(380, 100);
    ui::W text = AddText(row, "Txt", label, 34).Anchor(ui::Left).Pos(30, 0).Size(160, 60);
    text.Get<TextExt>()->color = kInk;
    ui::W btn = row.Node("Button").Anchor(ui::Right).Pos(-24, 0).Size(150, 64);
    // Alpha 0 keeps this image unseen: it gives the button a graphic over its whole area, while
    // the On and Off marks carry the look.
    btn.Add<engine::Image>()->color = Color{0, 0, 0, 0};
    auto* button = btn.Add<ButtonExt>();
    ui::W on = btn.Panel("On", kOn).Stretch();
    AddText(on, "Txt", "开", 30).Stretch().Align(engine::TextAnchor::MiddleCenter);
    ui::W off = btn.Panel("Off", kOff).Stretch();
    AddText(off, "Txt", "关", 30).Stretch().Align(engine::TextAnchor::MiddleCenter);
    auto* sw = row.Add<SettingSwitcher>();
    sw->type = type;
    sw->Button = button;
    sw->On = on.go();
    sw->Off = off.go();
}

// Full-width punctuation such as U+FF0C and rarer characters such as U+3400 fall outside this
// range and count 1 in CutName.
bool IsWideHan(uint32_t cp) { return cp >= 0x4E00 && cp <= 0x9FA5; }

}  // namespace

// ---- settings screen ----

engine::GameObject* SettingUI::IdRow() {
    // The row is found as the parent of Text_ID, so the template must keep that label a direct
    // child of IdRow.
    TextExt* id = Text_ID.get();
    engine::Transform* row = id ? id->transform()->parent() : nullptr;
    return row ? row->gameObject() : nullptr;
}

engine::GameObject* SettingUI::CopyButton() {
    engine::GameObject* row = IdRow();
    engine::Transform* holder = row ? row->transform()->parent() : nullptr;
    // Looked up by node name beside the id row, so the template has to keep both the name
    // "CopyButton" and the shared parent.
    engine::Transform* copy = holder ? holder->Find("CopyButton") : nullptr;
    return copy ? copy->gameObject() : nullptr;
}

// The sign-in button lies over the id row in the template, so the two must not be active together;
// switch them through this method.
void SettingUI::ShowId(bool shown) {
    if (auto* row = IdRow()) row->SetActive(shown);
    if (auto* copy = CopyButton()) copy->SetActive(shown);
    if (auto* login = Btn_Login.get()) login->gameObject()->SetActive(!shown);
}

void SettingUI::Show() {
    UIBase::Show();
    CloudPlayerData& doc = PlayerData::data();
    if (auto* t = Text_Name.get()) t->text(doc.userName.value_or(std::string()));
    if (auto* t = Text_ID.get()) t->text(doc.fakeId.value_or(std::string()));
    if (auto* t = Text_Version.get()) t->text(Tolmek_Main::Utils::version());
    for (ButtonExt* b : {Btn_Subscribe.get(), Btn_RedBook.get(), Btn_WeiBo.get()})
        if (b) b->gameObject()->SetActive(false);
    // A missing id and an empty one both count as signed out.
    bool signedIn = doc.openId && !doc.openId->empty();
    // The open id identifies the player's account: the log says only whether there is one.
    Log(std::string("openId: ") + (signedIn ? "present" : "absent"));
    ShowId(signedIn);
    // Level 2 is the first that shows the button. The state is set only when the screen is shown,
    // so the click handler tests the same limit again, written as < 2.
    if (auto* b = Btn_GiftCode.get()) b->gameObject()->SetActive(doc.sceneLevel() > 1);
}

void SettingUI::AddListners() {
    // The handlers can outlive the screen, so they hold a Ref and do nothing once it yields null;
    // a captured this pointer would dangle.
    engine::Ref<SettingUI> self(this);
    auto on = [](ButtonExt* b, std::function<void()> action) {
        if (b) b->AddClickListner(std::move(action));
    };
    on(ButtonChangeName.get(), [] {
        UIManager::Show<NameUI>(eUIType::NameUI, [](NameUI* name) {
            if (name && name->CloseButton) name->CloseButton->gameObject()->SetActive(true);
        });
    });
    on(ButtonCopy.get(), [self] {
        if (SettingUI* s = self.get(); s && s->Text_ID) Utils::Copy(s->Text_ID->text());
    });
    on(ButtonClose.get(), [self] {
        if (SettingUI* s = self.get()) s->Close();
    });
    on(Btn_Bulletin.get(), [] { UIManager::Show(eUIType::BulletinUI); });
    on(Btn_GiftCode.get(), [] {
        if (PlayerData::data().sceneLevel() < 2)
            UIManager::ShowMessage("需要店铺等级达到街旁红店");
        else
            UIManager::Show(eUIType::GiftCodeUI);
    });
    on(Btn_Login.get(), [self] {
        if (SettingUI* s = self.get()) s->ButtonLoginClicked();
    });
    on(Btn_Subscribe.get(), [] {});
    on(Btn_RedBook.get(), [self] {
        if (SettingUI* s = self.get()) s->Log("Btn_RedBookClicked");
    });
    on(Btn_WeiBo.get(), [self] {
        if (SettingUI* s = self.get()) s->Log("Btn_WeiBoClicked");
    });
    events_.Listen(this, &SettingUI::OnShopNameChanged);
}

void SettingUI::RemoveListners() { events_.Clear(); }

void SettingUI::OnShopNameChanged(EventShopNameChanged&) {
    // The event's content is not read: PlayerData must already hold the new name when the event is
    // sent.
    if (auto* t = Text_Name.get()) t->text(PlayerData::data().userName.value_or(std::string()));
}

void SettingUI::ButtonLoginClicked() {
    // Turned off before the hook is called, because the answer can arrive inside that call, as it
    // does with the fallback. In the other order the button would be turned on first and then stay
    // off.
    if (auto* b = Btn_Login.get()) b->SetInteractable(false);
    engine::Ref<SettingUI> self(this);
    login([self](const std::optional<std::string>& id) {
        SettingUI* s = self.get();
        if (!s) return;
        // Done before the id is looked at, so a failed sign-in can be tried again; a missing or
        // empty id leaves the rest as it was.
        if (auto* b = s->Btn_Login.get()) b->SetInteractable(true);
        if (!id || id->empty()) return;
        if (auto* t = s->Text_ID.get()) t->text(PlayerData::data()._id.value_or(std::string()));
        s->ShowId(true);
    });
}

void SettingUI::RegisterTemplate() {
    RegisterScreen<SettingUI>(
        kName,
        [](ui::W& root, SettingUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(kPanelW, kPanelH);
            Line(panel, "Txt_Title", "设置", 52, 0, -40, 400).Align(engine::TextAnchor::MiddleCenter);
            // 760 counts from the panel's left edge, but x starts at its centre here: 760 - 900 /
            // 2 = 310.
            s.ButtonClose = Button(panel, "ButtonClose", "关闭", 760 - kPanelW / 2, -36, 150);
            // The player: head icon, shop name with rename, id with copy (or sign-in).
            ui::W player = panel.Node("Player").Anchor(ui::Top).Pos(0, -150).Size(820, 330);
            player.Panel("Head", Color::FromBytes(240, 190, 120)).Anchor(ui::TopLeft).Pos(20, -10).Size(180, 180);
            s.Text_Name = Line(player, "Text_Name", "", 42, 60, -30, 360).Align(engine::TextAnchor::MiddleLeft)
                              .Get<TextExt>();
            s.ButtonChangeName = Button(player, "ButtonChangeName", "改名", 330, -24, 150);
            // Groups the title and the number so that ShowId hides both at once. The copy button
            // stays outside as a sibling, where CopyButton looks for it.
            ui::W idRow = player.Node("IdRow").Anchor(ui::Top).Pos(60, -120).Size(360, 60);
            AddText(idRow, "Txt_IdTitle", "ID:", 32).Anchor(ui::Left).Pos(0, 0).Size(60, 50)
                .Get<TextExt>()->color = kInk;
            ui::W id = AddText(idRow, "Text_ID", "", 28).Anchor(ui::Left).Pos(64, 0).Size(300, 50);
            id.Align(engine::TextAnchor::MiddleLeft).Get<TextExt>()->color = kInk;
            s.Text_ID = id.Get<TextExt>();
            s.ButtonCopy = Button(player, "CopyButton", "复制", 330, -110, 150);
            s.Btn_Login = Button(player, "Btn_Login", "微信登录", 60, -110, 300);
            Line(player, "Txt_Tip", "店铺名称会显示在餐厅的招牌上", 28, 0, -230, 700)
                .Align(engine::TextAnchor::MiddleCenter);
            // The switches of the template.
            Switch(panel, "Music", "音乐", eSwitchType::Music, -200, -520);
            Switch(panel, "Sound", "音效", eSwitchType::Sound, 200, -520);
            Switch(panel, "Vibrate", "震动", eSwitchType::Vibrate, -200, -650);
            Switch(panel, "Eco", "省电", eSwitchType::Eco, 200, -650);
            // Notices, gift codes and the hidden links.
            s.Btn_Bulletin = Button(panel, "Btn_Bulletin", "公告", -200, -820, 300);
            s.Btn_GiftCode = Button(panel, "Btn_GiftCode", "礼包码", 200, -820, 300);
            s.Btn_Subscribe = Button(panel, "Btn_Subscribe", "订阅", -260, -950, 200);
            s.Btn_RedBook = Button(panel, "Btn_RedBook", "小红书", 0, -950, 200);
            s.Btn_WeiBo = Button(panel, "Btn_WeiBo", "微博", 260, -950, 200);
            Line(panel, "Txt_VersionTitle", "版本", 30, -120, -1200, 120);
            s.Text_Version = Line(panel, "Text_Version", "", 30, 40, -1200, 200).Align(engine::TextAnchor::MiddleLeft)
                                 .Get<TextExt>();
        },
        ScreenLook{true, true});
}

// ---- shop-name dialog ----

std::string NameUI::CutName(const std::string& text) {
    std::string out;
    int weight = 0;
    // Works on whole characters, not bytes, so a cut never splits a UTF-8 sequence.
    for (uint32_t cp : engine::DecodeUtf8(text)) {
        // The weight is added before the test: 3 Latin letters followed by 7 Chinese characters
        // reach 3 + 14 = 17, so the last one goes and the result weighs 15. A narrow character
        // after it is not pulled forward into the free unit.
        weight += IsWideHan(cp) ? 2 : 1;
        if (weight > kMaxWeight) break;
        engine::AppendUtf8(out, cp);
    }
    return out;
}

void NameUI::OnCreate() {
    UIBase::OnCreate();
    const std::optional<std::string>& name = PlayerData::data().userName;
    if (auto* field = NameInputField.get())
        field->SetText(name && !name->empty() ? *name : DefaultShopName());
}

void NameUI::AddListners() {
    engine::Ref<NameUI> self(this);
    if (auto* field = NameInputField.get())
        field->onValueChanged.AddListener([self](const std::string& text) {
            if (NameUI* n = self.get()) n->OnNameChanged(text);
        });
    if (auto* b = Btn_Sure.get()) b->AddClickListner([self] {
            if (NameUI* n = self.get()) n->OnSure();
        });
    if (auto* b = Btn_RandomName.get()) b->AddClickListner([self] {
            if (NameUI* n = self.get()) n->OnRandomName();
        });
    if (auto* b = CloseButton.get()) b->AddClickListner([self] {
            if (NameUI* n = self.get()) n->Close();
        });
}

void NameUI::OnNameChanged(const std::string& text) {
    // The field is not checked, as the call comes from its own listener. Should SetText raise the
    // change event again, the second pass ends it, because cutting a name already cut gives the
    // same name.
    std::string cut = CutName(text);
    if (cut != text) NameInputField->SetText(cut);
}

void NameUI::OnRandomName() {
    const auto& names = Configs::instance().ShopName();
    if (names.empty() || !NameInputField) return;
    // The upper bound has to be exclusive: with 3 names the index is 0, 1 or 2. An empty table has
    // already been turned away, as it has no valid index.
    const auto& row = names.at(static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(names.size())))).second;
    NameInputField->SetText(Configs::TranslateLanguage(row.name));
}

void NameUI::OnSure() {
    engine::InputField* field = NameInputField.get();
    if (!field) return;
    // The name is read back after this step, so confirming an empty field saves the default.
    if (field->text().empty()) field->SetText(DefaultShopName());
    std::string name = field->text();
    // The name and the callback are copied before Close, because the dialog may be gone
    // afterwards; nothing below that call may read a member.
    std::function<void()> done = callback;
    Close();
    PlayerData::instance().SetUserName(name);
    // The name lives in the whole save: without a save of its own it would be lost when the game ends
    // before something else saves.
    PlayerData::Save();
    // Runs last, so the opener finds the new name already set and saved.
    if (done) done();
}

void NameUI::RegisterTemplate() {
    RegisterScreen<NameUI>(
        kName,
        [](ui::W& root, NameUI& n) {
            ui::W panel = root.Panel("Panel", kPaper).Size(820, 560);
            Line(panel, "Txt_Title", "店铺名称", 48, 0, -40, 500).Align(engine::TextAnchor::MiddleCenter);
            // Centres at -90 and 270 with widths 520 and 160 put the field's right edge at 170 and
            // the random button's left edge at 190, a gap of 20.
            ui::W field = panel.InputField("NameInputField", "请输入店铺名称", 40).Anchor(ui::Top).Pos(-90, -190)
                              .Size(520, 100);
            n.NameInputField = field.Get<engine::InputField>();
            n.Btn_RandomName = Button(panel, "Btn_RandomName", "随机", 270, -190, 160);
            n.Btn_Sure = Button(panel, "Btn_Sure", "确定", 0, -380, 300);
            n.CloseButton = Button(panel, "CloseButton", "关闭", 330, -30, 130);
            // The opener decides: the guide's naming step leaves it hidden, the settings screen shows it.
            n.CloseButton->gameObject()->SetActive(false);
        },
        ScreenLook{true, true});
}

// ---- statistics ----

void StatisticPanel::Start() {
    // One snapshot fills the four counter labels; later changes to the counters do not reach them.
    SettingUI::EvaluateTotals totals = SettingUI::evaluateTotals();
    auto set = [](const engine::Ref<TextExt>& t, const std::string& s) {
        if (TextExt* text = t.get()) text->text(s);
    };
    set(Txt_TotalLikeCount, std::to_string(totals.totalLike));
    set(Txt_TotalGiftCount, std::to_string(totals.totalGift));
    set(Txt_TotalSkillCount, std::to_string(totals.totalSkill));
    set(Txt_TotalBadCount, std::to_string(totals.totalBad));
    set(Txt_TotalDayCount, std::to_string(GameDateManager::instance()->TotalDays));
    set(Txt_UserName, PlayerData::data().userName.value_or(std::string()));
}

StatisticPanel* StatisticPanel::Build(ui::W& parent) {
    ui::W block = parent.Node("StatisticPanel").Size(820, 700);
    block.Panel("Head", Color::FromBytes(240, 190, 120)).Anchor(ui::TopLeft).Pos(20, -20).Size(160, 160);
    auto* panel = block.Add<StatisticPanel>();
    panel->Txt_UserName = Line(block, "Txt_UserName", "", 42, 60, -60, 400).Get<TextExt>();
    const std::pair<const char*, const char*> rows[] = {{"Txt_TotalLikeCount", "收到点赞"},
                                                        {"Txt_TotalGiftCount", "收到礼物"},
                                                        {"Txt_TotalSkillCount", "技能触发"},
                                                        {"Txt_TotalBadCount", "收到差评"},
                                                        {"Txt_TotalDayCount", "营业天数"}};
    // Paired with rows by index: entry i receives the label named by rows[i].first, so both lists
    // must keep the same order and the length used by the loop.
    engine::Ref<TextExt>* fields[] = {&panel->Txt_TotalLikeCount, &panel->Txt_TotalGiftCount,
                                      &panel->Txt_TotalSkillCount, &panel->Txt_TotalBadCount,
                                      &panel->Txt_TotalDayCount};
    for (int i = 0; i < 5; ++i) {
        // Lines go down in steps of 90, from -220 for the first to -220 - 360 = -580 for the
        // fifth, within the block's height of 700.
        float y = -220 - 90.0f * static_cast<float>(i);
        Line(block, "Title", rows[i].second, 34, -150, y, 300);
        *fields[i] = Line(block, rows[i].first, "0", 34, 200, y, 200).Get<TextExt>();
    }
    return panel;
}

void RegisterSettingTemplates() {
    SettingUI::RegisterTemplate();
    NameUI::RegisterTemplate();
}

}  // namespace Tolmek_HotFix
