/*
 * Turns asset paths into templates and makes the copies. Each path has one prototype, built
 * offstage when first needed and kept in a system, and instances are cloned from it.
 */
#include "engine/scene/Template.h"

#include <unordered_map>

#include "engine/assets/Markup.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateBuilder.h"

namespace fm {
namespace {

struct Prototypes : System {
    std::unordered_map<std::string, Ref<Node>> byPath;
};

}  // namespace

Template Template::Find(std::string_view path) {
    Template found;
    if (Markup::Exists(path)) found.path_ = path;
    return found;
}

Ref<Node> Template::Build(const Element& element, Ref<Node> parent) {
    const Ref<Node> node = &TemplateBuilder::Build(element);
    SystemOf<SceneGraph>().Admit(*node, parent);
    return node;
}

std::string_view Template::Name() const {
    // With "a/b/Tree" this gives "Tree". Without a slash, `rfind` gives `npos`, which wraps to 0
    // when one is added, so the whole path is the name.
    return std::string_view(path_).substr(path_.rfind('/') + 1);
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    return Prototype().Clone(parent);
}

const Node& Template::Prototype() const {
    if (!*this) throw Fault("used a template that does not exist");
    // References into an `unordered_map` survive insertions, so this one holds even if the build
    // adds other entries. If the build throws, the entry stays null and the next use tries again.
    Ref<Node>& prototype = SystemOf<Prototypes>().byPath[path_];
    if (!prototype) prototype = &TemplateBuilder::Build(Markup::Load(path_).value());
    return *prototype;
}

void ReadValue(const Attribute& from, Template& value) {
    value = Template::Find(from.value);
    if (!value && !from.value.empty()) from.Fail("there is no such template");
}

}  // namespace fm
