/*
 * A consent dialog is built from a short piece of HTML: its text becomes a label and each link a
 * button. Pressing a link goes through Follow, which either passes an https address to openUrl and
 * leaves the dialog up, or shows a local page in its place with a way back. The pending answer
 * travels along in the closures, so it is given once the player finally confirms or cancels. The
 * store update part is separate: Init has to succeed before UpdateFlow shows anything.
 */
#include "engine/platform/privacy.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/device.h"
#include "engine/platform/overlays.h"
#include "engine/ui/builder.h"
#include "engine/ui/ui.h"

namespace engine::platform {

namespace {

// A function instead of a constant, because both the initial value of openUrl and its reset need
// the same default.
std::function<void(const std::string&)> DefaultOpenUrl() {
    return [](const std::string& url) {
        Debug::Log("open page " + url);
        Overlays::ShowToast("打开 " + url);
    };
}

struct UpdateState {
    bool started = false;
    int opened = 0;
};
UpdateState& Update() {
    static UpdateState s;
    return s;
}

std::string Unescape(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    // "&amp;" comes last in the table, so "&amp;lt;" ends as the text "&lt;" and is not decoded
    // twice. Each search resumes after the inserted text for the same reason: "&amp;amp;" becomes
    // "&amp;".
    for (auto& [from, to] : entities)
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + std::string(to).size()))
            s.replace(at, std::string(from).size(), to);
    return s;
}

// A content page: relative, inside the content folder, an .html file.
std::optional<std::string> ContentPage(const std::string& href) {
    namespace fs = std::filesystem;
    // A colon rules out addresses with a scheme, and a leading slash rules out absolute paths.
    if (href.empty() || href.find(':') != std::string::npos || href.front() == '/') return std::nullopt;
    // Normalising makes a climb out of the folder show up as the first component: "a/../../b.html"
    // becomes "../b.html" and is refused, while "a/../b.html" becomes "b.html" and passes. The
    // extension has to match exactly, so "b.html#top" is refused as well. Whether the file exists
    // is left to Follow.
    fs::path rel = fs::path(href).lexically_normal();
    if (rel.empty() || *rel.begin() == ".." || rel.extension() != ".html") return std::nullopt;
    return (fs::path(Application::streamingAssetsPath) / rel).string();
}

// Returns the root, which is what gets closed, and hands the white panel back through box for the
// caller to fill.
GameObject* Sheet(const std::string& name, float w, float h, ui::W& box) {
    ui::W root(Overlays::Root());
    ui::W sheet = root.Panel(name, Color{0, 0, 0, 0.55f}).Anchor(ui::StretchAll).Stretch();
    sheet.RaycastTarget(true);
    box = sheet.Panel("Box", Color::FromBytes(255, 255, 255)).Anchor(ui::Center).Size(w, h);
    return sheet.go();
}

