#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class GridLayout;
class Image;
class MyButton;
class MyText;

/// The world map's popup about one world: its picture, its farms, and each grade of produce that the world opens with
/// what it sells for, under a heading for each farm.
class UIRebirthInfo : public Component {
public:
    static void Describe(Schema& schema);

    /// Who opened it.
    enum Opener { kByPlayer = 0, kByFirstRebirthGuide = 1, kByLaterWorldTip = 2 };

    Ref<MyButton> btnClose;
    Ref<MyText> infoTittle, infoText;
    Ref<Image> infoIcon;
    /// The heading above the grades.
    Ref<Node> addCrop;
    /// Holds the farm rows, the heading and the grades, and scrolls.
    Ref<Node> content;
    Ref<GridLayout> addFarmGrid;
    /// What the rows are copied from: a farm, a farm's heading, a grade.
    Ref<Node> itemBuildInfo, itemFarmName, itemCropIcon;
    /// What the last fill made.
    List<Ref<Node>> itemsCrop;
    /// The world's place in the world table: its level less one.
    int sceneId = 0;
    /// An `Opener`.
    int isGuideUI = kByPlayer;

    void Open(int sceneId, int isGuideUI);
    /// Closes the popup. Opened by a tutorial or a tip, it also closes the map.
    void BtnClose();
    /// Fills the popup for `sceneId`.
    void UpdateItems();

private:
    void OnStart() override;

    void ClearItems();
    void AddFarmRows(const std::string& farms);
    /// Lays out the grades from `y` down; gives the anchored y of the last.
    float AddGrades(float y);
    void AddGrade(int gradeIndex, float x, float y);
};

}  // namespace fm
