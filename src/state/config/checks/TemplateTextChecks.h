#pragma once

namespace fm {

class AssetReport;
class TextTable;
struct Element;

/// Reports each text id in a template or scene that the table lacks, since it would show as nothing.
void CheckTemplateTexts(const Element& element, const TextTable& texts, AssetReport& report);

}  // namespace fm
