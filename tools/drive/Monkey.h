#pragma once

namespace fm {

class Driver;

/// One touch, hold, drag, wait or absence, chosen by chance. The same seed makes the same moves.
void MakeRandomMove(Driver& driver);

}  // namespace fm
