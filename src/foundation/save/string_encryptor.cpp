/*
 * Turns save text into Base64 of its enciphered bytes and back. Both directions run through one
 * routine, which derives the key and the initialization vector afresh from the settings on each
 * call, so nothing is kept between calls. A text can be read back only while the password, the
 * salt, the iteration count and both sizes stay as they were when it was written.
 */
#include "foundation/save/string_encryptor.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/services/crypto.h"
#include "engine/services/device.h"

namespace foundation {
namespace {

using Bytes = StringEncryptor::Bytes;

constexpr int key_bits = 256;
constexpr int block_bits = 128;
constexpr int iterations = 1000;

// Throws when any cipher step fails, in either direction; the context is freed then too, as the
// pointer owns it.
std::string run_cipher(const std::string& text, bool encipher) {
    Bytes key;
    Bytes iv;
    StringEncryptor::GenerateKeyFromPassword(key_bits, key, block_bits, iv);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const Bytes in(text.begin(), text.end());
    // Padding adds 1 to 16 bytes, so one more block is room enough: 5 bytes become 16, and 16
    // become 32.
    Bytes out(in.size() + iv.size());
    int body = 0;
    int tail = 0;
    if (EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encipher ? 1 : 0) != 1 ||
        EVP_CipherUpdate(cipher.get(), out.data(), &body, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), out.data() + body, &tail) != 1) {
        throw std::runtime_error("it does not decipher");
    }
    // `body` and `tail` count what was really written; the rest of the buffer is cut off.
    return {out.begin(), out.begin() + body + tail};
}

}  // namespace

std::string StringEncryptor::Encrypt(const std::string& text) {
    return engine::base64_encode(run_cipher(text, true));
}

std::string StringEncryptor::Decrypt(const std::string& text) {
    // Text that is not Base64 becomes empty input, which has no final block to decipher, so it
    // ends in the same exception as a wrong key.
    return run_cipher(engine::base64_decode(text).value_or(""), false);
}

void StringEncryptor::GenerateKeyFromPassword(int keySize, Bytes& key, int blockSize, Bytes& iv) {
    const std::string& password = engine::setting("save_password");
    const Bytes salt(engine::setting("save_salt").begin(), engine::setting("save_salt").end());
    // One run yields both parts: (256 + 128) / 8 = 48 bytes, the first 32 for the key and the last
    // 16 for the vector.
    Bytes derived((keySize + blockSize) / 8);
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), iterations, static_cast<int>(derived.size()),
                           derived.data());
    key.assign(derived.begin(), derived.begin() + keySize / 8);
    iv.assign(derived.begin() + keySize / 8, derived.end());
}

}  // namespace foundation
