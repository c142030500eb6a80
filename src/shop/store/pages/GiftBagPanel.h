#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

/// Sells the gift bag: gems, a lasting doubling of income and a statue in the world.
class GiftBagPanel : public VoUIPage {
public:
    GiftBagPanel();

    /// Gems fly from the buy button to the top bar, for the eye only: the grant credits them.
    void Fly();
};

}  // namespace fm
