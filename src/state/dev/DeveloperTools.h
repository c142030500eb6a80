#pragma once

#include "engine/core/Ref.h"

namespace fm {

class Node;

/// The aids that a developer of the game uses while playing it: currency at a key, the hold spot, the debug panel and
/// the log viewer. They exist only when the game was started with `--dev`; a player's game has none of them.
class DeveloperTools {
public:
    /// The overlay that holds them, put over the pages at each world start.
    static constexpr const char* kTemplate = "Prefabs/UI/Dev/DevTools";
    static constexpr const char* kNodeName = "DevTools";

    static bool On();

    /// Once a frame: the key A grants 1000 coins and B 100 gems, as a normal gain. Nothing without `--dev`, or while
    /// a text is being typed, where the letters belong to the text.
    static void GrantByKeys();

    /// Puts the overlay in front of every page of the world that has just started, once; nothing without `--dev`.
    static void Show();

    /// The main screen's double-income coin, which the aids that hide the pages show again with them: found by its
    /// old path, or else as the main screen knows it. Null when neither is there.
    static Ref<Node> DoubleCoin();
};

}  // namespace fm
