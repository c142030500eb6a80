#pragma once

namespace fm {

/// Lets templates use every component of the game.
void RegisterGameComponents();

}  // namespace fm
