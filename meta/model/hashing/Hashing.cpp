/*
 * Computes SHA-1 digests and returns them as Base64 text, either over one span or block by block
 * through the sink. In both ways empty input gives the empty text, not the digest of zero bytes.
 */
#include "meta/model/hashing/Hashing.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace Halvrek::SharedLogic::Hashing {

namespace {

std::string Base64OfDigest(const unsigned char (&digest)[SHA_DIGEST_LENGTH]) {
    // For 20 digest bytes this is 4 * 7 + 1 = 29: 28 characters and the terminating zero that
    // EVP_EncodeBlock writes but does not count.
    unsigned char text[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
    const int n = EVP_EncodeBlock(text, digest, SHA_DIGEST_LENGTH);
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(n));
}

// Fetched once: an implicit fetch on every initialisation is a lookup in the provider store.
const EVP_MD* Sha1() {
    static EVP_MD* const md = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    if (!md) throw std::runtime_error("SHA-1 is not available");
    return md;
}

EVP_MD_CTX* Context(void* p) { return static_cast<EVP_MD_CTX*>(p); }

}  // namespace

std::string GenerateHash(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {};
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(bytes.data(), bytes.size(), digest);
    return Base64OfDigest(digest);
}

Sha1Sink::Sha1Sink() : context_(EVP_MD_CTX_new()) {
    if (!context_ || EVP_DigestInit_ex2(Context(context_), Sha1(), nullptr) != 1) {
        // The destructor does not run when a constructor throws, so the context is freed here;
        // freeing null does nothing.
        EVP_MD_CTX_free(Context(context_));
        throw std::runtime_error("SHA-1 context could not be set up");
    }
}

Sha1Sink::~Sha1Sink() { EVP_MD_CTX_free(Context(context_)); }

void Sha1Sink::Consume(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    if (EVP_DigestUpdate(Context(context_), bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("SHA-1 update failed");
    fed_ += bytes.size();
}

std::string Sha1Sink::Finish() {
    // fed_ tells an unused sink from a used one, since the digest itself would give a text for no
    // input.
    if (fed_ == 0) return {};
    unsigned char digest[SHA_DIGEST_LENGTH];
    // This ends the digest: the context takes no more blocks without a new initialisation.
    if (EVP_DigestFinal_ex(Context(context_), digest, nullptr) != 1) throw std::runtime_error("SHA-1 final failed");
    return Base64OfDigest(digest);
}

}  // namespace Halvrek::SharedLogic::Hashing
