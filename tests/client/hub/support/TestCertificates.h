#pragma once
// A certificate authority and a server certificate for 127.0.0.1 / localhost, made fresh for a test run.
#include <string>

namespace Halvrek::Testing {

struct TestCertificates {
    std::string caPem;
    std::string serverCertificatePem;
    std::string serverKeyPem;

    // Throws std::runtime_error when OpenSSL fails.
    [[nodiscard]] static TestCertificates Generate(const std::string& caName = "Hub Test CA");
};

}  // namespace Halvrek::Testing
