/*
 * Formats each line, writes it to standard error, and then hands it to the listeners. The single
 * listener set by SetListener is called first, then those from AddListener in the order they were
 * added.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace fm {
namespace {

int errorCount = 0;
std::function<void(LogLevel, std::string_view)> lineListener;
std::vector<std::pair<int, std::function<void(LogLevel, std::string_view)>>> moreListeners;
int lastHandle = 0;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) ++errorCount;
    const std::string text = fmt::format("{}{}\n", level == LogLevel::Error ? "error: " : "", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    // Listeners get the line without the prefix or newline, and tell errors by `level`.
    if (lineListener) lineListener(level, line);
    // Over a copy, so that a listener may remove itself or log in turn.
    const auto listeners = moreListeners;
    // A listener removed during this loop is still called for the current line.
    for (const auto& [handle, listener] : listeners) listener(level, line);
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

int Log::AddListener(std::function<void(LogLevel, std::string_view)> listener) {
    // Numbers start at 1 and are not used again after a removal, so an old one cannot remove a
    // newer listener.
    moreListeners.emplace_back(++lastHandle, std::move(listener));
    return lastHandle;
}

void Log::RemoveListener(int handle) {
    std::erase_if(moreListeners, [handle](const auto& entry) { return entry.first == handle; });
}

}  // namespace fm
