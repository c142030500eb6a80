#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace fm {

/// What a tapped object of the world is.
enum class TypeClick { Common = 0 };

constexpr std::string_view NamesOf(TypeClick) {
    return "Common";
}

/// Marks the tap box of a decoration's slot in the world. A tap on it while the decoration is not built yet opens the
/// decorations page; the scene's tap routing reads it.
class BoxClick : public Component {
public:
    static void Describe(Schema& schema);

    TypeClick type = TypeClick::Common;
    /// The decoration's slot in the world, as the decorations table gives it.
    int id = 0;
};

}  // namespace fm
