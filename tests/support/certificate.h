#pragma once

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace support {

/// A self-signed certificate for 127.0.0.1, made afresh for each test program and valid for a day.
class Certificate {
public:
    Certificate();

    /// The one that the headless game of the tests trusts, and an impostor with a key of its own.
    static const Certificate& trusted();
    static const Certificate& untrusted();

    X509* x509() const { return _certificate.get(); }
    EVP_PKEY* key() const { return _key.get(); }
    const std::string& pem() const { return _pem; }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> _certificate{nullptr, X509_free};
    std::string _pem;
};

}  // namespace support
