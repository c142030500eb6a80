#pragma once

#include <string>

namespace fm {

/// Small services of the machine that the game runs on.
class Platform {
public:
    /// Shows a page in the browser. Anything but an http or https address is logged and refused.
    static bool OpenLink(const std::string& url);

    /// The system's language, such as "en_US".
    static const std::string& Locale();

    /// Starts the analytics service. Its events are sent through `Phone`.
    static void StartAnalytics();
};

}  // namespace fm
