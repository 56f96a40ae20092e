/*
 * Makes a P-256 root certificate and a localhost server certificate signed by it, and keeps both
 * with their keys as PEM text. Generate builds everything in memory. LoadOrCreate calls it when
 * the root or its key cannot be opened; otherwise it keeps the root and signs a new server pair
 * only when the stored one is missing, mismatched or near its end. X509_sign comes last for each
 * certificate, because the signature covers the names, key and extensions set before it.
 */
#include "server/ServerCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Halvrek::Server {

namespace {

// The free function is part of the type, so the owning pointers below carry no extra state.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

constexpr long CaLifetimeDays = 3650;
constexpr long ServerLifetimeDays = 397;
// Compared only when LoadOrCreate runs: a server certificate of 397 days is replaced by the first
// call made more than 367 days after it was signed.
constexpr long RenewBeforeDays = 30;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("certificate generation failed: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    return key;
}

// The context tells OpenSSL whose names and keys an extension may draw on; a root passes itself as
// both issuer and subject.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    // The certificate stores its own copy (-1 appends it), so the local extension is still ours to
    // free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Random 64-bit serials: a new server certificate never repeats an earlier one's.
void SetRandomSerial(X509* cert) {
    unsigned char bytes[8];
    Check(RAND_bytes(bytes, sizeof bytes) == 1, "serial");
    // DER integers are signed, so a set top bit would cost a ninth, zero byte. A first byte of
    // 0xFF becomes 0x7F, and the serial stays positive within eight bytes.
    bytes[0] &= 0x7F;
    BIGNUM* bn = BN_bin2bn(bytes, sizeof bytes, nullptr);
    Check(bn != nullptr, "serial");
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
    BN_free(bn);
}

// Leaves the certificate without an issuer and unsigned: the caller sets the issuer name, adds
// extensions and signs.
Cert NewCertificate(EVP_PKEY* subjectKey, const char* commonName, long days) {
    Cert cert(X509_new());
    Check(cert != nullptr, "certificate");
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    SetRandomSerial(cert.get());
    // Starting an hour in the past keeps a fresh certificate valid for a client whose clock runs a
    // little behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 86400);
    X509_set_pubkey(cert.get(), subjectKey);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return cert;
}

std::string Pem(X509* cert) {
    Bio bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_X509(bio.get(), cert) == 1, "pem");
    BUF_MEM* mem = nullptr;
    BIO_get_mem_ptr(bio.get(), &mem);
    // The buffer belongs to the BIO, so the text is copied out before the BIO is freed on return.
    return std::string(mem->data, mem->length);
}

std::string Pem(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key pem");
    BUF_MEM* mem = nullptr;
    BIO_get_mem_ptr(bio.get(), &mem);
    return std::string(mem->data, mem->length);
}

