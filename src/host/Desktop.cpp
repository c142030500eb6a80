/*
 * Works out from the program's own path and the environment where files lie and which language to
 * use. Nothing is cached or created: each call looks again, and the save folder is named without
 * checking that it exists.
 */
#include "host/Desktop.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "host/Process.h"

namespace fm {
namespace {

// An unset variable and an empty one both give an empty string, so callers have one case to test.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string Desktop::ProgramDir() {
    return std::filesystem::path(Process::OwnPath()).parent_path();
}

std::string Desktop::AssetDir() {
    const std::filesystem::path program = ProgramDir();
    // A build keeps them beside the program; an installed game, in the data folder of its prefix.
    const std::filesystem::path beside = program / "assets";
    const std::filesystem::path installed = program / FURROWMINT_INSTALLED_ASSETS;
    for (const std::filesystem::path& folder : {beside, installed}) {
        if (std::filesystem::is_directory(folder)) return std::filesystem::canonical(folder);
    }
    throw std::runtime_error("the assets are missing: there is neither " + beside.string() + " nor " +
                             installed.lexically_normal().string());
}

std::string Desktop::SaveDir() {
    // A relative path such as "data" is passed over and the home folder decides instead, so the
    // save does not depend on the working directory.
    if (const std::string data = Variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/furrowmint";
    const std::string home = Variable("HOME");
    if (home.empty()) throw std::runtime_error("there is no home folder for the save; name one with --save-dir");
    return home + "/.local/share/furrowmint";
}

std::string Desktop::Locale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Variable(name);
        if (value.empty()) continue;
        // "en_US.UTF-8" gives "en_US" and the list "de:fr" gives "de"; with none of these marks
        // the whole value stays.
        const std::string language = value.substr(0, value.find_first_of(":.@"));
        return language == "C" || language == "POSIX" ? "en_US" : language;
    }
    return "en_US";
}

}  // namespace fm
