/*
 * Makes a throwaway chain of two certificates with OpenSSL and saves it for a TLS client and
 * server. Make creates the self-signed authority first, because its name and key are needed to
 * issue the server's certificate. The helpers hand out raw OpenSSL objects, which Make owns and
 * frees once the files are written.
 */
#include "support/TestAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace NimboTest {
namespace {

// The caller owns the key and must free it.
EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("no test key");
    return key;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Tells OpenSSL which certificates the extension concerns; for the authority, issuer and
    // subject are the same one.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("bad test certificate extension");
    // The certificate takes a copy, appended at the end (-1), so the extension made here is still
    // ours to free.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A null `issuer` makes a self-signed authority, and `issuerKey` must then be the same key as
// `key`. Otherwise the result is a server certificate signed by `issuer`. The caller owns it.
X509* NewCertificate(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    X509* certificate = X509_new();
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    // Starting a minute back keeps a small clock difference from making the certificate "not yet
    // valid".
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 60 * 60);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(certificate, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : certificate;
    if (!issuer) {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:FALSE");
        // A client that connects by address looks for it among these alternative names, as an IP
        // entry.
        AddExtension(certificate, signer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    // The signature covers all the fields above, so it must come last.
    X509_sign(certificate, issuerKey, EVP_sha256());
    return certificate;
}

// Writes whichever of the two is not null; the key goes out without a passphrase.
void WritePem(const std::filesystem::path& path, X509* certificate, EVP_PKEY* key) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out) throw std::runtime_error("cannot write " + path.string());
    if (certificate) PEM_write_X509(out, certificate);
    if (key) PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
}

}  // namespace

TestAuthority TestAuthority::Make(const std::filesystem::path& folder) {
    EVP_PKEY* authorityKey = NewKey();
    X509* authority = NewCertificate("Nimbo test authority", authorityKey, nullptr, authorityKey, 1);
    EVP_PKEY* serverKey = NewKey();
    X509* server = NewCertificate("127.0.0.1", serverKey, authority, authorityKey, 2);
    TestAuthority files{folder / "authority.pem", folder / "server.pem", folder / "server.key"};
    WritePem(files.authority, authority, nullptr);
    WritePem(files.certificate, server, nullptr);
    WritePem(files.key, nullptr, serverKey);
    X509_free(server);
    X509_free(authority);
    EVP_PKEY_free(serverKey);
    EVP_PKEY_free(authorityKey);
    return files;
}

}  // namespace NimboTest
