#pragma once
// The debug console (debug builds only): named groups of controls that other components build by
// code (texts, buttons, toggles, inputs, each with a fixed or a live label), and a log list fed by
// the engine's log stream on any thread, with level filters, a case-sensitive search and a clear
// button. Its panels hide behind a toggle that fades when left alone and comes back after 10 quick
// taps or the keypad * key.
//
//   auto& g = debug->CreateGroup("工具相关");
//   g.Text([] { return "时间: " + std::to_string(t); }).Button("清空", [] { ... }).Input("链接", "link");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/core/main_mono_base.h"
#include "game/debug/panels/debug_log_queue.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class DebugUIBase;
class TextExt;

// One log line: cut at 200 characters until clicked, in its level's colour.
class TextExpend : public MainMonoBase, public engine::IPointerClickHandler {
public:
    static constexpr size_t maxLength = 200;
    std::string text;
    int level = INFO;
    bool IsShowAll = true;
    engine::Ref<TextExt> label;

    void SetText(const std::string& value, int lv = INFO);
    // Copies the whole text; a long line switches between its cut and its whole form.
    void OnClicked();
    void OnPointerClick(engine::PointerEventData& e) override;
    std::string Shown() const;

    // The number of characters (code points) of a UTF-8 text, and its first `n` of them.
    static size_t Length(const std::string& utf8);
    static std::string Head(const std::string& utf8, size_t n);
};

// Writes one error line naming its object when torn down (what went, and when).
class DesotryLog : public MainMonoBase {
public:
    static constexpr const char* kPrefix = "销毁对象：";

protected:
    void OnTeardown() override;
};

// Moves the console's toggle with the pointer; not interactable while dragged.
class PointerDrag : public MainMonoBase, public engine::IBeginDragHandler, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    float canvasScale = 1;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void OnCreate() override;
};

class DebugUIBase : public UIBase {
public:
    static constexpr size_t kMaxLines = 200;   // per level, after a frame
    static constexpr size_t kKeptLines = 150;  // what a trim leaves
    static constexpr int kTaps = 10;
    static constexpr float kTapGap = 0.2f;

    using Label = std::function<std::string()>;

    class Group {
    public:
        engine::Ref<engine::RectTransform> content;
        DebugUIBase* debug = nullptr;
        std::map<std::string, engine::Ref<engine::InputField>> inputFields;
        std::vector<std::pair<engine::Ref<TextExt>, Label>> updateFunc;

        Group& Text(const std::string& text);
        Group& Text(Label label);
        Group& Button(const std::string& text, std::function<void()> action);
        Group& Button(Label label, std::function<void()> action);
        Group& Toggle(const std::string& text, std::function<void(bool)> action, bool def = false);
        Group& Toggle(Label label, std::function<void(bool)> action, bool def = false);
        Group& Input(const std::string& desc, const std::string& key, const std::string& def = {},
                     std::function<void(engine::InputField&)> callback = {});
        Group& Input(Label label, const std::string& key, const std::string& def = {},
                     std::function<void(engine::InputField&)> callback = {});
        Group& Empty();
        // The current text of the input registered under `key` (empty when none).
        std::string operator[](const std::string& key) const;

    private:
        engine::ui::W Row(const std::string& name, float height);
        void Live(engine::Ref<TextExt> text, Label label);
    };

    // Template parts.
    engine::Ref<engine::InputField> input_logSearch;
    engine::Ref<engine::Toggle> tog_info, tog_warn, tog_error;
    engine::Ref<ButtonExt> btn_clear;
    engine::Ref<engine::RectTransform> trans_logs, trans_groups;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::CanvasGroup> toggleCanvasGroup;
    engine::Ref<engine::GameObject> panels;  // shown while the toggle is on

    std::map<std::string, std::unique_ptr<Group>> groups;
    DebugLogQueue logQueue;
    std::map<int, std::vector<engine::Ref<TextExpend>>> logs{{INFO, {}}, {WARN, {}}, {ERROR, {}}};
    float clickLastTime = -1000;
    int clickCount = 0;

    // A group named `desc`; a name in use answers the group already made under it.
    Group& CreateGroup(const std::string& desc, bool isOn = false);
    Group* GetGroup(const std::string& desc);
    void Hide();
    bool ContainLevel(int level) const { return (logQueue.levels.load() & level) == level; }
    void SetLevel(int level, bool on);
    // Shows what waits in the queue, trims, refreshes live labels (what a frame does).
    void Tick();
    void Clear();
    void ApplyVisibility();
    // A press of the primary pointer (counted towards the 10 quick taps).
    void CountPress(float now);
    size_t LineCount(int level) const { return logs.at(level).size(); }

    static void RegisterTemplate();

protected:
    void OnCreate() override;
    void OnTeardown() override;
    void Update() override;

private:
    void ShowLine(DebugLogQueue::Entry entry);
    bool Visible(const TextExpend& line) const;
    int sink_ = -1;
};

}  // namespace Tolmek_HotFix
