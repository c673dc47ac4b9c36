/*
 * Draws the console and keeps it current. Each frame Update runs Tick, which re-evaluates the
 * visible live labels, turns queued log entries into TextExpend rows and trims the oldest rows.
 * Rows are kept per level in `logs`; the level filters and the search only switch them on and off
 * through Visible. Group methods build one row each and return the group for chaining, and their
 * labels all pass through Live. Interface objects are held as Refs, which are tested before use in
 * callbacks and frame work because the objects can be destroyed first.
 */
#include "game/debug/panels/debug_ui_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"
#include "framework/native/native_api.h"
#include "game/ui/button_ext.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;

// ---- one log line ----

size_t TextExpend::Length(const std::string& utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
    // points.
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::string TextExpend::Head(const std::string& utf8, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        // Stops at the first byte of character n + 1, so a multi-byte character is never split.
        // With n = 1, "éa" is cut at index 2, after both bytes of "é". The order of the test
        // matters: `seen` must not advance on continuation bytes.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == n) return utf8.substr(0, i);
    }
    return utf8;
}

std::string TextExpend::Shown() const {
    const char* colour = level == INFO ? "#ffffff" : level == WARN ? "#FFFF00" : "#FF0000";
    // The cut is made before the colour tags are added, so the closing tag is never cut off.
    const std::string body = IsShowAll ? text : Head(text, maxLength) + "...";
    return std::string("<color=") + colour + ">" + body + "</color>";
}

void TextExpend::SetText(const std::string& value, int lv) {
    text = value;
    level = lv;
    // Exactly 200 characters are shown whole; 201 become the first 200 and "...".
    IsShowAll = Length(text) <= maxLength;
    if (TextExt* t = label.get()) t->text(Shown());
}

void TextExpend::OnClicked() {
    NorraModules::NativeAPI::Inst()->Clipboard(text);
    // A short line leaves after the copy, since switching it to the cut form would add "..." to a
    // complete text.
    if (Length(text) <= maxLength) return;
    IsShowAll = !IsShowAll;
    if (TextExt* t = label.get()) t->text(Shown());
}

void TextExpend::OnPointerClick(engine::PointerEventData& e) {
    // A press that turned into a drag, such as scrolling the list, must not copy or expand the
    // line.
    if (e.dragging) return;
    OnClicked();
}

// ---- diagnostics and dragging ----

void DesotryLog::OnTeardown() {
    engine::Debug::LogError(std::string(kPrefix) + (gameObject() ? gameObject()->name : std::string()));
    MainMonoBase::OnTeardown();
}

void PointerDrag::OnCreate() {
    MainMonoBase::OnCreate();
    // Screen points to canvas points at the reference size of the interface root.
    const float sx = static_cast<float>(engine::Screen::width) / 1080.0f;
    const float sy = static_cast<float>(engine::Screen::height) / 1920.0f;
    // The smaller ratio is the one at which the whole 1080 by 1920 layout fits. On a 540 by 960
    // screen it is 0.5, so canvasScale becomes 2 and a drag of 10 pixels moves the toggle 20
    // canvas units. A zero screen size leaves canvasScale as it was.
    const float scale = std::min(sx, sy);
    if (scale > 0) canvasScale = canvasScale / scale;
}

void PointerDrag::OnBeginDrag(engine::PointerEventData&) {
    // While the toggle is not interactable, Update also keeps it fully opaque and counts no
    // presses.
    if (auto* t = gameObject()->GetComponent<engine::Toggle>()) t->SetInteractable(false);
}

void PointerDrag::OnDrag(engine::PointerEventData& e) {
    engine::Transform* t = transform();
    engine::Vector3 p = t->localPosition;
    t->localPosition = {p.x + e.delta.x * canvasScale, p.y + e.delta.y * canvasScale, p.z};
}

void PointerDrag::OnEndDrag(engine::PointerEventData&) {
    if (auto* t = gameObject()->GetComponent<engine::Toggle>()) t->SetInteractable(true);
}

// ---- groups ----

