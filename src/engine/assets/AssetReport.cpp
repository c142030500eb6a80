/*
 * Turns failed checks into a list of texts. An AssetError already names its place and is noted as
 * it is; other exceptions get the subject in front.
 */
#include "engine/assets/AssetReport.h"

#include <utility>

namespace fm {

void AssetReport::Check(std::string_view subject, const std::function<void()>& load) {
    ++checkCount_;
    try {
        load();
    } catch (const AssetError& error) {
        Add(error.what());
    } catch (const std::exception& error) {
        Add(std::string(subject) + ": " + error.what());
    }
}

void AssetReport::Add(SourceLocation where, std::string_view problem) {
    Add(AssetError(where, problem).what());
}

void AssetReport::Add(std::string problem) {
    // Several checks may fail over the same mistake.
    if (!problems_.Contains(problem)) problems_.push_back(std::move(problem));
}

}  // namespace fm
