/*
 * Turns a string into styled code points in one pass from left to right. ParseRichText offers what
 * stands between angle brackets to OpenTags, which either changes its stacks or refuses, and a
 * refused piece is read as ordinary characters. Each character copies the innermost open colour
 * and size as it is added, so a later closing tag cannot change it. ParsePlainText runs the same
 * Append with empty stacks.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"

namespace fm {
namespace {

/// The tags that are open at some place in a text.
class OpenTags {
public:
    /// Takes what stands between angle brackets, and tells whether it was a tag.
    bool Apply(std::string_view written) {
        const std::string tag = ToLower(written);
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        if (tag == "/b") return Close(bolds_);
        if (tag == "b") return Open(bolds_, std::optional{true});
        if (tag.starts_with("color=")) return Open(colors_, Color::Parse(ValueOf(tag)));
        if (tag.starts_with("size=")) {
            // An empty optional compares as less than any number, so an unreadable size fails the
            // same test as zero or a negative one.
            const std::optional<float> size = ParseFloat(ValueOf(tag));
            return size > 0.0f && Open(sizes_, size);
        }
        return false;
    }

    void Append(std::string_view text, std::vector<StyledChar>& chars) const {
        for (const char32_t code : DecodeUtf8(text)) {
            chars.push_back({code, Innermost(colors_), Innermost(sizes_), !bolds_.empty()});
        }
    }

private:
    static std::string ValueOf(const std::string& tag) { return ReplaceAll(tag.substr(tag.find('=') + 1), "\"", ""); }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // With nothing to close the tag is refused, and so it shows as text.
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    template <class T>
    static std::optional<T> Innermost(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional{stack.back()};
    }

    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<bool> bolds_;
};

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text) {
    std::vector<StyledChar> chars;
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t close = text[0] == '<' ? text.find('>') : text.npos;
        if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1 so that a refused '<' is taken along and the loop always moves
        // on. In "<<b>x" the first run is a lone '<', and then "<b>" is found as a tag.
        const std::string_view run = text.substr(0, text.find('<', 1));
        tags.Append(run, chars);
        text.remove_prefix(run.size());
    }
    return chars;
}

std::vector<StyledChar> ParsePlainText(std::string_view text) {
    std::vector<StyledChar> chars;
    OpenTags{}.Append(text, chars);
    return chars;
}

}  // namespace fm
