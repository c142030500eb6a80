#pragma once

#include <string>
#include <vector>

#include "engine/assets/markup/Catalog.h"
#include "engine/core/Random.h"

namespace fm::markup {

/// Carries out the directives of one asset or library.
class Expander {
public:
    /// The path seeds the asset's random numbers.
    Expander(Catalog& catalog, const std::string& path);

    /// The asset's one top element. A nameless top node is called `name`.
    Element ExpandAsset(Source source, const std::string& name);
    void ReadLibrary(Library& library);

private:
    using Output = std::vector<Element>;

    /// What a call gives to the top elements of its definition.
    struct Handed {
        Element* call = nullptr;
        /// Only one element can take it, so it is moved there rather than copied.
        bool once = false;
    };

    void ExpandChildren(const Element& parent, Scope& scope, Handed handed, Output& out);
    void ExpandOne(const Element& source, Scope& scope, Handed handed, Output& out);
    bool Declare(const Element& source, Scope& scope);
    void ExpandRepeat(const Element& source, const Scope& scope, Handed handed, Output& out);
    void ExpandInclude(Element call, Output& out);
    void ExpandAsset(Source source, const std::string& name, Element call, Output& out);
    void ExpandCall(const Element& definition, const Scope& home, Element call, Output& out);
    void Shelve(const Element& source, const Scope& scope);

    /// The element's tag and attributes, worked out, with `room` for as many attributes more.
    Element Evaluate(const Element& source, const Scope& scope, std::size_t room = 0);
    static void ApplyStyles(Element& element, const Scope& scope);

    Catalog& catalog_;
    Random random_;
    Library* library_ = nullptr;
    int depth_ = 0;
};

}  // namespace fm::markup
