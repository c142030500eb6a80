#pragma once

namespace fm {

/// Lets templates use every component of the engine.
void RegisterEngineComponents();

}  // namespace fm