// Gives null for text that does not parse, as ReadKey does; callers must test the result.
Cert ReadCert(const std::string& pem) {
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return Cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

Key ReadKey(const std::string& pem) {
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return Key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

Cert SignServer(EVP_PKEY* serverKey, X509* ca, EVP_PKEY* caKey) {
    Cert server = NewCertificate(serverKey, "localhost", ServerLifetimeDays);
    X509_set_issuer_name(server.get(), X509_get_subject_name(ca));
    AddExtension(server.get(), ca, NID_basic_constraints, "CA:FALSE");
    AddExtension(server.get(), ca, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(server.get(), ca, NID_ext_key_usage, "serverAuth");
    Check(X509_sign(server.get(), caKey, EVP_sha256()) > 0, "server signature");
    return server;
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

void WriteFile(const std::filesystem::path& path, const std::string& text, bool secret) {
    const auto temp = path.string() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temp);
        if (secret) ::chmod(temp.c_str(), 0600);
        out << text;
        // Flushed and checked before the rename, so a full disk raises here and the file already
        // at `path` stays as it was.
        if (!out.flush()) throw std::runtime_error("cannot write " + temp);
    }
    // The stream is closed by now, and the rename replaces the target in one step: a reader finds
    // the old text or the new one, not a part.
    std::filesystem::rename(temp, path);
}

// Ends within `days` from now (or has ended).
bool EndsWithin(X509* cert, long days) {
    ASN1_TIME* limit = X509_gmtime_adj(nullptr, days * 86400);
    // A null time means now. With 30 days, a certificate ending in 29 days gives true and one
    // ending in 31 gives false.
    const bool soon = X509_cmp_time(X509_get0_notAfter(cert), nullptr) < 0 ||
                      ASN1_TIME_compare(X509_get0_notAfter(cert), limit) < 0;
    ASN1_TIME_free(limit);
    return soon;
}

}  // namespace

ServerCertificates ServerCertificates::Generate() {
    Key caKey = NewKey();
    Cert ca = NewCertificate(caKey.get(), "Halvrek Local Server CA", CaLifetimeDays);
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    // The path length of 0 lets this root sign end certificates but no further authority below it.
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // The hash is taken from the public key, which NewCertificate has already set.
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    Check(X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0, "ca signature");
    Key serverKey = NewKey();
    Cert server = SignServer(serverKey.get(), ca.get(), caKey.get());
    return ServerCertificates{Pem(ca.get()), Pem(caKey.get()), Pem(server.get()), Pem(serverKey.get()), {}};
}

ServerCertificates ServerCertificates::LoadOrCreate(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto caPath = folder / "ca.pem";
    const auto caKeyPath = folder / "ca.key";
    const auto serverPath = folder / "server.pem";
    const auto serverKeyPath = folder / "server.key";
    ServerCertificates out;
    out.caPath = caPath;
    Cert ca;
    Key caKey;
    // Both files must open. If either is gone, a whole new authority and server pair are written,
    // and clients have to trust the new root.
    if (ReadFile(caPath, out.caPem) && ReadFile(caKeyPath, out.caKeyPem)) {
        ca = ReadCert(out.caPem);
        caKey = ReadKey(out.caKeyPem);
        // An authority that is there but unreadable, or whose key does not match, is not
        // overwritten: clients may already trust it.
        if (!ca || !caKey || X509_check_private_key(ca.get(), caKey.get()) != 1)
            throw std::runtime_error("the authority in " + folder.string() + " does not read (remove ca.pem and ca.key to make a new one)");
    } else {
        ServerCertificates fresh = Generate();
        // The key goes first: a first start cut short here leaves no ca.pem, so the next one
        // generates again.
        WriteFile(caKeyPath, fresh.caKeyPem, true);
        WriteFile(caPath, fresh.caPem, false);
        WriteFile(serverKeyPath, fresh.serverKeyPem, true);
        WriteFile(serverPath, fresh.serverCertificatePem, false);
        fresh.caPath = caPath;
        return fresh;
    }
    bool renew = !ReadFile(serverPath, out.serverCertificatePem) || !ReadFile(serverKeyPath, out.serverKeyPem);
    if (!renew) {
        Cert server = ReadCert(out.serverCertificatePem);
        Key serverKey = ReadKey(out.serverKeyPem);
        // The null tests come first because the later calls use both objects. X509_verify catches
        // a certificate signed by an earlier authority.
        renew = !server || !serverKey || X509_check_private_key(server.get(), serverKey.get()) != 1 ||
                X509_verify(server.get(), caKey.get()) != 1 || EndsWithin(server.get(), RenewBeforeDays);
    }
    if (renew) {
        // The root stays, so clients need no new trust. If the process stops between the two
        // writes below, key and certificate do not match, and the next call renews again.
        Key serverKey = NewKey();
        Cert server = SignServer(serverKey.get(), ca.get(), caKey.get());
        out.serverKeyPem = Pem(serverKey.get());
        out.serverCertificatePem = Pem(server.get());
        WriteFile(serverKeyPath, out.serverKeyPem, true);
        WriteFile(serverPath, out.serverCertificatePem, false);
    }
    return out;
}

}  // namespace Halvrek::Server
