/*
 * Answers two lookups by exact, case-sensitive screen name: whether a screen is packed, and its
 * layer, where a name that matches no test falls to Content.
 */
#include "shell/ui/screen_adoption.h"

namespace Tolmek_Main {

const std::set<std::string>& PackedScreens() {
    static const std::set<std::string> s{"CertificateUI", "AgeUI", "AlertUI", "LoadingUI", "MessageUI", "MaskUI"};
    return s;
}

ScreenLayer ScreenLayerOf(const std::string& name) {
    if (name == "MessageUI") return ScreenLayer::Message;
    if (name == "LoadingMaskUI" || name == "MaskUI" || name == "LoadingUI") return ScreenLayer::Mask;
    if (name == "DialogueUI") return ScreenLayer::Guide;
    return ScreenLayer::Content;
}

}  // namespace Tolmek_Main
