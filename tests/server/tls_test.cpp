// HTTPS with a certificate of a test CA made at test time: a client that trusts the CA accepts the
// server, a client that does not rejects it.
#include "server/test_certs.h"
#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

class Tls : public ServerFixture {
protected:
    void SetUp() override {
        std::string error;
        auto made = MakeTestCertificates(&error);
        ASSERT_TRUE(made) << error;
        certs = *made;
        auto o = Options();
        o.tls = TlsMaterial{certs.serverCertPem, certs.serverKeyPem};
        StartServer(o);
    }
    TestCertificates certs;
};

TEST_F(Tls, ClientWithTheTestCaAcceptsAndOthersReject) {
    EXPECT_EQ(server->BaseUrl().rfind("https://127.0.0.1:", 0), 0u);
    HttpOptions trusting;
    trusting.caPem = certs.caCertPem;
    auto ok = Http(Url("/Pimsel_Ondral"), Common("", "", "Login"), trusting);
    ASSERT_TRUE(ok.ok()) << curl_easy_strerror(ok.code);
    EXPECT_TRUE(Json(ok.body)["error"].is_null());

    // The system store does not know the test CA.
    auto untrusting = Http(Url("/Pimsel_Ondral"), Common("", "", "Login"));
    EXPECT_EQ(untrusting.code, CURLE_PEER_FAILED_VERIFICATION) << curl_easy_strerror(untrusting.code);

    // Another test CA is no better.
    auto other = MakeTestCertificates();
    ASSERT_TRUE(other);
    HttpOptions wrong;
    wrong.caPem = other->caCertPem;
    EXPECT_EQ(Http(Url("/Pimsel_Ondral"), Common("", "", "Login"), wrong).code,
              CURLE_PEER_FAILED_VERIFICATION);

    // Both failures reached no handler: only the trusted login made a player.
    EXPECT_EQ(server->GetStore().PlayerCount(), 1);
}

TEST(TlsSetup, BadMaterialIsAClearError) {
    TempDir dir;
    auto certs = MakeTestCertificates();
    ASSERT_TRUE(certs);
    auto other = MakeTestCertificates();
    ASSERT_TRUE(other);
    struct Case {
        TlsMaterial tls;
        const char* expected;
    } cases[] = {
        {{"not a pem", certs->serverKeyPem}, "cannot be read"},
        {{certs->serverCertPem, other->serverKeyPem}, "do not fit"},
    };
    for (const auto& c : cases) {
        ServerOptions o;
        o.dataDir = dir.str();
        o.log = [](std::string_view) {};
        o.tls = c.tls;
        LocalServer s(o);
        std::string error;
        EXPECT_FALSE(s.Start(&error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace kitchen_server::testing
