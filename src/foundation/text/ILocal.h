#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace fm {

/// Texts by id, in the current language.
class ILocal {
public:
    /// Empty if the id has no text.
    static std::string GetById(std::string_view id);
    /// The same with its placeholders filled.
    static std::string GetById(std::string_view id, std::initializer_list<std::string_view> arguments);

    /// Puts the arguments in place of {0}, {1} and so on; "{{" and "}}" stand for braces, and {0:D2} pads with zeros.
    /// A placeholder without an argument stays as it is written, and is logged.
    static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);
};

}  // namespace fm
