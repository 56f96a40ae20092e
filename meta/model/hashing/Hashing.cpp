#include "meta/model/hashing/Hashing.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Halvrek::SharedLogic::Hashing {

std::string GenerateHash(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {};
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(bytes.data(), bytes.size(), digest);
    unsigned char text[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
    const int n = EVP_EncodeBlock(text, digest, SHA_DIGEST_LENGTH);
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(n));
}

} // namespace Halvrek::SharedLogic::Hashing
