#pragma once
// The sign-in and payment module's bridge to the phone's app (engine::platform::WeChatApp), the
// player's open id and user number at the publisher, and the two sign-in services.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/auth/auth_manager.h"

namespace engine::platform {
class WeChatApp;
}

namespace NorraModules {

class WeChatAppHelper {
public:
    using Success = std::function<void(const std::string&)>;
    using Failure = std::function<void(int, const std::string&)>;
    static constexpr const char* kNoHandler = "No Inst Handler";

    static std::unique_ptr<engine::platform::WeChatApp> handler;
    static std::string OpenId;
    static int64_t UId;
    // The payment server's sign-in token (with its expiry kept by the server).
    static std::string Token;

    static void Initialize();
    static void SignIn(Success success, Failure failure);
    static void Purchase(const std::string& prepayId, const std::string& partnerId, const std::string& nonceStr,
                         const std::string& timeStamp, const std::string& sign, Success success, Failure failure);
    // Stores open id, user number and token in the preferences.
    static void Save();
    static void ResetForTests();
};

class WeChatSignInService : public ISignInService {
public:
    std::string Type() const override { return "WeChat"; }
    void SignIn(std::function<void(const std::string&)> success,
                std::function<void(int, const std::string&)> failed) override;
};

class WeChatVerifyService : public IVerifyService {
public:
    std::string Type() const override { return "Varnholt"; }
    std::vector<std::string> SupportType() const override { return {"WeChat"}; }
    void ValidateToken(const std::string& token, const std::string& signInType,
                       std::function<void(const std::string&)> success,
                       std::function<void(int, const std::string&)> failed) override;
    // Asks the payment server whether it issued this token and it has not expired.
    void IsValid(const std::string& token, std::function<void(bool)> callback) override;

    // Reads an appLogin reply: open id (text) and user number (a number or a text of digits).
    static bool ReadLoginReply(const std::string& reply, std::string& openId, int64_t& uid, std::string& token);
};

}  // namespace NorraModules
