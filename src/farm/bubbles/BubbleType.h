#pragma once

namespace fm {

/// What a bubble shows. The first four end by themselves.
enum class bubbleType {
    /// Dots, then a frown.
    badFade,
    goodHand,
    /// Dots, a frown, then a no-parking sign.
    badParkingLot,
    goodSmile,
    /// Dots, over and over, until `SayNo`.
    say,
    /// A text, until `ShowSayTextHidden`.
    sayText,
};

}  // namespace fm
