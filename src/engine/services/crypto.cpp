/*
 * Converts byte strings to and from Base64 and hashes them with MD5, using OpenSSL. The decoder
 * checks the padding itself, as OpenSSL's block call returns padding as zero bytes.
 */
#include "engine/services/crypto.h"

#include <array>
#include <cctype>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

namespace engine {
namespace {

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the terminating zero that OpenSSL
    // writes: 4 bytes need 8 + 1.
    std::vector<unsigned char> text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes_of(bytes), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<std::string> base64_decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c) != 0; });
    // Without any '=' `find` gives `npos`, and the minimum makes that the full length, so the
    // padding is 0.
    const size_t digits = std::min(packed.find('='), packed.size());
    const size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != std::string::npos) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(packed.size() / 4 * 3 + 1);
    const int length = EVP_DecodeBlock(bytes.data(), bytes_of(packed), static_cast<int>(packed.size()));
    if (length != static_cast<int>(packed.size() / 4 * 3)) return std::nullopt;
    // "QUI=" decodes to three bytes, of which the one that stands for padding is cut, leaving
    // "AB".
    return std::string(bytes.begin(), bytes.begin() + length - static_cast<int>(padding));
}

std::string md5_hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    // Two digits per byte keep leading zeros: 5 becomes "05".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
