#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Graphic;
class Image;
class MyButton;
class MyText;

/// One grade in the farm window's list of grades: its first level, its picture and multiple, and its gem while that is
/// unclaimed.
class ItemCropIcon : public Component {
public:
    static void Describe(Schema& schema);

    /// The preference that holds whether a grade's gem is still to take (1) in a world.
    static std::string GemKey(int world, int farmId, int gradeIndex);
    /// Whether the gem of that grade, of this world, is still to take.
    static bool GemUnclaimed(int farmId, int gradeIndex);

    /// Takes the grade's gem, once.
    void BtnGet();
    /// Greys the four graphics, or gives them back their own look.
    void SetGrey(bool grey);

    Ref<MyText> lv;
    Ref<Image> icon;
    Ref<MyText> mul;
    Ref<Image> bg;
    Ref<Image> coinIma;
    Ref<MyButton> btnGet;
    Ref<Node> gem;
    int farmId = 0;
    /// The grade's place in the farm's list of grades.
    int index = 0;
};

}  // namespace fm
