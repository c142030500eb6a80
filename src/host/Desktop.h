#pragma once

#include <string>

namespace fm {

/// What the desktop knows of where things are and of who is playing.
class Desktop {
public:
    /// The folder that holds the running program.
    static std::string ProgramDir();
    /// The "assets" beside the program, or else those that an install put in "share/games/furrowmint" beside its "bin".
    /// Throws if there are none.
    static std::string AssetDir();
    /// "furrowmint" in the user's data folder. Throws if the user has none.
    static std::string SaveDir();
    /// The user's language, such as "en_US".
    static std::string Locale();
};

}  // namespace fm
