/*
 * Looks the size up in the running engine's options at each call.
 */
#include "engine/core/Screen.h"

#include "engine/Engine.h"

namespace fm {

Vec2 Screen::Size() {
    return Engine::Current().Options().screenSize;
}

}  // namespace fm
