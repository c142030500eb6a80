#pragma once

namespace fm {

enum class AnimalState { Idle = 0, Walking = 1, None = 2 };

}  // namespace fm
