/*
 * Keeps the asset paths of the pages and fonts in one place, so that moving an asset means
 * changing one line. The paths are complete but for a file extension, and need no folder put
 * before them, unlike the names that go through `PathUtil`. They are plain C strings: comparing
 * two of them with `==` compares addresses, so a comparison of texts has to go through
 * `std::string_view` or the like.
 */
#pragma once

namespace fm {

/// The templates of the pages, and the font.
struct GamePath {
    static constexpr const char* ParkingLotPanel = "Prefabs/UI/UIPanel/ParkingLotPanel";
    static constexpr const char* ChannelPanel = "Prefabs/UI/UIPanel/ChannelPanel";
    static constexpr const char* ChannelLvUpPanel = "Prefabs/UI/UIPanel/ChannelLvUpPanel";
    static constexpr const char* FarmManagementPanel = "Prefabs/UI/UIPanel/FarmManagementPanel";
    static constexpr const char* BuildPanel = "Prefabs/UI/UIPanel/BuildPanel";
    static constexpr const char* FinancePanel = "Prefabs/UI/UIPanel/FinancePanel";
    // The underscore at the end belongs to the constant only; the asset is "FarmUIPanel".
    static constexpr const char* FarmUIPanel_ = "Prefabs/UI/UIPanel/FarmUIPanel";
    static constexpr const char* FarmUpgradePanel = "Prefabs/UI/UIPanel/FarmUpgradePanel";
    static constexpr const char* FarmGeneralizePanel = "Prefabs/UI/UIPanel/FarmGeneralizePanel";
    static constexpr const char* OfflinePanel = "Prefabs/UI/UIPanel/OfflinePanel";
    static constexpr const char* RebirthUIPanel = "Prefabs/UI/UIPanel/RebirthUIPanel";
    static constexpr const char* LoadingPanel = "Prefabs/UI/UIPanel/LoadingPanel";
    static constexpr const char* MainMenuPanel = "Prefabs/UI/UIPanel/MainMenuPanel";
    static constexpr const char* TopFixedPanel = "Prefabs/UI/UIPanel/TopFixedPanel";
    static constexpr const char* TaskUIPanel = "Prefabs/UI/UIPanel/TaskUIPanel";
    static constexpr const char* VipPanel = "Prefabs/UI/UIPanel/VipPanel";
    static constexpr const char* VipChannelPanel = "Prefabs/UI/UIPanel/VipChannelPanel";
    static constexpr const char* VipTradePanel = "Prefabs/UI/UIPanel/VipTradePanel";
    static constexpr const char* VipTrainPanel = "Prefabs/UI/UIPanel/VipTrainPanel";
    static constexpr const char* DoublePanel = "Prefabs/UI/UIPanel/DoublePanel";
    static constexpr const char* GuidePanel = "Prefabs/UI/UIPanel/GuidePanel";
    // The constant and the asset differ here: the template is "TipPanel", without "UI". A path
    // built from the constant's name would miss it.
    static constexpr const char* TipUIPanel = "Prefabs/UI/UIPanel/TipPanel";
    // A different page from `TipUIPanel`, and here the asset does have "UI" in its name.
    static constexpr const char* TaskTipUIPanel = "Prefabs/UI/UIPanel/TaskTipUIPanel";
    static constexpr const char* AdPanel = "Prefabs/UI/UIPanel/AdPanel";
    static constexpr const char* ShopPanel = "Prefabs/UI/UIPanel/ShopPanel";
    static constexpr const char* GemPanel = "Prefabs/UI/UIPanel/GemPanel";
    static constexpr const char* CoinPanel = "Prefabs/UI/UIPanel/CoinPanel";
    static constexpr const char* GiftBagPanel = "Prefabs/UI/UIPanel/GiftBagPanel";
    static constexpr const char* OptionPanel = "Prefabs/UI/UIPanel/OptionPanel";
    static constexpr const char* OfflineAgentPanel = "Prefabs/UI/UIPanel/OfflineAgentPanel";
    static constexpr const char* OrderTipUIPanel = "Prefabs/UI/UIPanel/OrderTipUIPanel";
    static constexpr const char* NameInputPanel = "Prefabs/UI/UIPanel/NameInputPanel";
    static constexpr const char* HelicopterOrderPanel = "Prefabs/UI/UIPanel/HelicopterOrderPanel";

    // One font serves every language.
    static constexpr const char* simplified = "Font/Main";
    // Kept as a constant of its own although the text is the same, so that one language can be
    // given another font by changing its line alone. For the same reason the path does not tell
    // which language is in use.
    static constexpr const char* traditional = "Font/Main";
    static constexpr const char* defaultFont = "Font/Main";
    static constexpr const char* englishFont = "Font/Main";
    static constexpr const char* chineseFont = "Font/Main";
    static constexpr const char* japaneseFont = "Font/Main";
};

}  // namespace fm
