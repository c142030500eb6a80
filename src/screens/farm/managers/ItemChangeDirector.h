#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// The card of one manager: portrait in its quality's frame, name, level, the farms it knows best and its skills.
/// Whoever shows a manager fills it.
class ItemChangeDirector : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> icon;
    Ref<Image> iconQuality;
    Ref<Node> powerFarm;
    /// One badge a farm, in order; an expert's farms are shown.
    Ref<Node> grid;
    Ref<MyButton> btnChange;
    Ref<MyText> personName;
    Ref<MyText> level;
    /// Its skill lines.
    List<Ref<MyText>> des;
    /// The manager's row.
    int personIndex = -1;
    int personId = -1;
};

}  // namespace fm
