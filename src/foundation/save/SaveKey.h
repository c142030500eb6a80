/*
 * Gathers the text keys of the save in one place, as compile-time constants that need no object.
 */
#pragma once

namespace fm {

/// The keys of the save file. Saves depend on their spelling; those that nothing uses stay reserved.
struct SaveKey {
    // The text is what identifies an entry. A constant can be renamed freely, but with another
    // text the data stored under the old one would no longer be found. Each text must also differ
    // from the others, or two values would share one entry. These are pointers, so comparing two
    // with == compares addresses; compare them as std::string_view instead.
    static constexpr const char* itemKey = "itemKey";
    static constexpr const char* coinCountKey = "coinCountKey";
    static constexpr const char* farmInfoSaveDataKey = "farmInfoSaveDataKey";
    static constexpr const char* worldLevelKey = "worldLevelKey";
    static constexpr const char* parkingLotSaveDataKey = "parkingLotSaveDataKey";
    static constexpr const char* gateInfoKey = "gateInfoKey";
    static constexpr const char* guideCompleteMapKey = "guideCompleteMapKey";
    static constexpr const char* isFirstReceivedKey = "isFirstReceivedKey";
    static constexpr const char* receiveCountKey = "receiveCountKey";
    static constexpr const char* taskSaveDatasKey = "taskSaveDatasKey";
    static constexpr const char* adActivitySaveDataKey = "adActivitySaveDataKey";
    static constexpr const char* lastVipChannelTicksKey = "lastVipChannelTicksKey";
    static constexpr const char* lastVipTradeTicksKey = "lastVipTradeTicksKey";
    static constexpr const char* lastVipTrainTicksKey = "lastVipTrainTicksKey";
    static constexpr const char* hasDoubleGiftBagKey = "hasDoubleGiftBagKey";
    static constexpr const char* hasNewPlayerGiftKey = "hasNewPlayerGiftKey";
    static constexpr const char* audioSwitchKey = "audioSwitchKey";
    static constexpr const char* curFarmNameKey = "curFarmNameKey";
    static constexpr const char* isFirstChangeKey = "isFirstChangeKey";
    static constexpr const char* isFirstShowChangeNameUIKey = "isFirstShowChangeNameUIKey";
    // This key and the two after it do not end in "Key" as the others do; adding the ending to the
    // text would make it a different key.
    static constexpr const char* lastOfflineTime = "lastOfflineTime";
    static constexpr const char* hasOfflineAgent = "hasOfflineAgent";
    static constexpr const char* doubleActivitySaveData = "doubleActivitySaveData";
    static constexpr const char* appOpenCountKey = "appOpenCountKey";
    static constexpr const char* appInterCountKey = "appInterCountKey";
    // The text differs from the constant's name, so it cannot be derived from it. Keep both as
    // they are.
    static constexpr const char* signDateTimeTicksKey = "signTimeDataTicksKey";
    static constexpr const char* firstLoadTickKey = "firstLoadTickKey";
    static constexpr const char* airportIsBuiltKey = "airportIsBuiltKey";
    static constexpr const char* helicopterOrderStartTickKey = "helicopterOrderStartTickKey";
    // The capital at the start belongs to the text.
    static constexpr const char* CompleteOrderIdsKey = "CompleteOrderIdsKey";
    static constexpr const char* isFirstInteractionKey = "isFirstInteractionKey";
};

}  // namespace fm
