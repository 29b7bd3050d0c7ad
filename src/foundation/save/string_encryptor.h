#pragma once

#include <string>
#include <vector>

namespace foundation {

/// The save file's cipher: AES-256 in CBC mode, keyed from the settings "save_password" and "save_salt".
struct StringEncryptor {
    using Bytes = std::vector<unsigned char>;

    /// To and from Base64. `Decrypt` throws `std::runtime_error` for a text that this key did not encipher.
    static std::string Encrypt(const std::string& text);
    static std::string Decrypt(const std::string& text);

    /// Sizes are in bits.
    static void GenerateKeyFromPassword(int keySize, Bytes& key, int blockSize, Bytes& iv);
};

}  // namespace foundation
