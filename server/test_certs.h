#pragma once
// A throw-away certificate authority and a server certificate it signed, made at run time for
// tests and local TLS runs. The server certificate names 127.0.0.1 and localhost. Nothing here is
// meant for real deployments: keys live only in memory unless the caller writes them out.
#include <optional>
#include <string>

namespace kitchen_server {

struct TestCertificates {
    std::string caCertPem;
    std::string serverCertPem;
    std::string serverKeyPem;
};

std::optional<TestCertificates> MakeTestCertificates(std::string* error = nullptr);

}  // namespace kitchen_server