void ShowDialog(const std::string& title, const std::string& html, const std::string& confirm,
                const std::string& cancel, PrivacyDialog::Invoke invoke) {
    if (!Runtime::TryCurrent()) {
        Debug::LogWarning("consent dialog not shown: no frame loop runs");
        return;
    }
    ui::W box;
    GameObject* root = Sheet("PrivacyDialog", 640, 620, box);
    box.Label("Txt_Title", title, 40).Anchor(ui::Top).Pos(0, -24).Size(600, 64).Align(TextAnchor::MiddleCenter)
        .Color(Color::FromBytes(40, 40, 40));
    box.Label("Txt_Message", PrivacyDialog::PlainText(html), 30).Anchor(ui::Top).Pos(0, -110).Size(580, 200)
        .Align(TextAnchor::UpperLeft).Color(Color::FromBytes(70, 70, 70));
    auto links = PrivacyDialog::Links(html);
    // Centres the link buttons, which stand 280 apart: two sit at -140 and 140, a single one at 0.
    // Without links the loop does not run and x goes unused.
    float x = -static_cast<float>(links.size() - 1) * 140;
    for (size_t i = 0; i < links.size(); ++i) {
        std::string href = links[i].href;
        // Rebuilds the whole dialog from copies of its texts and the same invoke, since the old
        // one is closed while a page is open. Following a link therefore does not count as an
        // answer.
        auto again = [title, html, confirm, cancel, invoke] { ShowDialog(title, html, confirm, cancel, invoke); };
        box.Button("Btn_Link" + std::to_string(i), links[i].text, 30).Anchor(ui::Center).Pos(x, -40).Size(260, 70)
            .Color(Color::FromBytes(225, 238, 255)).OnClick([root, href, again] {
                // The dialog steps aside while its page is read, and comes back with the same answer.
                if (PrivacyDialog::Follow(href, again)) Overlays::Close(root);
            });
        x += 280;
    }
    // Closes before calling invoke, so the answer may open the next overlay.
    auto answer = [root, invoke](bool yes) {
        Overlays::Close(root);
        if (invoke) invoke(yes);
    };
    box.Button("Btn_Cancel", cancel, 32).Anchor(ui::Bottom).Pos(-140, 50).Size(240, 90)
        .OnClick([answer] { answer(false); });
    box.Button("Btn_Confirm", confirm, 32).Anchor(ui::Bottom).Pos(140, 50).Size(240, 90)
        .OnClick([answer] { answer(true); });
    Debug::Log("overlay PrivacyDialog: " + title);
}

}  // namespace

std::function<void(const std::string&)> PrivacyDialog::openUrl = DefaultOpenUrl();

// Tags are dropped before entities are decoded, so an escaped "&lt;b&gt;" survives as visible
// text. "<b>1 &lt; 2</b>" gives "1 < 2". A bare ">" is dropped too, and a "<" that is not closed
// swallows the rest.
std::string PrivacyDialog::PlainText(const std::string& html) {
    std::string out;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out += c;
    }
    return Unescape(out);
}

std::vector<PrivacyDialog::Link> PrivacyDialog::Links(const std::string& html) {
    // Group 1 is the address and group 2 the link's content, matched lazily so that it ends at the
    // first closing tag and two links do not merge. Built once, as compiling a regex is costly.
    static const std::regex link(R"re(<a\s+[^>]*href\s*=\s*["']([^"']*)["'][^>]*>([\s\S]*?)</a>)re",
                                 std::regex::icase);
    std::vector<Link> out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it)
        out.push_back({PlainText((*it)[2].str()), Unescape((*it)[1].str())});
    return out;
}

