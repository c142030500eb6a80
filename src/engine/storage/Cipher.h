#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fm {

/// Triple DES in ECB mode with PKCS7 padding, keyed by the MD5 digest of a password, as Base64. It keeps a file from
/// a casual look; it is too weak for a real secret.
class Cipher {
public:
    static std::string Encrypt(std::string_view text, std::string_view password);

    /// Nothing if `base64` is no cipher text of that password; `problem` then says why.
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view password,
                                              std::string* problem = nullptr);
};

}  // namespace fm
