#pragma once

#include "engine/core/Color.h"

namespace fm {

/// The colours that code gives to widgets.
struct GameColor {
    static constexpr const char* timerUIFillImgColor = "#EC6941";
    static constexpr Color tabSelectColor = Color::FromHex(0x5263F2);
    static constexpr Color tabUnselectColor = kWhite;
    static constexpr Color gemGold = Color::FromHex(0xFFAD13);
    static constexpr Color coinWhite = kWhite;
};

}  // namespace fm
