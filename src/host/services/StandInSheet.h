#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace fm {

class Slider;
class Text;

/// A card over the whole game that stands in for a phone's ad or purchase dialog. It answers once, and is then gone.
class StandInSheet : public Component {
public:
    using Answer = std::function<void(bool confirmed)>;

    static void Describe(Schema& schema);
    static Ref<StandInSheet> Open(std::string_view templatePath, Answer answer);

    void Confirm() { Close(true); }
    void Cancel() { Close(false); }

    // A purchase's sheet has these.
    Ref<Text> product;
    Ref<Text> price;

private:
    void OnUpdate() override;
    void Close(bool confirmed);

    /// If above 0, it confirms by itself after so long.
    float seconds_ = 0;
    float shownFor_ = 0;
    Ref<Text> countdown_;
    Ref<Slider> progress_;
    Answer answer_;
};

}  // namespace fm
