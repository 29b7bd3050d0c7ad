/*
 * Builds a self-signed P-256 certificate in memory with OpenSSL and keeps the key, the certificate
 * and its PEM text together. The constructor does all the work, and each static accessor runs it
 * once, on first use, then returns the same object for the rest of the process.
 */
#include "support/certificate.h"

#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace support {
namespace {

constexpr long one_day = 24 * 60 * 60;

void check(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("cannot make the test certificate: ") + what);
}

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension made here is also freed here.
void add_extension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    check(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1, "extension");
    X509_EXTENSION_free(extension);
}

}  // namespace

Certificate::Certificate() {
    _key.reset(EVP_EC_gen("P-256"));
    check(_key != nullptr, "key");
    _certificate.reset(X509_new());
    X509* certificate = _certificate.get();
    check(certificate != nullptr, "certificate");
    // Version numbers start at zero: 2 means X.509 v3, which extensions require.
    X509_set_version(certificate, 2);
    // Two of them must not share a serial number and issuer, or a check could take one for the other.
    static long serial = 0;
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), ++serial);
    // Backdated by a minute, so it is already valid when used at once.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), one_day);
    X509_NAME* name = X509_get_subject_name(certificate);
    const std::string common_name = "test server " + std::to_string(serial);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(common_name.c_str()), -1, -1, 0);
    // The issuer name is copied from the subject, so the common name has to be in place by now.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, _key.get());
    add_extension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    // Clients connect by address, and an address is matched against an IP entry like this one.
    add_extension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing follows every other change, since the signature covers all the fields set above. It
    // returns the signature's size, hence the test for more than zero.
    check(X509_sign(certificate, _key.get(), EVP_sha256()) > 0, "signature");

    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    check(PEM_write_bio_X509(out.get(), certificate) == 1, "PEM");
    char* data = nullptr;
    // `data` points into the BIO's own buffer, so the text is copied out before `out` frees it.
    const long size = BIO_get_mem_data(out.get(), &data);
    _pem.assign(data, static_cast<size_t>(size));
}

const Certificate& Certificate::trusted() {
    static const Certificate certificate;
    return certificate;
}

// This static is separate from the one in trusted(), so it has a different key and serial number.
const Certificate& Certificate::untrusted() {
    static const Certificate certificate;
    return certificate;
}

}  // namespace support
