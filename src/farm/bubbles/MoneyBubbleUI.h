#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class AlphaGroup;
class Image;
class MyText;

/// An amount of coins that rises and fades over the place where it was earned. Its parts are found by their paths:
/// "moneyContent", which fades them all, and below it "doubleImg", the mark of a doubled sale, and "moneyTxt".
class MoneyBubbleUI : public Component {
public:
    static void Describe(Schema& /*schema*/) {}

    /// In use.
    bool isShow = false;

    /// Where an amount rises from over its point, in UI units.
    static constexpr Vec3 kAdd{0, 100, 0};

    /// `offset` lifts the amount above its point; a caller whose point already wears a bubble lifts it clear.
    void ShowBubble(double amount, Vec3 position, bool isDouble, Vec3 offset = kAdd);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vec3 add = kAdd;

    Ref<Image> doubleImg;
    Ref<MyText> moneyTxt;
    Ref<AlphaGroup> moneyContent;
    Vec3 personVec{};
};

}  // namespace fm
