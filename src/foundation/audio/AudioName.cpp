/*
 * Turns an `AudioName` into its text by its position in a single list of words.
 */
#include "foundation/audio/AudioName.h"

#include "engine/core/Strings.h"

namespace fm {

// The order must be that of the enum's values, counted from 0: value 3 gives `MainSceneBGM2`. The
// pieces are joined into one string, so each but the last ends in a space; without it two names
// would merge and shift those after them.
std::string_view NamesOf(AudioName) {
    return "ButtonClick LoadingBGM MainSceneBGM MainSceneBGM2 TradeComplete VendingMoney GetTaskAward OpenUI CloseUI "
           "FlyGemAndCoinStart FlyGemAndCoinEnd BuyAd NewTask TaskComplete OnRebirthComplete ProgressFill "
           "NewWaiterAndFarmer BuildNewFarm LvUpVipCustomer LvUpVipWaiter LvUpCropStrenthen ClickGuideTarget "
           "TrainEnter TrainEnterSpeed ParkingLotBGM River match_start match_click_rank match_end match_click_show "
           "match_starUp NameDoor FarmIsBuilding laughter01 laughter02 mainLaugh1 mainLaugh2 mainLaugh3 spaceEnter "
           "spaceLeave Xingxing Farm_0 Farm_1 Farm_2 Farm_3 Farm_4 Farm_5 Farm_6 Farm_7 Farm_8 Farm_9 Farm_10 "
           "MainScene_ClickBox MainScene_OpenBox Manager_BuySuccess Manager_Upgrade Shop_BoxDown Shop_BoxOpen "
           "Shop_CardUpgrade Farm_Yanwu Farm_Yanhua Login_Daoshui Login_Guang Login_Shengzhang Power_Start Power_Get "
           "Main_DoubleGet Coin_Boom None";
}

std::string_view NameOf(AudioName name) {
    // Split once and kept, so the views handed out stay valid.
    static const List<std::string> kNames = Words(NamesOf(name));
    return kNames[static_cast<int>(name)];
}

}  // namespace fm
