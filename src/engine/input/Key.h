#pragma once

#include <string>

namespace fm {

/// The keys that the game can ask about. Letters and digits have the codes of their capitals.
// clang-format off
enum class Key {
    None,
    Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, Shift, Control,
    Space = ' ',
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count,
};
// clang-format on

/// One thing that the player typed: a key that went down or repeated, or else finished UTF-8 text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

}  // namespace fm
