/*
 * Passes small requests on to the host, if there is one, and reads the language from the engine's
 * options.
 */
#include "engine/platform/Platform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/PlatformSystem.h"

namespace fm {
namespace {

bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    // Takes unsigned characters, so that the bytes of accented letters don't count as negative and
    // thus as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::none_of(url.begin(), url.end(), isBlankOrControl);
}

}  // namespace

bool Platform::OpenLink(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("\"{}\" is no web address and is not opened", url);
        return false;
    }
    if (const auto& host = SystemOf<PlatformSystem>().host) host->OpenLink(url);
    // True means that the address was accepted, even if there is no host to show it.
    return true;
}

const std::string& Platform::Locale() {
    return Engine::Current().Options().locale;
}

void Platform::StartAnalytics() {
    if (const auto& host = SystemOf<PlatformSystem>().host) host->StartAnalytics();
}

}  // namespace fm
