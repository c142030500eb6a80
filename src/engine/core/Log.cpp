#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace fm {
namespace {

int errorCount = 0;
std::function<void(LogLevel, std::string_view)> lineListener;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) ++errorCount;
    const std::string text = fmt::format("{}{}\n", level == LogLevel::Error ? "error: " : "", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    if (lineListener) lineListener(level, line);
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::ResetErrorCount() {
    errorCount = 0;
}

void Log::SetListener(std::function<void(LogLevel, std::string_view)> listener) {
    lineListener = std::move(listener);
}

}  // namespace fm