ui::W DebugUIBase::Group::Row(const std::string& name, float height) {
    ui::W parent = ui::Wrap(content->gameObject());
    // The group's column places its rows without sizing them: each row is given its size.
    return parent.Node(name).Size(900, height).LayoutSize(900, height);
}

void DebugUIBase::Group::Live(engine::Ref<TextExt> text, Label label) {
    // Filled at once, so the text is right before the first Tick. After that the label runs every
    // frame while its text is active, so it should be cheap, and whatever it captures must live as
    // long as the control.
    if (TextExt* t = text.get()) t->text(label());
    updateFunc.emplace_back(std::move(text), std::move(label));
}

DebugUIBase::Group& DebugUIBase::Group::Text(const std::string& text) {
    // A fixed text becomes a label that returns its own copy, so both forms share one path.
    return Text([text] { return text; });
}

DebugUIBase::Group& DebugUIBase::Group::Text(Label label) {
    ui::W row = Row("Text", 56);
    ui::W t = AddText(row, "Txt", "", 30).Stretch().Align(engine::TextAnchor::MiddleLeft);
    Live(t.Get<TextExt>(), std::move(label));
    return *this;
}

DebugUIBase::Group& DebugUIBase::Group::Button(const std::string& text, std::function<void()> action) {
    return Button([text] { return text; }, std::move(action));
}

DebugUIBase::Group& DebugUIBase::Group::Button(Label label, std::function<void()> action) {
    ui::W row = Row("Button", 80);
    ui::W b = AddButton(row, "Btn", "", 30).Stretch();
    b.Get<ButtonExt>()->AddClickListner(std::move(action), 0.0f);
    Live(b.Find("Txt").Get<TextExt>(), std::move(label));
    return *this;
}

DebugUIBase::Group& DebugUIBase::Group::Toggle(const std::string& text, std::function<void(bool)> action, bool def) {
    return Toggle([text] { return text; }, std::move(action), def);
}

DebugUIBase::Group& DebugUIBase::Group::Toggle(Label label, std::function<void(bool)> action, bool def) {
    ui::W row = Row("Toggle", 64);
    ui::W t = row.Toggle("Tog", "", def).Stretch();
    auto* toggle = t.Get<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(def);  // the first state runs no action
    if (action) toggle->onValueChanged.AddListener([action](bool on) { action(on); });
    ui::W text = AddText(t, "Txt", "", 30).Stretch(60, 0, 0, 0).Align(engine::TextAnchor::MiddleLeft);
    Live(text.Get<TextExt>(), std::move(label));
    return *this;
}

DebugUIBase::Group& DebugUIBase::Group::Input(const std::string& desc, const std::string& key, const std::string& def,
                                             std::function<void(engine::InputField&)> callback) {
    return Input([desc] { return desc; }, key, def, std::move(callback));
}

DebugUIBase::Group& DebugUIBase::Group::Input(Label label, const std::string& key, const std::string& def,
                                             std::function<void(engine::InputField&)> callback) {
    ui::W row = Row("Input", 80);
    ui::W f = row.InputField("Inp", "", 30).Stretch();
    auto* field = f.Get<engine::InputField>();
    field->SetTextWithoutNotify(def);
    engine::Ref<engine::InputField> ref(field);
    // A key used twice points to the newer field; the older one stays on screen but can no longer
    // be read by key.
    inputFields[key] = ref;
    if (callback)
        field->onEndEdit.AddListener([ref, callback](const std::string&) {
            if (engine::InputField* i = ref.get()) callback(*i);
        });
    // The placeholder carries the label.
    ui::W ph = f.Find("Placeholder");
    auto* placeholder = ph.go()->GetOrAddComponent<TextExt>();
    Live(placeholder, std::move(label));
    return *this;
}

DebugUIBase::Group& DebugUIBase::Group::Empty() {
    Row("Empty", 30);
    return *this;
}

