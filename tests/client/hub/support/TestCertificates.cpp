/*
 * Builds a small chain of trust with OpenSSL: a self-signed authority, and a server certificate
 * signed by it. Each certificate goes through the same stages of basic fields, issuer name,
 * extensions and signature, and the signature must come last because it covers everything before
 * it. Smart pointers own the OpenSSL objects until the results are copied out as PEM text, and
 * checked steps that fail throw.
 */
#include "tests/client/hub/support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace Halvrek::Testing {

namespace {

// The free function is part of the type, so the unique_ptr aliases below need no deleter passed to
// them.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("certificate generation failed: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    return key;
}

// The context names both certificates because some values are worked out from them: "hash" is
// computed from the public key of cert, which must therefore be set already. X509_add_ext stores a
// copy, so the extension is freed here.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// The result is unfinished: the caller still has to set the issuer, add extensions and sign.
Cert NewCertificate(EVP_PKEY* subjectKey, const char* commonName, long serial) {
    Cert cert(X509_new());
    Check(cert != nullptr, "certificate");
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago, which tolerates clocks that differ a little, until two days from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2 * 86400);
    X509_set_pubkey(cert.get(), subjectKey);
    // The name belongs to the certificate and must not be freed.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    return cert;
}

std::string Pem(X509* cert) {
    Bio bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_X509(bio.get(), cert) == 1, "pem");
    BUF_MEM* mem = nullptr;
    BIO_get_mem_ptr(bio.get(), &mem);
    // The buffer belongs to the BIO and goes with it, so the text is copied out before returning.
    return std::string(mem->data, mem->length);
}

std::string Pem(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    // No cipher and no password are given, so the key is written unencrypted.
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key pem");
    BUF_MEM* mem = nullptr;
    BIO_get_mem_ptr(bio.get(), &mem);
    return std::string(mem->data, mem->length);
}

}  // namespace

TestCertificates TestCertificates::Generate(const std::string& caName) {
    Key caKey = NewKey();
    Cert ca = NewCertificate(caKey.get(), caName.c_str(), 1);
    // Issuer and subject are the same, which makes this certificate a root.
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    Check(X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0, "ca signature");

    Key serverKey = NewKey();
    Cert server = NewCertificate(serverKey.get(), "localhost", 2);
    // Must equal the authority's subject, as clients find the signer by this name.
    X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get()));
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "CA:FALSE");
    // Clients compare the host they dialled with this list, so both the address and the name are
    // in it.
    AddExtension(server.get(), ca.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    // Signed with the authority's key, not the server's own. X509_sign returns the signature's
    // size, hence the test for more than zero.
    Check(X509_sign(server.get(), caKey.get(), EVP_sha256()) > 0, "server signature");

    // The authority's key is not handed out, so nothing more can be signed by this authority after
    // the return.
    return TestCertificates{Pem(ca.get()), Pem(server.get()), Pem(serverKey.get())};
}

}  // namespace Halvrek::Testing
