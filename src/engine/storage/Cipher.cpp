/*
 * Encrypts text to Base64 and back through OpenSSL. One routine derives the key and runs the
 * cipher in either direction; encryption encodes its result, and decryption decodes its input
 * first. The helpers report failure as an empty optional, which `Encrypt` turns into a fault and
 * `Decrypt` into an empty result with a reason.
 */
#include "engine/storage/Cipher.h"

#include <array>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/core/Fault.h"

namespace fm {
namespace {

constexpr int kBlockSize = 8;

enum class Direction { Decrypt, Encrypt };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view password) {
    // Sized for the largest digest OpenSSL has; MD5 fills the first 16 bytes, and the cipher reads
    // only those.
    std::array<unsigned char, EVP_MAX_MD_SIZE> key{};
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, so 5 bytes become 8 and 8 become 16. One spare block is therefore
    // enough.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int last = 0;
    // A 16-byte key makes it the two-key form of Triple DES.
    const bool done =
        context && EVP_Digest(password.data(), password.size(), key.data(), nullptr, EVP_md5(), nullptr) &&
        EVP_CipherInit(context.get(), EVP_des_ede_ecb(), key.data(), nullptr, direction == Direction::Encrypt) &&
        EVP_CipherUpdate(context.get(), Room(output), &body, BytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal(context.get(), Room(output) + body, &last);
    // OpenSSL queues errors per thread. Without this, a failed decryption could surface later in
    // unrelated code that looks at the queue.
    ERR_clear_error();
    if (!done) return std::nullopt;
    // The two counts give the real length, which after decryption excludes the padding.
    output.resize(body + last);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the zero that `EVP_EncodeBlock`
    // appends. For 8 bytes that is 13, cut to 12 by the resize.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> context(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    if (!context) return std::nullopt;
    // Decoding shrinks text, four characters to at most three bytes, so the input's length is room
    // enough.
    std::string bytes(text.size(), '\0');
    int body = 0;
    int last = 0;
    EVP_DecodeInit(context.get());
    // Only a negative result is an error; 0 means that the end of the data was reached.
    if (EVP_DecodeUpdate(context.get(), Room(bytes), &body, BytesOf(text), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), Room(bytes) + body, &last) < 0) {
        return std::nullopt;
    }
    bytes.resize(body + last);
    return bytes;
}

}  // namespace

std::string Cipher::Encrypt(std::string_view text, std::string_view password) {
    const std::optional<std::string> bytes = Run(Direction::Encrypt, text, password);
    if (!bytes) throw Fault("the system's crypto library does not offer Triple DES or MD5");
    return ToBase64(*bytes);
}

std::optional<std::string> Cipher::Decrypt(std::string_view base64, std::string_view password, std::string* problem) {
    const std::optional<std::string> bytes = FromBase64(base64);
    std::optional<std::string> text = bytes ? Run(Direction::Decrypt, *bytes, password) : std::nullopt;
    // If the bytes exist, the Base64 was readable and the cipher step is what failed.
    if (!text && problem) *problem = bytes ? "The key is wrong or the text is damaged." : "The text is not Base64.";
    return text;
}

}  // namespace fm
