/*
 * Shows a card made from a template and hands the player's choice, or the end of its countdown, to
 * one callback. Every way out goes through `Close`.
 */
#include "host/services/StandInSheet.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"

namespace fm {

void StandInSheet::Describe(Schema& schema) {
    schema.Field("seconds", &StandInSheet::seconds_);
    schema.OptionalField("countdown", &StandInSheet::countdown_);
    schema.OptionalField("progress", &StandInSheet::progress_);
    schema.OptionalField("product", &StandInSheet::product);
    schema.OptionalField("price", &StandInSheet::price);
    schema.Method("Confirm", &StandInSheet::Confirm);
    schema.Method("Cancel", &StandInSheet::Cancel);
}

Ref<StandInSheet> StandInSheet::Open(std::string_view templatePath, Answer answer) {
    const Ref<StandInSheet> sheet = Template::Find(templatePath).Instantiate()->Get<StandInSheet>();
    sheet->node->KeepAcrossLoads();
    sheet->answer_ = std::move(answer);
    return sheet;
}

void StandInSheet::OnUpdate() {
    // A world that loads meanwhile brings a canvas of its own.
    node->MoveToLastSibling();
    // Without a time limit the card waits for a button, and the optional countdown and progress
    // are not touched.
    if (seconds_ <= 0) return;
    shownFor_ += Time::Delta();
    // Rounded up, so with 5 seconds to run and 4.2 gone it still shows 1.
    countdown_->SetContent(ToText(CeilToInt(seconds_ - shownFor_)));
    progress_->SetValue(shownFor_ / seconds_);
    if (shownFor_ >= seconds_) Confirm();
}

void StandInSheet::Close(bool confirmed) {
    node->Destroy();
    // The answer is taken out before it is called, so a second `Close`, even from within the
    // callback, finds nothing to call.
    if (const Answer answer = std::exchange(answer_, {})) answer(confirmed);
}

}  // namespace fm
