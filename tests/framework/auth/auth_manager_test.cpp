/*
 * Signs users in through scripted services and checks which user id comes back, what is stored in
 * the preferences and when a stored user spares a new sign-in. A login goes from the sign-in
 * service, which yields a token, to the verify service, which turns the token into a user id. The
 * services here answer inside the call, so each result can be read straight after Login. The last
 * test covers the native bridge, whose hooks are static and are therefore reset at both ends.
 */
#include "framework/auth/auth_manager.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "engine/services/preferences.h"
#include "framework/native/native_api.h"

using NorraModules::AuthManager;

namespace {

// Answers from a fixed token during SignIn itself. An empty token selects the failure branch with
// code 3.
class Scripted : public NorraModules::ISignInService {
public:
    explicit Scripted(std::string type, std::string token) : type_(std::move(type)), token_(std::move(token)) {}
    std::string Type() const override { return type_; }
    void SignIn(std::function<void(const std::string&)> ok, std::function<void(int, const std::string&)> fail) override {
        ++calls;
        if (token_.empty())
            fail(3, "denied");
        else
            ok(token_);
    }
    // Tells a reused stored user, which leaves the count alone, from a real sign-in.
    int calls = 0;

private:
    std::string type_, token_;
};

// Prefixes the token, so an id such as "uid-w1" shows that the token "w1" went through
// verification and was not used as it was.
class Verifier : public NorraModules::IVerifyService {
public:
    std::string Type() const override { return "WeChat"; }
    std::vector<std::string> SupportType() const override { return {"WeChat"}; }
    void ValidateToken(const std::string& token, const std::string&, std::function<void(const std::string&)> ok,
                       std::function<void(int, const std::string&)>) override {
        ok("uid-" + token);
    }
    // Accepts whatever user is stored, so a repeated WeChat login has no reason to sign in again.
    void IsValid(const std::string&, std::function<void(bool)> cb) override { cb(true); }
};

class AuthManagerTest : public kitchen_test::Test {
protected:
    // Each test gets a preference store in a new directory, so a user stored by one test is not
    // seen by the next. mkdtemp writes the final name over the X's in place, which is why it needs
    // the writable buffer.
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "auth-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        engine::PlayerPrefs::Open(dir);
    }
    void TearDown() override {
        // Closed before the directory is removed, so the store is not left open on deleted files.
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

TEST_F(AuthManagerTest, EmptySignInAnswersAGuidIdAndRemembersIt) {
    auto* auth = AuthManager::Inst();
    EXPECT_EQ(auth->GetState(), AuthManager::State::NoLogin);
    EXPECT_FALSE(auth->IsLogin());
    std::string first, second;
    auth->Login([&](const std::string& id) { first = id; });
    // The id is the type, an underscore and 32 lowercase hex digits.
    EXPECT_TRUE(std::regex_match(first, std::regex("Empty_[0-9a-f]{32}"))) << first;
    EXPECT_EQ(auth->GetState(), AuthManager::State::Logged);
    auth->Login([&](const std::string& id) { second = id; });
    // A second sign-in would make a different GUID, so equal ids mean the stored user was
    // returned.
    EXPECT_EQ(second, first);
    EXPECT_EQ(engine::PlayerPrefs::GetString("auth.user.id"), first);

    // A new run starts signed in with the stored user.
    AuthManager::ResetForTests();
    // The reset drops the manager but not the preferences, so this state can come only from what
    // was stored. The old auth pointer must not be used from here on.
    EXPECT_EQ(AuthManager::Inst()->GetState(), AuthManager::State::Logged);
    EXPECT_EQ(AuthManager::Inst()->GetUserId(), first);
    AuthManager::Inst()->Logout();
    EXPECT_EQ(AuthManager::Inst()->GetState(), AuthManager::State::NoLogin);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("auth.user.id"));
}

TEST_F(AuthManagerTest, TypesForceDefaultsAndFailures) {
    auto empty = std::make_shared<Scripted>("Empty", "e1");
    auto wechat = std::make_shared<Scripted>("WeChat", "w1");
    NorraModules::ISignInService::Register(empty);
    NorraModules::ISignInService::Register(wechat);
    NorraModules::IVerifyService::Register(std::make_shared<NorraModules::AuthEmptyVerifyService>());
    NorraModules::IVerifyService::Register(std::make_shared<Verifier>());
    auto* auth = AuthManager::Inst();
    EXPECT_EQ(auth->GetDefaultSignIn(), "WeChat");  // the last registered
    EXPECT_EQ(auth->GetAllSignInServices(), (std::vector<std::string>{"Empty", "WeChat"}));

    std::string id;
    // Here the token is the user id: "e1" comes back unchanged.
    auth->Login("Empty", [&](const std::string& v) { id = v; });
    EXPECT_EQ(id, "e1");
    // A stored user of another type does not satisfy a WeChat sign-in.
    auth->Login([&](const std::string& v) { id = v; });
    EXPECT_EQ(id, "uid-w1");
    EXPECT_EQ(wechat->calls, 1);
    // Now the stored user is of the WeChat type, so this login is served from it and the call
    // count stays at 1.
    auth->Login([&](const std::string& v) { id = v; });
    EXPECT_EQ(wechat->calls, 1);
    // The second argument forces a new sign-in although a matching user is stored.
    auth->Login([&](const std::string& v) { id = v; }, true);
    EXPECT_EQ(wechat->calls, 2);

    // A name with no registered service is ignored and the former default stays.
    auth->SetDefaultSignIn("Nothing");
    EXPECT_EQ(auth->GetDefaultSignIn(), "WeChat");
    auth->SetDefaultSignIn("Empty");
    EXPECT_EQ(auth->GetDefaultSignIn(), "Empty");
}

TEST_F(AuthManagerTest, AFailedSignInCallsBackWithNothingAndKeepsTheStoredUser) {
    engine::PlayerPrefs::SetString("auth.user.id", "old");
    // The stored type differs from the default WeChat service, so the manager has to sign in
    // rather than return "old".
    engine::PlayerPrefs::SetString("auth.user.type", "Empty");
    NorraModules::ISignInService::Register(std::make_shared<Scripted>("WeChat", ""));
    auto* auth = AuthManager::Inst();
    // Starts as "unset" so that an empty id proves the callback ran.
    std::string id = "unset";
    auth->Login([&](const std::string& v) { id = v; });
    EXPECT_EQ(id, "");
    EXPECT_EQ(auth->GetState(), AuthManager::State::NoLogin);
    // Failure leaves the manager signed out, yet the earlier user's entry is not erased.
    EXPECT_EQ(engine::PlayerPrefs::GetString("auth.user.id"), "old");
}

TEST(NativeApiTest, BaseBridgeIsMadeOnceAndForwardsItsCalls) {
    NorraModules::NativeAPI::ResetForTests();
    NorraModules::BaseNativeAPI::ResetForTests();
    auto* api = NorraModules::NativeAPI::Inst();
    EXPECT_EQ(api, NorraModules::NativeAPI::Inst());
    EXPECT_EQ(api->Name(), "Android");
    EXPECT_EQ(api->Platform(), "android");
    std::vector<std::string> calls;
    // The hook records a call as its method name followed by the arguments, separated by spaces.
    // It holds references to this test's locals and must not be called after the test returns.
    NorraModules::BaseNativeAPI::androidCall = [&](const std::string& m, const std::vector<std::string>& a) {
        std::string line = m;
        for (auto& x : a) line += " " + x;
        calls.push_back(line);
    };
    api->UpdateApp();
    EXPECT_EQ(calls, (std::vector<std::string>{"openAppStore com.tolmek.kitchen com.android.vending"}));
    std::string copied;
    NorraModules::BaseNativeAPI::systemClipboard = [&](const std::string& t) { copied = t; };
    api->Clipboard("邀请码 X1");
    EXPECT_EQ(copied, "邀请码 X1");
    api->SetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
    NorraModules::BaseNativeAPI::ResetForTests();
    NorraModules::NativeAPI::ResetForTests();
}

}  // namespace
