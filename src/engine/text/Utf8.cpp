/*
 * Converts between UTF-8 and code points. Decoding takes a sequence's length from its lead byte,
 * and steps on by a single byte if the sequence is malformed, so that reading can resume at the
 * very next byte. Both directions use kFirstOfLength, one to refuse overlong forms and the other
 * to pick the shortest length.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <optional>

#include "engine/core/List.h"

namespace fm {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kLongestSequence = 4;
/// The first code point that needs a sequence of each length.
constexpr Array<char32_t, kLongestSequence + 1> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

/// Decodes a sequence of two or more bytes.
std::optional<char32_t> DecodeSequence(std::string_view bytes) {
    // The mask strips the length mark from the lead byte. For C3 A9 it is 0x1F, which leaves 3,
    // and the second byte makes that 0xE9.
    char32_t code = static_cast<unsigned char>(bytes[0]) & (0x7F >> bytes.size());
    for (const unsigned char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80) return {};
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kFirstOfLength[bytes.size()] || code > kLastCodePoint || isSurrogate) return {};
    return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        // The count is 0 for ASCII and 1 for a stray continuation byte, so neither is taken for a
        // sequence.
        const std::size_t length = std::countl_one(lead);
        const bool isSequence = length >= 2 && length <= kLongestSequence && length <= text.size();
        const auto code = isSequence ? DecodeSequence(text.substr(0, length)) : std::nullopt;
        codePoints += code.value_or(length == 0 ? lead : kReplacement);
        text.remove_prefix(code ? length : 1);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t code : codePoints) {
        int length = kLongestSequence;
        while (code < kFirstOfLength[length]) --length;
        // The cast keeps only the low byte: for length 2 the shift gives 0x3FC0, and so the mark
        // 0xC0.
        const unsigned lengthMark = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(lengthMark | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace fm
