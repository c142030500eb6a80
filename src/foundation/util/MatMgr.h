#pragma once

#include "engine/core/List.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class Graphic;

/// A way of drawing a picture or a text.
enum class Material { Plain, Grey, Gold };
constexpr std::string_view NamesOf(Material) {
    return "plain grey gold";
}

void SetMaterial(Ref<Graphic> graphic, Material material);

/// The materials that pages pick by number: grey, then that of the subscription's button. Each world's scene sets them.
class MatMgr : public SceneSingleton<MatMgr> {
public:
    static void Describe(Schema& schema);

    List<Material> mats;
};

}  // namespace fm
