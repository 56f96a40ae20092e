#pragma once
// The server's own certificate authority and its certificate for 127.0.0.1 / localhost, made on the
// first start and kept beside the database: ca.pem (the root a client is told to trust), ca.key,
// server.pem and server.key (the keys readable by the owner only). Later starts read them back; a server certificate
// close to its end is made anew under the same authority.
#include <filesystem>
#include <string>

namespace Halvrek::Server {

struct ServerCertificates {
    std::string caPem;
    std::string caKeyPem;  // signs renewed server certificates
    std::string serverCertificatePem;
    std::string serverKeyPem;
    std::filesystem::path caPath;  // where ca.pem lies (empty for certificates made in memory)

    // Reads the three files from `folder`, or makes and writes them. Throws std::runtime_error.
    [[nodiscard]] static ServerCertificates LoadOrCreate(const std::filesystem::path& folder);
    // A fresh authority and certificate, only in memory.
    [[nodiscard]] static ServerCertificates Generate();
};

}  // namespace Halvrek::Server