std::string DebugUIBase::Group::operator[](const std::string& key) const {
    auto it = inputFields.find(key);
    // An unknown key, a destroyed field and an empty field all give the same empty string.
    if (it == inputFields.end() || !it->second) return {};
    return it->second->text();
}

DebugUIBase::Group& DebugUIBase::CreateGroup(const std::string& desc, bool isOn) {
    // For a name already in use, `isOn` is ignored and the group keeps its present fold state.
    if (auto it = groups.find(desc); it != groups.end()) return *it->second;
    auto group = std::make_unique<Group>();
    group->debug = this;
    ui::W parent = ui::Wrap(trans_groups ? trans_groups->gameObject() : gameObject());
    ui::W panel = parent.Column("Group_" + desc, 6).Padding(10, 10, 10, 10).FitContent(false, true);
    AddText(panel, "Txt_Title", desc, 34).LayoutSize(900, 56);
    ui::W layout = panel.Toggle("Tog_Layout", "展开", isOn).LayoutSize(900, 56);
    ui::W content = panel.Column("Content", 4).FitContent(false, true).Size(900, 0).LayoutSize(900, -1);
    content.Active(isOn);
    engine::Ref<engine::GameObject> shown(content.go());
    layout.Get<engine::Toggle>()->onValueChanged.AddListener([shown](bool on) {
        if (engine::GameObject* g = shown.get()) g->SetActive(on);
    });
    group->content = content.rect();
    // Taken before the move empties `group`. The reference stays valid as later groups are added,
    // because the map holds pointers.
    Group& made = *group;
    groups[desc] = std::move(group);
    return made;
}

DebugUIBase::Group* DebugUIBase::GetGroup(const std::string& desc) {
    auto it = groups.find(desc);
    return it == groups.end() ? nullptr : it->second.get();
}

// ---- the console ----

void DebugUIBase::OnCreate() {
    UIBase::OnCreate();
    // Runs on whichever thread logs, so it may touch only the queue and never the interface.
    sink_ = engine::Debug::AddSink([this](engine::LogType type, std::string_view message) { logQueue.Intake(type, message); });
    auto wire = [this](engine::Ref<engine::Toggle>& t, int level) {
        if (engine::Toggle* toggle = t.get()) {
            // The toggles take their state from the queue's levels without notifying, so wiring
            // them does not call SetLevel.
            toggle->SetIsOnWithoutNotify(ContainLevel(level));
            toggle->onValueChanged.AddListener([this, level](bool on) { SetLevel(level, on); });
        }
    };
    wire(tog_info, INFO);
    wire(tog_warn, WARN);
    wire(tog_error, ERROR);
    if (ButtonExt* b = btn_clear.get()) b->AddClickListner([this] { Clear(); }, 0.0f);
    if (engine::InputField* f = input_logSearch.get()) f->onEndEdit.AddListener([this](const std::string&) { ApplyVisibility(); });
    if (engine::Toggle* t = toggle.get()) {
        t->gameObject()->GetOrAddComponent<PointerDrag>();
        engine::Ref<engine::GameObject> shown = panels;
        t->onValueChanged.AddListener([shown](bool on) {
            if (engine::GameObject* g = shown.get()) g->SetActive(on);
        });
        // The listener reacts only to changes, so the starting state is applied by hand.
        if (engine::GameObject* g = panels.get()) g->SetActive(t->isOn());
    }
}

void DebugUIBase::OnTeardown() {
    // The sink goes first: a line logged from another thread must not reach a console that is gone.
    if (sink_ >= 0) engine::Debug::RemoveSink(sink_);
    sink_ = -1;
    UIBase::OnTeardown();
}

void DebugUIBase::SetLevel(int level, bool on) {
    if (on) logQueue.levels.fetch_or(level);
    else logQueue.levels.fetch_and(~level);
    ApplyVisibility();
}

bool DebugUIBase::Visible(const TextExpend& line) const {
    if (!ContainLevel(line.level)) return false;
    // The search runs over the whole text, so it also finds words beyond the 200-character cut.
    const std::string search = input_logSearch ? input_logSearch->text() : std::string();
    return search.empty() || line.text.find(search) != std::string::npos;
}

