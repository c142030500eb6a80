/*
 * Parses XML with pugixml and copies the tree into `Element` values that own their strings, so the
 * parser's document can go afterwards. Lines are worked out from offsets into the buffer, which is
 * why the line ends are collected before parsing changes it.
 */
#include "engine/assets/Xml.h"

#include <algorithm>

#include <pugixml.hpp>

namespace fm {
namespace {

class XmlReader {
public:
    explicit XmlReader(const AssetFile& file) : name_(file.name), buffer_(file.content) {
        for (std::size_t at = 0; (at = buffer_.find('\n', at)) != std::string::npos; ++at) lineEnds_.push_back(at);
    }

    Element Read() {
        // Parsed in place, so that each name's address tells where it stands in the file.
        pugi::xml_document document;
        const auto result =
            document.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw AssetError(At(result.offset), std::string("bad XML: ") + result.description());
        const pugi::xml_node top = document.document_element();
        // The extra element is converted only so that the message can give its tag and line.
        if (const pugi::xml_node extra = top.next_sibling()) Convert(extra).Fail("a file has only one top element");
        return Convert(top);
    }

private:
    SourceLocation At(std::ptrdiff_t offset) const {
        const auto next = std::ranges::lower_bound(lineEnds_, static_cast<std::size_t>(offset));
        return {name_, static_cast<int>(next - lineEnds_.begin()) + 1};
    }

    Element Convert(pugi::xml_node node) const {
        Element element{.tag = node.name(), .where = At(node.offset_debug())};
        for (const pugi::xml_attribute source : node.attributes()) {
            Attribute attribute{source.name(), source.value(), At(source.name() - buffer_.data())};
            // This must come before the `push_back`, or each attribute would find itself.
            if (element.Has(attribute.name)) attribute.Fail("it is given twice");
            element.attributes.push_back(std::move(attribute));
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child));
            } else {
                // Text around child elements is joined, so "a<b/>c" gives "ac".
                element.text += child.value();
            }
        }
        return element;
    }

    std::string_view name_;
    // The reader's own copy, since parsing in place writes into it.
    std::string buffer_;
    std::vector<std::size_t> lineEnds_;
};

}  // namespace

Element ParseXml(const AssetFile& file) {
    return XmlReader(file).Read();
}

}  // namespace fm
