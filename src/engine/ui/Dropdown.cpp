/*
 * Opens a copy of a sample list on an overlay that fills the canvas, and turns a click on a row
 * into a new value. Open builds the overlay and the rows afresh each time and Close destroys them,
 * so a set overlay_ is what counts as open. Every change of value passes through
 * SetValueWithoutNotice, which keeps the index in range and the label in step.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Schema.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/Layout.h"

namespace fm {
namespace {

/// Moves `inner`, a child of `outer`, by as little as brings it inside.
void KeepInside(RectTransform& inner, const RectTransform& outer) {
    // With room from 0 to 100 and a box from 90 to 120, the shift is min(max(0, -90), -20) = -20.
    // A box larger than the room ends up with its upper right edges aligned.
    const Rect box = inner.RectIn(*outer.node);
    const Rect& room = outer.LocalRect();
    const Vec2 shift = glm::min(glm::max(Vec2{}, room.min - box.min), room.max - box.max);
    inner.SetAnchoredPosition(inner.AnchoredPosition() + shift);
}

}  // namespace

void Dropdown::Describe(Schema& schema) {
    Button::Describe(schema);
    schema.Field("label", &Dropdown::label);
    schema.Field("list", &Dropdown::list);
    schema.Field("item", &Dropdown::item);
    schema.Field("options", &Dropdown::options_);
    schema.Field("value", &Dropdown::value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotice(index);
    // Compares after clamping: with three options and a value of 2, setting 7 raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotice(int index) {
    // The outer max comes last, so that an empty list, whose upper bound is -1, gives 0.
    value_ = std::max(0, std::min(index, options_.Count() - 1));
    label->SetContent(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Open() {
    if (IsOpen() || !IsRunning()) return;
    const Ref<RectTransform> overlay = RectTransform::Create("DropdownOverlay", node->GetInParents<Canvas>()->node);
    overlay->Fill();
    overlay_ = overlay->node;
    overlay_->Add<HitArea>();
    overlay_->Add<Button>()->onClick.Add(this, &Dropdown::Close);

    const Ref<RectTransform> opened = list->Clone(list->Parent())->Get<RectTransform>();
    // Read while the copy still has the sample's parent, because a size that depends on the parent
    // would change under the overlay.
    const Vec2 size = opened->Size();
    opened->node->SetName(list->Name());
    opened->node->SetParent(overlay_);
    opened->SetSize(size);

    // Looked up by name, since `item` itself lies in the original list and not in the copy.
    const Ref<Node> sample = opened->node->Descendant(item->node->Name());
    for (int index = 0; index < options_.Count(); ++index) AddRow(*sample, index);
    sample->DestroyNow();
    opened->node->SetActive(true);
    // The rows must be laid out before KeepInside can measure the list.
    Layout::Rebuild(*opened->node);
    KeepInside(*opened, *overlay);
}

void Dropdown::Close() {
    if (!overlay_) return;
    overlay_->SetActive(false);
    overlay_->Destroy();
    overlay_ = nullptr;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    Open();
    RaiseClick();
}

void Dropdown::OnDisable() {
    Close();
    Button::OnDisable();
}

void Dropdown::AddRow(const Node& sample, int index) {
    const Ref<Node> row = sample.Clone(sample.Parent());
    row->SetName(sample.Name() + ToText(index));
    row->SetActive(true);
    row->GetInChildren<Text>(true)->SetContent(options_[index]);
    if (const Ref<Toggle> toggle = row->Get<Toggle>()) toggle->SetOnWithoutNotice(index == value_);
    row->Get<Button>()->onClick.Add(this, [this, index] {
        // Closing first lets listeners of onValueChanged find the list closed.
        Close();
        SetValue(index);
    });
}

}  // namespace fm
