#include "framework/native/native_api.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"

namespace NorraModules {

namespace {
void LogAndroidCall(const std::string& method, const std::vector<std::string>& args) {
    std::string line = "native call " + method + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
    engine::Debug::Log(line + ")");
}
}  // namespace

BaseNativeAPI::AndroidCall BaseNativeAPI::androidCall = LogAndroidCall;
std::function<void(const std::string&)> BaseNativeAPI::systemClipboard;
std::string BaseNativeAPI::lastClipboardText;
std::string BaseNativeAPI::packageId = "com.tolmek.kitchen";
int BaseNativeAPI::versionCode = 380;

void INativeAPI::Clipboard(const std::string& text) { BaseNativeAPI::lastClipboardText = text; }

void INativeAPI::Register(std::unique_ptr<INativeAPI> api) { NativeAPI::instance() = std::move(api); }

void BaseNativeAPI::Dialog(const std::string& title, const std::string& message, std::function<void(bool)>,
                           const std::string& confirm, const std::string& cancel) {
    // The Android helper answers through its callback object; no desktop dialog exists.
    androidCall("dialog", {title, message, confirm, cancel});
}
void BaseNativeAPI::Message(const std::string& text) { androidCall("message", {text}); }
void BaseNativeAPI::ShareImage(const std::string& pngPath) { androidCall("shareImage", {pngPath}); }
void BaseNativeAPI::UpdateApp() { androidCall("openAppStore", {packageId, "com.android.vending"}); }
void BaseNativeAPI::Vibrate(bool isLong) { androidCall("vibrate", {isLong ? "true" : "false"}); }
void BaseNativeAPI::SetFrameRate(int fps) { engine::Application::targetFrameRate = fps; }
void BaseNativeAPI::Clipboard(const std::string& text) {
    lastClipboardText = text;
    if (systemClipboard) systemClipboard(text);
}
void BaseNativeAPI::Restart() { androidCall("restart", {}); }
void BaseNativeAPI::Exit() {
    androidCall("exit", {});
    engine::Application::Quit();
}

void BaseNativeAPI::ResetForTests() {
    androidCall = LogAndroidCall;
    systemClipboard = nullptr;
    lastClipboardText.clear();
}

std::unique_ptr<INativeAPI>& NativeAPI::instance() {
    static std::unique_ptr<INativeAPI> api;
    return api;
}

INativeAPI* NativeAPI::Inst() {
    auto& api = instance();
    if (!api) api = std::make_unique<BaseNativeAPI>();
    return api.get();
}

void NativeAPI::ResetForTests() { instance().reset(); }

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Framework, [] {
    NativeAPI::ResetForTests();
    BaseNativeAPI::ResetForTests();
});
}  // namespace

}  // namespace NorraModules
