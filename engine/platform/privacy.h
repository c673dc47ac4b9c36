#pragma once
// Stand-ins for two phone-side helpers the game's start-up modules call: the consent dialog for the
// user agreement and the privacy policy, and a game store's update service. Both show as overlays
// (engine::platform::Overlays) and answer on the main thread.
//
// The consent dialog's text is HTML; each <a href="..."> link becomes a button under the text. A
// relative link names a page of the content folder and opens inside the game; an https:// link
// leaves the game (`openUrl`); any other link is not followed.
#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

class PrivacyDialog {
public:
    using Invoke = std::function<void(bool)>;
    struct Link {
        std::string text, href;
    };

    // Sheet "PrivacyDialog": the title, the text, one button per link ("Btn_Link0", ...), then
    // "Btn_Cancel" and "Btn_Confirm"; `invoke` gets true for confirm.
    static void dialogLocal(const std::string& title, const std::string& html, const std::string& confirm,
                            const std::string& cancel, Invoke invoke);
    // The same dialog around the page at `url` (followed by the rules above).
    static void dialogRemote(const std::string& title, const std::string& url, const std::string& confirm,
                             const std::string& cancel, Invoke invoke);

    // The text without its tags, and the links in order.
    static std::string PlainText(const std::string& html);
    static std::vector<Link> Links(const std::string& html);
    // Opens a link: a content page in sheet "PrivacyPage" (its "Btn_Back" returns to the dialog
    // through `back`), an https:// address through `openUrl`. False when the link is not followed.
    static bool Follow(const std::string& href, std::function<void()> back);

    // What leaving the game for an https:// page does; by default it is logged and shown as a toast.
    static std::function<void(const std::string&)> openUrl;
    static void ResetForTests();
};

// A game store's update service: started once with the product's client id and token, then asked
// for its update flow (sheet "StoreUpdate": "Btn_Update" opens the store page, "Btn_Cancel" closes).
class StoreUpdate {
public:
    // False (and logged) for an empty client id or a token that is not 40 letters and digits.
    static bool Init(const std::string& clientId, const std::string& clientToken);
    static bool started();
    static void UpdateFlow(std::function<void()> onCancel);
    static int updatesOpened();  // store pages opened (tools and tests)
    static void ResetForTests();
};

}  // namespace engine::platform
