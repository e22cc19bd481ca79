/*
 * Keeps a key and a self-signed certificate as PEM files, and replaces them when they no longer
 * serve. `Ensure` first lets `IsUsable` read both files back; if that fails, it makes a P-256 key,
 * has `Describe` fill in the certificate, signs it and writes both files. Owning pointers free the
 * keys, certificates and streams on each way out, exceptions included.
 */
#include "server/http/Certificate.h"

#include "server/core/Time.h"

#include <memory>

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace server {
namespace {

// Must be in seconds, the unit that `X509_gmtime_adj` takes.
constexpr long Lifetime = 3650 * Day;

using OwnedKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using OwnedCertificate = std::unique_ptr<X509, decltype(&X509_free)>;
using OwnedStream = std::unique_ptr<BIO, decltype(&BIO_free)>;

OwnedStream OpenForReading(const std::filesystem::path& file) {
    return {BIO_new_file(file.c_str(), "r"), &BIO_free};
}

/// Only the owner can read the new file.
OwnedStream Create(const std::filesystem::path& file) {
    // `O_EXCL` refuses a file that exists, and the mode passed to `open` applies just to a file
    // that it creates, so the old one has to go first.
    std::filesystem::remove(file);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::runtime_error("cannot write " + file.string());
    return {BIO_new_fd(descriptor, BIO_CLOSE), &BIO_free};
}

void AddExtension(X509* certificate, int kind, const char* value) {
    X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value);
    // The certificate takes a copy, so the extension is still freed here.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

OwnedCertificate Describe(EVP_PKEY* key) {
    OwnedCertificate certificate(X509_new(), &X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Starting a day back keeps the certificate valid for a clock that runs up to a day behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Day);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Lifetime);
    X509_set_pubkey(certificate.get(), key);

    X509_NAME* const name = X509_get_subject_name(certificate.get());
    const auto* const commonName = reinterpret_cast<const unsigned char*>("purrel-server");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
    // The name is copied, so this must follow the entry added above. Issuer and subject being
    // equal fits a certificate signed with its own key.
    X509_set_issuer_name(certificate.get(), name);
    AddExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
    return certificate;
}

} // namespace

void Certificate::Ensure() const {
    if (IsUsable()) return;
    std::filesystem::create_directories(m_Folder);
    const OwnedKey key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    if (!key) throw std::runtime_error("cannot make a key");

    const OwnedCertificate certificate = Describe(key.get());
    // The signature covers the fields, so it comes after `Describe`. If a step fails, the later
    // ones are skipped; a new key beside an old certificate does not match it, and the next
    // `Ensure` makes a new pair.
    const bool isWritten =
        X509_sign(certificate.get(), key.get(), EVP_sha256()) &&
        PEM_write_bio_PrivateKey(Create(KeyFile()).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
        PEM_write_bio_X509(Create(File()).get(), certificate.get());
    if (!isWritten) throw std::runtime_error("cannot write a certificate into " + m_Folder.string());
}

bool Certificate::IsUsable() const {
    const OwnedStream keyStream = OpenForReading(KeyFile());
    const OwnedStream stream = OpenForReading(File());
    if (!keyStream || !stream) return false;

    const OwnedKey key(PEM_read_bio_PrivateKey(keyStream.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    const OwnedCertificate certificate(PEM_read_bio_X509(stream.get(), nullptr, nullptr, nullptr), &X509_free);
    // `X509_cmp_current_time` returns 0 on an error, which the strict comparisons count as not
    // usable.
    return key && certificate && X509_check_private_key(certificate.get(), key.get()) &&
           X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

} // namespace server
