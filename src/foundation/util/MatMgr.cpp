/*
 * Sets a graphic's grey flag and gold tint to suit a material, and lists `mats` with the schema.
 */
#include "foundation/util/MatMgr.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"

namespace fm {
namespace {

constexpr Color kGoldTint = Color::FromHex(0xFFE7A0);

}  // namespace

void SetMaterial(Ref<Graphic> graphic, Material material) {
    graphic->grey = material == Material::Grey;
    if (material == Material::Gold) {
        graphic->color = kGoldTint;
    } else if (graphic->color == kGoldTint) {
        graphic->color = kWhite;
    }
}

void MatMgr::Describe(Schema& schema) {
    schema.Field("mats", &MatMgr::mats);
}

}  // namespace fm
