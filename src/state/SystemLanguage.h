#pragma once

#include <string_view>

#include "state/config/Language.h"

namespace fm {

/// The language of a locale such as "pt_BR" or "zh_TW.UTF-8", whether it has texts or not; English if it is unknown.
Language LanguageOfLocale(std::string_view locale);

}  // namespace fm
