#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace fm {

/// Tells the player, by a tip, of any trouble with the save. Every world has one, so that a notice from the start of
/// the game waits until the loading page has gone.
class SaveNotices : public Component {
private:
    void OnEnable() override;
    void ShowNext();

    std::string_view textId_;
    int showingsLeft_ = 0;
};

}  // namespace fm
