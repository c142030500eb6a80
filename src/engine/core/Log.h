#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace fm {

enum class LogLevel { Message, Error };

/// The developer's log. Lines go to standard error.
class Log {
public:
    template <class... Args>
    static void Message(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Message, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);

    /// How many lines have been logged as errors since the engine started.
    static int ErrorCount();
    static void ResetErrorCount();

    /// Also hands each line to `listener`, in place of any earlier one. An empty function ends that.
    static void SetListener(std::function<void(LogLevel, std::string_view)> listener);

    /// Hands each line to `listener` as well, beside the one above and any others, until `RemoveListener` is given
    /// the number that this returns.
    static int AddListener(std::function<void(LogLevel, std::string_view)> listener);
    static void RemoveListener(int handle);
};

}  // namespace fm
