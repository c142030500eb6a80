/*
 * Walks an element tree from the top down, looks up the text ids in the listed component fields
 * and adds a report entry for each one that the text table lacks.
 */
#include "state/config/checks/TemplateTextChecks.h"

#include <fmt/core.h>

#include "engine/assets/AssetReport.h"
#include "engine/assets/Element.h"
#include "state/config/TextTable.h"

namespace fm {
namespace {

struct TextField {
    std::string_view component;
    std::string_view field;
};

/// The fields that hold a text id, or a list of them.
constexpr TextField kTextFields[] = {
    {"TextInfo", "id"},
    {"ILocalText", "languageId"},
    {"ChangeText", "languageList"},
};

}  // namespace

void CheckTemplateTexts(const Element& element, const TextTable& texts, AssetReport& report) {
    for (const auto& [component, field] : kTextFields) {
        const Attribute* ids = element.tag == component ? element.Find(field) : nullptr;
        if (!ids) continue;
        for (const Attribute& id : ReadItems(*ids)) {
            // An empty id is passed over without a report. An unknown one is reported with its own
            // location, so a bad entry in a list can be told from its neighbours.
            if (id.value.empty() || texts.Find(id.value)) continue;
            report.Add(id.where, fmt::format("there is no text \"{}\"", id.value));
        }
    }
    for (const Element& child : element.children) CheckTemplateTexts(child, texts, report);
}

}  // namespace fm
