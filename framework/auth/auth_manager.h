#pragma once
// The sign-in service. A sign-in has two pluggable steps: a sign-in service gets a token from a
// platform, a verify service that supports its type exchanges the token for a user id. The signed-in
// user is remembered in the preferences ("auth.user.id", "auth.user.type").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/single.h"

namespace NorraModules {

class ISignInService {
public:
    virtual ~ISignInService() = default;
    virtual std::string Type() const = 0;
    virtual void SignIn(std::function<void(const std::string& token)> success,
                        std::function<void(int code, const std::string& msg)> failed) = 0;
    // Adds the service to AuthManager's list (allowed before the manager exists).
    static void Register(std::shared_ptr<ISignInService> service);
};

class IVerifyService {
public:
    virtual ~IVerifyService() = default;
    virtual std::string Type() const = 0;
    virtual std::vector<std::string> SupportType() const = 0;
    virtual void ValidateToken(const std::string& token, const std::string& signInType,
                               std::function<void(const std::string& userId)> success,
                               std::function<void(int code, const std::string& msg)> failed) = 0;
    virtual void IsValid(const std::string& token, std::function<void(bool)> callback) = 0;
    static void Register(std::shared_ptr<IVerifyService> service);
};

class AuthEmptySignInService : public ISignInService {
public:
    std::string Type() const override { return "Empty"; }
    void SignIn(std::function<void(const std::string&)> success, std::function<void(int, const std::string&)>) override;
};

class AuthEmptyVerifyService : public IVerifyService {
public:
    std::string Type() const override { return "Empty"; }
    std::vector<std::string> SupportType() const override { return {"Empty"}; }
    void ValidateToken(const std::string& token, const std::string&, std::function<void(const std::string&)> success,
                       std::function<void(int, const std::string&)>) override {
        success(token);
    }
    void IsValid(const std::string&, std::function<void(bool)> callback) override { callback(true); }
};

struct UserInfo {
    std::string userId;
    std::string loginType;
};

class AuthManager : public Single<AuthManager> {
public:
    enum class State { NoLogin = 0, LoggingIn = 1, Logged = 2 };

    static std::vector<std::shared_ptr<ISignInService>> SignInServices;
    static std::vector<std::shared_ptr<IVerifyService>> VerifyServices;

    State state = State::NoLogin;
    std::string userId;
    std::string userType;

    bool IsLogin() const { return !userId.empty(); }
    const std::string& GetUserId() const { return userId; }
    const std::string& GetUserType() const { return userType; }
    State GetState() const { return state; }

    // The callback gets the user id, or empty text when the sign-in failed.
    void Login(std::function<void(const std::string&)> callback, bool force = false);
    void Login(const std::string& signInType, std::function<void(const std::string&)> callback, bool force = false);
    void Logout();
    void SetDefaultSignIn(const std::string& type);
    std::string GetDefaultSignIn() const;
    std::vector<std::string> GetAllSignInServices() const;
    std::shared_ptr<IVerifyService> GetVerifyService(const std::string& signInType) const;

    // Drops the instance and the registered services.
    static void ResetForTests();

protected:
    void OnCreate() override;

private:
    friend class Single<AuthManager>;
    AuthManager() = default;
    void LoadUser();
    void Login(const std::shared_ptr<ISignInService>& service, std::function<void(const std::string&)> callback,
               bool force);

    std::shared_ptr<ISignInService> defaultSignInService;
};

}  // namespace NorraModules
