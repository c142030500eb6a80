#pragma once

namespace fm {

/// Where the visitor's ship is on its way.
enum class ShipWorkType { Enter = 0, Arrive = 1, Exit = 2, None = 3 };

/// Where the visitor is walking to.
enum class VipNpcWorkType { GoToTradePoint = 0, GoBackShip = 1, None = 2 };

/// What the visitor is doing.
enum class VipNpcState { Idle = 0, Walking = 1, Trade = 2, None = 3 };

}  // namespace fm
