#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/System.h"
#include "engine/text/Typeface.h"

struct _FcConfig;

namespace fm {

/// The machine's fonts. Making this system reads their list, which a run that measures no text never does.
class InstalledFonts : public System {
public:
    InstalledFonts();
    ~InstalledFonts() override;

    /// The face nearest to the family, among those that have `needed` if any has. Null when there is no font at all.
    Typeface* Match(const std::string& family, bool bold, std::optional<char32_t> needed = {});

private:
    _FcConfig* config_;
    FT_LibraryRec_* library_ = nullptr;
    /// By file and place in the file.
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> open_;
};

}  // namespace fm
