/*
 * Keeps a value within its range and shows it by moving anchors or filling an image. Presses and
 * drags reach `SetValue` through `MoveTo`, so touch and code share the same clamping, rounding and
 * notice.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

void AnchorAcross(RectTransform& rect, float from, float to) {
    Anchors anchors = rect.GetAnchors();
    anchors.min.x = from;
    anchors.max.x = to;
    rect.SetAnchors(anchors);
}

}  // namespace

void Slider::Describe(Schema& schema) {
    schema.OptionalField("fill", &Slider::fill);
    schema.OptionalField("handle", &Slider::handle);
    schema.Field("value", &Slider::value_);
    schema.Field("min", &Slider::min_);
    schema.Field("max", &Slider::max_);
    schema.Field("wholeNumbers", &Slider::wholeNumbers);
    schema.Field("interactable", &Slider::interactable);
}

void Slider::SetValue(float value) {
    // A progress of 0 / 0 shows as none.
    value = std::isnan(value) ? min_ : std::max(min_, std::min(value, max_));
    if (wholeNumbers) value = std::round(value);
    // A listener that sets the same value again ends here instead of raising the event without
    // end.
    if (value == value_) return;
    value_ = value;
    Show();
    onValueChanged.Raise(value);
}

float Slider::Fraction() const {
    // Equal ends would divide by zero. The clamp is for a value from the schema, which has not
    // passed through `SetValue`.
    return max_ > min_ ? Clamp01((value_ - min_) / (max_ - min_)) : 0;
}

void Slider::MoveTo(Vec2 pixels) {
    const Ref<RectTransform> track = handle->node->Parent()->Get<RectTransform>();
    if (track->Width() <= 0) return;
    // On a track from -100 to 100, a touch at 50 is 0.75 of the way, which is 7.5 in a range from
    // 0 to 10.
    SetValue(Lerp(min_, max_, (track->ScreenToLocal(pixels).x - track->LocalRect().min.x) / track->Width()));
}

void Slider::Show() {
    const float fraction = Fraction();
    if (handle) AnchorAcross(*handle, fraction, fraction);
    if (!fill) return;
    if (const Ref<Image> image = fill->node->Get<Image>(); image && image->fill != ImageFill::None) {
        image->fillAmount = fraction;
    } else {
        // Only the horizontal anchors change, so the vertical layout stays as it was.
        AnchorAcross(*fill, 0, fraction);
    }
}

}  // namespace fm
