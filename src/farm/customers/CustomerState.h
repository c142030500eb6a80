#pragma once

namespace fm {

/// What a customer is doing.
enum class CustomerState {
    Idle,
    Walking,
    Stretch,
    CheckIn,
    Trade,
    Drink,
    /// On a balance car.
    Drive,
    /// On its way to the pad that leads off an island farm.
    GoToLeave,
    /// New, or back in the pool.
    None,
};

/// What a walk is for, which decides what happens at its end.
enum class CustomerWorkType {
    /// A place in the queue of a gate channel.
    GoToCheckPoint,
    /// The end of a farm's line, where the customer sees whether there is room.
    GoToFarmCheckPoint,
    /// A place in a farm's line.
    GoToFarmGrid,
    GoToExit,
    GoBackCar,
    /// Back to the vehicle, after giving up at the gate.
    WaitOverTime,
    /// The waiting spot before a gate channel.
    Patrol,
    GoToVending,
    GoToBalanceStation,
    GoToBalanceGetOffPoint,
    None,
};

}  // namespace fm
