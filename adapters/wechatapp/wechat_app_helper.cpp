/*
 * Carries a player from the phone app's sign-in to an identity kept on the device. The sign-in
 * service obtains a code from the app, and the verify service posts it to the payment server and
 * parses the reply. The resulting open id, user number and token go into the static fields and the
 * preferences, from which Initialize restores them at the next start. Initialize must run before
 * SignIn or Purchase, which otherwise report kNoHandler.
 */
#include "adapters/wechatapp/wechat_app_helper.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "adapters/adapter_settings.h"
#include "adapters/wechatapp/wechat_app_http.h"
#include "engine/core/log.h"
#include "engine/platform/wechat_app.h"
#include "engine/services/preferences.h"

namespace NorraModules {

// Defined where WeChatApp's header is included, because destroying the unique_ptr needs the
// complete type.
std::unique_ptr<engine::platform::WeChatApp> WeChatAppHelper::handler;
std::string WeChatAppHelper::OpenId;
int64_t WeChatAppHelper::UId = 0;
std::string WeChatAppHelper::Token;

namespace {
// The whole text must be a number that fits: "12" gives 12, while "12a", an empty text or an
// overflowing value gives 0.
int64_t ParseInt64(const std::string& text) {
    int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && p == text.data() + text.size() ? v : 0;
}
}  // namespace

void WeChatAppHelper::Initialize() {
    // A repeated call changes nothing, so the identity in memory is not overwritten by the stored
    // one.
    if (handler) return;
    const AdapterSettings& s = AdapterSettings::Current();
    handler = std::make_unique<engine::platform::WeChatApp>(s.weChatAppId);
    engine::platform::WeChatApp::payServer = s.paymentServer;
    // The open id's key alone tells whether a sign-in was saved; Save writes all three values
    // together.
    if (engine::PlayerPrefs::HasKey(s.keyOpenId)) {
        OpenId = engine::PlayerPrefs::GetString(s.keyOpenId);
        UId = ParseInt64(engine::PlayerPrefs::GetString(s.keyUId));
        Token = engine::PlayerPrefs::GetString(s.keyToken);
    }
}

void WeChatAppHelper::Save() {
    const AdapterSettings& s = AdapterSettings::Current();
    engine::PlayerPrefs::SetString(s.keyOpenId, OpenId);
    // Kept as text, which ParseInt64 reads back over the full 64-bit range.
    engine::PlayerPrefs::SetString(s.keyUId, std::to_string(UId));
    engine::PlayerPrefs::SetString(s.keyToken, Token);
    engine::PlayerPrefs::Save();
}

void WeChatAppHelper::SignIn(Success success, Failure failure) {
    if (!handler) {
        // The failure runs inside this call, before SignIn returns, so callers must be ready for
        // an immediate answer.
        if (failure) failure(-1, kNoHandler);
        return;
    }
    handler->signIn({std::move(success), std::move(failure)});
}

void WeChatAppHelper::Purchase(const std::string& prepayId, const std::string& partnerId, const std::string& nonceStr,
                               const std::string& timeStamp, const std::string& sign, Success success,
                               Failure failure) {
    if (!handler) {
        if (failure) failure(-1, kNoHandler);
        return;
    }
    handler->purchase(prepayId, partnerId, nonceStr, timeStamp, sign, {std::move(success), std::move(failure)});
}

// Clears memory only; the stored preferences remain, and a later Initialize loads them again.
void WeChatAppHelper::ResetForTests() {
    handler.reset();
    OpenId.clear();
    UId = 0;
    Token.clear();
}

void WeChatSignInService::SignIn(std::function<void(const std::string&)> success,
                                 std::function<void(int, const std::string&)> failed) {
    WeChatAppHelper::SignIn(std::move(success), std::move(failed));
}

// On false the outputs may already be partly written: a uid of "12x" leaves 12 in uid. Callers
// must discard them then, which is why ValidateToken passes in locals.
bool WeChatVerifyService::ReadLoginReply(const std::string& reply, std::string& openId, int64_t& uid,
                                         std::string& token) {
    // With exceptions switched off, malformed text yields a discarded value, which fails the
    // is_object test below.
    auto j = nlohmann::json::parse(reply, nullptr, false);
    if (!j.is_object() || !j.contains("open_id") || !j.contains("uid")) return false;
    // A whole number is accepted as well and turned into text, so 42 becomes "42".
    const auto& o = j["open_id"];
    const auto& u = j["uid"];
    if (o.is_string())
        openId = o.get<std::string>();
    else if (o.is_number_integer())
        openId = std::to_string(o.get<int64_t>());
    else
        return false;
    if (u.is_number_integer()) {
        uid = u.get<int64_t>();
    } else if (u.is_string()) {
        std::string digits = u.get<std::string>();
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), uid);
        if (ec != std::errc() || p != digits.data() + digits.size() || digits.empty()) return false;
    } else {
        return false;
    }
    // A missing or non-text token does not fail the sign-in; it becomes an empty string.
    token = j.contains("token") && j["token"].is_string() ? j["token"].get<std::string>() : std::string();
    return !openId.empty();
}

// The token argument is sent as the request's "code" field, and the sign-in type is ignored.
void WeChatVerifyService::ValidateToken(const std::string& token, const std::string&,
                                        std::function<void(const std::string&)> success,
                                        std::function<void(int, const std::string&)> failed) {
    const AdapterSettings& s = AdapterSettings::Current();
    WeChatAppHttp::Post(
        WeChatAppPay::Url("appLogin"), WeChatAppPay::AppLoginBody(token, s.appVersion, "android"),
        [success, failed](const std::string& reply) {
            if (reply.empty()) {
                if (failed) failed(0, "IsNullOrEmpty");
                return;
            }
            std::string openId, sessionToken;
            int64_t uid = 0;
            if (!ReadLoginReply(reply, openId, uid, sessionToken)) {
                if (failed) failed(0, "appLogin reply without open_id and uid");
                return;
            }
            // Fields and preferences are updated before success is called, so the callback already
            // sees the new identity.
            WeChatAppHelper::OpenId = openId;
            WeChatAppHelper::UId = uid;
            WeChatAppHelper::Token = sessionToken;
            WeChatAppHelper::Save();
            if (success) success(openId);
        },
        [failed](const std::string& error) {
            if (failed) failed(0, error);
        });
}

void WeChatVerifyService::IsValid(const std::string& token, std::function<void(bool)> callback) {
    // An empty token is answered at once, without a request.
    if (token.empty()) {
        if (callback) callback(false);
        return;
    }
    nlohmann::ordered_json body{{"token", token}};
    WeChatAppHttp::Post(
        WeChatAppPay::Url("checkToken"), body.dump(),
        [callback](const std::string& reply) {
            auto j = nlohmann::json::parse(reply, nullptr, false);
            // Only a JSON true counts; 1 or the text "true" gives false. The tests run left to
            // right, so "valid" is read only from an object that has it.
            bool valid = j.is_object() && j.contains("valid") && j["valid"].is_boolean() && j["valid"].get<bool>();
            if (callback) callback(valid);
        },
        [callback](const std::string& error) {
            // The caller gets the same false as for a rejected token; only this warning tells the
            // two apart.
            engine::Debug::LogWarning("token check failed: " + error);
            if (callback) callback(false);
        });
}

}  // namespace NorraModules
