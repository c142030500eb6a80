/*
 * Holds the complete paths of templates that code names one by one, ready to load without
 * `PathUtil`.
 */
#pragma once

namespace fm {

/// The templates of single objects and of the widgets that stand in the world.
struct PrefabPath {
    // The widgets down to `BuildRemainTimeUI` lie in "ViewUI", apart from the pages in "UIPanel"
    // that `GamePath` lists.
    static constexpr const char* Timer = "Prefabs/UI/ViewUI/Timer";
    static constexpr const char* FlyCropIcon = "Prefabs/UI/ViewUI/FlyCropIcon";
    static constexpr const char* BuildArrowUI = "Prefabs/UI/ViewUI/BuildArrowUI";
    static constexpr const char* BuildAttentionUI = "Prefabs/UI/ViewUI/BuildAttentionUI";
    static constexpr const char* FarmStateProgressUI = "Prefabs/UI/ViewUI/FarmStateProgressUI";
    static constexpr const char* CustomerBubbleUI = "Prefabs/UI/ViewUI/CustomerBubbleUI";
    static constexpr const char* BuildDustUI = "Prefabs/UI/ViewUI/BuildDustUI";
    static constexpr const char* BuildFireworkUI = "Prefabs/UI/ViewUI/BuildFireworkUI";
    static constexpr const char* MoneyBubbleUI = "Prefabs/UI/ViewUI/MoneyBubbleUI";
    static constexpr const char* RemainSpaceUI = "Prefabs/UI/ViewUI/RemainSpaceUI";
    static constexpr const char* FarmNameUI = "Prefabs/UI/ViewUI/FarmNameUI";
    static constexpr const char* BuildRemainTimeUI = "Prefabs/UI/ViewUI/BuildRemainTimeUI";
    // The same path that `PathUtil::GetCarPrefabPath("vipTrain")` builds, so moving the car folder
    // affects both.
    static constexpr const char* VipTrain = "Prefabs/Car/vipTrain";
    // The "_0" is part of the asset's name, here and in `Liberty`; nothing is counted or added to
    // it.
    static constexpr const char* Helicopter = "Prefabs/Helicopter/helicopter_0";
    static constexpr const char* Liberty = "Prefabs/Liberty/liberty_0";
    // `Airport`, `Airport4` and `BuildingAirport` are three separate templates in one folder, and
    // the first path is the beginning of the second.
    static constexpr const char* Airport = "Prefabs/Airport/build_5_tingjiping";
    static constexpr const char* Airport4 = "Prefabs/Airport/build_5_tingjiping4";
    static constexpr const char* BuildingAirport = "Prefabs/Airport/tingjipinggongdi";
    static constexpr const char* BalanceCarStation = "Prefabs/BalanceStation/balanceCarStation";
};

}  // namespace fm
