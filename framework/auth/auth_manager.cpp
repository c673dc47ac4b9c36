#include "framework/auth/auth_manager.h"

#include <algorithm>
#include <random>

#include "engine/core/resets.h"
#include "engine/services/preferences.h"

namespace NorraModules {

namespace {
constexpr const char* kUserIdKey = "auth.user.id";
constexpr const char* kUserTypeKey = "auth.user.type";

std::string NewGuidHex() {
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device rd;
    std::string s;
    for (int i = 0; i < 32; ++i) s += hex[rd() & 15];
    return s;
}
}  // namespace

std::vector<std::shared_ptr<ISignInService>> AuthManager::SignInServices;
std::vector<std::shared_ptr<IVerifyService>> AuthManager::VerifyServices;

void ISignInService::Register(std::shared_ptr<ISignInService> service) {
    AuthManager::SignInServices.push_back(std::move(service));
}
void IVerifyService::Register(std::shared_ptr<IVerifyService> service) {
    AuthManager::VerifyServices.push_back(std::move(service));
}

void AuthEmptySignInService::SignIn(std::function<void(const std::string&)> success,
                                    std::function<void(int, const std::string&)>) {
    success("Empty_" + NewGuidHex());
}

void AuthManager::OnCreate() {
    if (SignInServices.empty()) ISignInService::Register(std::make_shared<AuthEmptySignInService>());
    if (VerifyServices.empty()) IVerifyService::Register(std::make_shared<AuthEmptyVerifyService>());
    defaultSignInService = SignInServices.back();
    LoadUser();
}

void AuthManager::LoadUser() {
    userId = engine::PlayerPrefs::GetString(kUserIdKey);
    userType = engine::PlayerPrefs::GetString(kUserTypeKey);
    state = userId.empty() ? State::NoLogin : State::Logged;
}

void AuthManager::Login(std::function<void(const std::string&)> callback, bool force) {
    Login(defaultSignInService, std::move(callback), force);
}

void AuthManager::Login(const std::string& signInType, std::function<void(const std::string&)> callback, bool force) {
    std::shared_ptr<ISignInService> chosen;
    for (auto& s : SignInServices)
        if (s->Type() == signInType) {
            chosen = s;
            break;
        }
    Login(chosen ? chosen : defaultSignInService, std::move(callback), force);
}

void AuthManager::Login(const std::shared_ptr<ISignInService>& service,
                        std::function<void(const std::string&)> callback, bool force) {
    auto done = [callback](const std::string& id) {
        if (callback) callback(id);
    };
    if (!userId.empty() && service->Type() == userType && !force) {
        done(userId);
        return;
    }
    state = State::LoggingIn;
    auto fail = [this, done](int, const std::string&) {
        state = State::NoLogin;
        done(std::string());
    };
    std::string type = service->Type();
    service->SignIn(
        [this, type, done, fail](const std::string& token) {
            auto verifier = GetVerifyService(type);
            if (token.empty() || !verifier) {
                fail(0, "");
                return;
            }
            verifier->ValidateToken(
                token, type,
                [this, type, done, fail](const std::string& id) {
                    if (id.empty()) {
                        fail(0, "");
                        return;
                    }
                    engine::PlayerPrefs::SetString(kUserIdKey, id);
                    engine::PlayerPrefs::SetString(kUserTypeKey, type);
                    engine::PlayerPrefs::Save();
                    LoadUser();
                    done(id);
                },
                fail);
        },
        fail);
}

void AuthManager::Logout() {
    engine::PlayerPrefs::DeleteKey(kUserIdKey);
    engine::PlayerPrefs::DeleteKey(kUserTypeKey);
    engine::PlayerPrefs::Save();
    LoadUser();
}

void AuthManager::SetDefaultSignIn(const std::string& type) {
    for (auto& s : SignInServices)
        if (s->Type() == type) {
            defaultSignInService = s;
            return;
        }
}

std::string AuthManager::GetDefaultSignIn() const { return defaultSignInService ? defaultSignInService->Type() : ""; }

std::vector<std::string> AuthManager::GetAllSignInServices() const {
    std::vector<std::string> out;
    for (auto& s : SignInServices) out.push_back(s->Type());
    return out;
}

std::shared_ptr<IVerifyService> AuthManager::GetVerifyService(const std::string& signInType) const {
    for (auto& v : VerifyServices) {
        auto types = v->SupportType();
        if (std::find(types.begin(), types.end(), signInType) != types.end()) return v;
    }
    return nullptr;
}

void AuthManager::ResetForTests() {
    Single<AuthManager>::ResetForTests();
    SignInServices.clear();
    VerifyServices.clear();
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Framework, [] { AuthManager::ResetForTests(); });
}  // namespace

}  // namespace NorraModules
