#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyText;
class RectTransform;
class Slider;

/// The face of one upgrade card: its picture, name, bonus, quality star, level and the experience towards the next
/// level. The card page, the box's reveal, its summary and the viewer all show cards through it.
class ItemUpgrade : public Component {
public:
    static void Describe(Schema& schema);

    /// The card's table text for its highest level.
    static constexpr const char* kMaxLevelTextId = "762";

    Ref<RectTransform> levelBg;
    Ref<MyText> level;
    Ref<Image> icon;
    Ref<Slider> progress;
    Ref<MyText> curTex;
    Ref<MyText> curName;
    Ref<Image> star;
    Ref<MyText> progressLv;
    /// The card shown.
    int index = 0;

    /// Shows the card as the player holds it now.
    void ShowCurrent(int card);
    /// Shows the card at a level and experience of one's choosing, as the reveal does before and after a gain. A
    /// card outside the table shows nothing.
    void Show(int card, int cardLevel, int experience);
    /// The picture, name, bonus and star for a level, leaving the bar and counter alone.
    void ShowIdentity(int card, int cardLevel);
    /// The level badge, bar and counter. At the highest level the bar is full and the counter hidden.
    void ShowLevel(int card, int cardLevel, int experience);
    /// The counter alone, as a bar that is moving reads it.
    void ShowCounter(int shown, int needed);
    /// The card page greys a card that was never collected.
    void ShowCollected(bool collected);

    /// Whether a card id has a row.
    static bool IsCard(int card);
    /// The experience that takes a card out of a level, or 0 at the highest level.
    static int Need(int card, int cardLevel);
    static bool IsMaxLevel(int cardLevel);
};

}  // namespace fm