// Returns true only when a page overlay was opened, which tells the caller to close the dialog;
// after an outside address or any failure the dialog stays. back runs when the player leaves the
// page and may be empty.
bool PrivacyDialog::Follow(const std::string& href, std::function<void()> back) {
    // rfind from position 0 matches at the start only. A plain http address fails here and is then
    // refused by ContentPage for its colon.
    if (href.rfind("https://", 0) == 0) {
        if (openUrl) openUrl(href);
        return false;  // the dialog stays: the page opened outside
    }
    auto path = ContentPage(href);
    if (!path) {
        Debug::LogWarning("consent dialog: link not followed (neither a content page nor https): " + href);
        return false;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Debug::LogError("consent dialog: page missing from the content: " + *path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string html = text.str();
    std::smatch title;
    // The matches point into html, so it must stay unchanged while they are read; a page without a
    // title is headed by its href.
    std::string heading = std::regex_search(html, title, std::regex(R"(<title>([\s\S]*?)</title>)")) ? title[1].str() : href;
    std::smatch body;
    std::string shown = std::regex_search(html, body, std::regex(R"(<body[^>]*>([\s\S]*)</body>)")) ? body[1].str() : html;
    // Paragraph ends become line breaks before the tags go.
    shown = std::regex_replace(shown, std::regex(R"(</(p|h[1-6]|li)>|<br\s*/?>)"), "\n");
    shown = PlainText(shown);
    // Folds each run of line breaks, with the blanks around it, into one: "A </p>", an empty line
    // and "<p>B" end up as "A" and "B" on adjoining lines.
    shown = std::regex_replace(shown, std::regex(R"([ \t]*\n[ \t\n]*)"), "\n");
    while (!shown.empty() && (shown.front() == '\n' || shown.front() == ' ')) shown.erase(shown.begin());
    ui::W box;
    GameObject* root = Sheet("PrivacyPage", 660, 1100, box);
    box.Label("Txt_Title", PlainText(heading), 38).Anchor(ui::Top).Pos(0, -20).Size(620, 60)
        .Align(TextAnchor::MiddleCenter).Color(Color::FromBytes(40, 40, 40));
    box.Label("Txt_Page", shown, 24).Anchor(ui::Top).Pos(0, -520).Size(610, 880).Align(TextAnchor::UpperLeft)
        .Color(Color::FromBytes(60, 60, 60));
    box.Button("Btn_Back", "返回", 32).Anchor(ui::Bottom).Pos(0, 40).Size(240, 80).OnClick([root, back] {
        Overlays::Close(root);
        if (back) back();
    });
    Debug::Log("overlay PrivacyPage: " + href);
    return true;
}

void PrivacyDialog::dialogLocal(const std::string& title, const std::string& html, const std::string& confirm,
                                const std::string& cancel, Invoke invoke) {
    ShowDialog(title, html, confirm, cancel, std::move(invoke));
}

// Wraps the address in a one-link text, so it takes the same path as a local dialog and appears as
// "Btn_Link0". The address goes in as it is and must not contain quotes, which would end the href
// early.
void PrivacyDialog::dialogRemote(const std::string& title, const std::string& url, const std::string& confirm,
                                 const std::string& cancel, Invoke invoke) {
    std::string html = "请阅读<a href=\"" + url + "\">《隐私政策》</a>";
    ShowDialog(title, html, confirm, cancel, std::move(invoke));
}

void PrivacyDialog::ResetForTests() { openUrl = DefaultOpenUrl(); }

// The token is checked for its form only and is neither stored nor logged. A failed call leaves an
// earlier successful start in force.
bool StoreUpdate::Init(const std::string& clientId, const std::string& clientToken) {
    bool tokenOk = clientToken.size() == 40 &&
                   std::all_of(clientToken.begin(), clientToken.end(), [](unsigned char c) { return std::isalnum(c); });
    if (clientId.empty() || !tokenOk) {
        Debug::LogError("store update service not started: the client id is empty or the token is not 40 letters and digits");
        return false;
    }
    Update().started = true;
    return true;
}

bool StoreUpdate::started() { return Update().started; }
int StoreUpdate::updatesOpened() { return Update().opened; }

// onCancel runs only when the player presses cancel; it is not called after an update or when the
// service has not started.
void StoreUpdate::UpdateFlow(std::function<void()> onCancel) {
    if (!Update().started) {
        Debug::LogWarning("store update flow asked before the service started");
        return;
    }
    Overlays::ShowSheet("StoreUpdate", "发现新版本", "更新后即可体验新内容",
                        {{"Btn_Cancel", "以后再说", [onCancel] {
                              if (onCancel) onCancel();
                          }},
                         {"Btn_Update", "立即更新", [] {
                              // Counts presses of the update button, not finished updates.
                              ++Update().opened;
                              NativeHelper::openAppStore("", "store");
                          }}});
}

void StoreUpdate::ResetForTests() { Update() = UpdateState{}; }

namespace {
// Restores openUrl and the update state together, so a handler set by one test does not reach the
// next.
[[maybe_unused]] const bool kResetJoined = Resets::Join(Resets::Floor::Engine, [] {
    PrivacyDialog::ResetForTests();
    StoreUpdate::ResetForTests();
});
}  // namespace

}  // namespace engine::platform
