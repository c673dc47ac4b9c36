#include "framework/native/native_api.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/device.h"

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

void INativeAPI::Clipboard(const std::string& text) { BaseNativeAPI::lastClipboardText = text; }

void INativeAPI::Register(std::unique_ptr<INativeAPI> api) { NativeAPI::instance() = std::move(api); }

// Every call is also handed to `androidCall`, which logs it (tests watch it there).
void BaseNativeAPI::Dialog(const std::string& title, const std::string& message, std::function<void(bool)> callback,
                           const std::string& confirm, const std::string& cancel) {
    androidCall("dialog", {title, message, confirm, cancel});
    // The helper's callback object calls the game only when a callback was given.
    engine::NativeHelper::dialog(title, message, [callback](bool ok) {
        if (callback) callback(ok);
    }, confirm, cancel);
}
void BaseNativeAPI::Message(const std::string& text) {
    androidCall("message", {text});
    engine::NativeHelper::message(text);
}
void BaseNativeAPI::ShareImage(const std::string& pngPath) {
    androidCall("shareImage", {pngPath});
    engine::NativeHelper::shareImage(pngPath);
}
void BaseNativeAPI::UpdateApp() {
    androidCall("openAppStore", {packageId, "com.android.vending"});
    engine::NativeHelper::openAppStore(packageId, "com.android.vending");
}
void BaseNativeAPI::Vibrate(bool isLong) {
    androidCall("vibrate", {isLong ? "true" : "false"});
    engine::NativeHelper::vibrate(isLong);
}
void BaseNativeAPI::SetFrameRate(int fps) { engine::Application::targetFrameRate = fps; }
void BaseNativeAPI::Clipboard(const std::string& text) {
    lastClipboardText = text;
    if (systemClipboard) systemClipboard(text);
}
void BaseNativeAPI::Restart() {
    androidCall("restart", {});
    engine::NativeHelper::restart();
}
void BaseNativeAPI::Exit() {
    androidCall("exit", {});
    engine::NativeHelper::exit();
}
int BaseNativeAPI::GetVersionCode() {
    androidCall("getVersionCode", {});
    return engine::NativeHelper::getVersionCode();
}

void BaseNativeAPI::ResetForTests() {
    androidCall = LogAndroidCall;
    systemClipboard = nullptr;
    lastClipboardText.clear();
    engine::NativeHelper::ResetForTests();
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
