#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

#include <fmt/format.h>

/// A key and a self-signed certificate that no system trusts, for a loopback server that a pinned key must let in.
struct SelfSignedIdentity {
    SelfSignedIdentity() {
        X509_set_pubkey(certificate.get(), key.get());
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    /// Upper-case hexadecimal of the public key's DER encoding.
    std::string PublicKeyText() const {
        unsigned char* data = nullptr;
        const int size = i2d_PublicKey(key.get(), &data);
        std::string text;
        for (int i = 0; i < size; ++i) text += fmt::format("{:02X}", data[i]);
        OPENSSL_free(data);
        return text;
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_RSA_gen(2048), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};