void DebugUIBase::ApplyVisibility() {
    for (auto& [level, lines] : logs)
        for (auto& ref : lines)
            if (TextExpend* line = ref.get()) line->gameObject()->SetActive(Visible(*line));
}

void DebugUIBase::ShowLine(DebugLogQueue::Entry entry) {
    ui::W parent = ui::Wrap(trans_logs ? trans_logs->gameObject() : gameObject());
    ui::W row = AddText(parent, "txt_logs", "", 26).Size(1000, 40).LayoutSize(1000, 40).Align(engine::TextAnchor::UpperLeft);
    row.RaycastTarget(true);
    auto* line = row.Add<TextExpend>();
    // The label must be set before SetText, which writes through it, and Visible needs the level
    // and text that SetText stores.
    line->label = row.Get<TextExt>();
    line->SetText(entry.text, entry.level);
    logs[entry.level].emplace_back(line);
    line->gameObject()->SetActive(Visible(*line));
}

void DebugUIBase::Clear() {
    for (auto& [level, lines] : logs) {
        for (auto& ref : lines)
            if (TextExpend* line = ref.get()) engine::Object::Destroy(line->gameObject());
        // Only the lists are emptied: LineCount looks levels up with at(), which throws if a key
        // is gone. Entries still waiting in the queue are not cleared and appear at the next Tick.
        lines.clear();
    }
}

void DebugUIBase::Tick() {
    // A label must not add controls to its own group, as that could reallocate the list being
    // walked here.
    for (auto& [name, group] : groups)
        for (auto& [text, label] : group->updateFunc)
            if (TextExt* t = text.get(); t && t->gameObject()->activeInHierarchy()) t->text(label());
    // The batch is taken once, so a line logged while rows are being built waits for the next
    // frame.
    for (DebugLogQueue::Entry& e : logQueue.TakeAll()) ShowLine(std::move(e));
    for (auto& [level, lines] : logs) {
        if (lines.size() <= kMaxLines) continue;
        // Trimming below the limit avoids doing it for every new line: at 201 rows the oldest 51
        // go and 150 stay, leaving room for 50 more.
        const size_t drop = lines.size() - kKeptLines;
        for (size_t i = 0; i < drop; ++i)
            if (TextExpend* line = lines[i].get()) engine::Object::Destroy(line->gameObject());
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

void DebugUIBase::CountPress(float now) {
    engine::Toggle* t = toggle.get();
    // The press that starts a run only sets the count to 0; the tenth quick press after it turns
    // the toggle on, whose listener shows the panels.
    if (now - clickLastTime > kTapGap) {
        clickCount = 0;
    } else if (++clickCount > kTaps - 1) {
        clickCount = 0;
        if (t) t->SetIsOn(true);
    }
    clickLastTime = now;
}

void DebugUIBase::Hide() {
    if (engine::Toggle* t = toggle.get()) t->SetIsOn(false);
}

void DebugUIBase::Update() {
    // Done before the toggle is checked, so the log is drained and trimmed even while the panels
    // are hidden or the toggle is gone.
    Tick();
    engine::Toggle* t = toggle.get();
    if (!t) return;
    engine::CanvasGroup* fade = toggleCanvasGroup.get();
    if (!t->isOn() && t->interactable()) {
        // Fades from 1 to 0 in five seconds of real time, whatever the time scale. An open or
        // dragged toggle returns to full opacity below.
        if (fade) fade->alpha = std::clamp(fade->alpha - engine::Time::unscaledDeltaTime() / 5.0f, 0.0f, 1.0f);
        if (engine::Input::PrimaryPressedThisFrame()) CountPress(static_cast<float>(engine::Time::time()));
    } else if (fade) {
        fade->alpha = 1;
    }
    // Outside the branches above, so the key both opens and closes the console.
    if (engine::Input::GetKeyUp(engine::KeyCode::KeypadMultiply)) t->SetIsOn(!t->isOn());
}

}  // namespace Tolmek_HotFix
