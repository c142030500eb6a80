/*
 * Joins the sound folder and each listed name into a path, once, and hands out the same map from
 * then on. The list of names is written by hand beside the constants of the header, so a constant
 * that is added there has no path until it is added here too.
 */
#include "foundation/audio/PathAudioPrefab.h"

namespace fm {

const OrderedMap<std::string_view, std::string>& PathAudioPrefab::Path() {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        _Airport_Come, _bgm01, _bgm2舒缓, _bgm3, _BuildNewFarm, _ButtonClick, _BuyAd, _ClickGuideTarget, _CloseUI,
        _Coin_Boom, _Crop_Come, _Crop_Create, _FanqieLaughter, _FarmIsBuilding, _Farm_0, _Farm_1, _Farm_10, _Farm_2,
        _Farm_3, _Farm_4, _Farm_5, _Farm_6, _Farm_7, _Farm_8, _Farm_9, _Farm_Yanhua, _Farm_Yanwu, _FlyGemAndCoinEnd,
        _FlyGemAndCoinStart, _Footstep, _GetTaskAward, _Hardfall, _Jump, _laughter01, _laughter02, _LoadingBGM,
        _Login_Daoshui, _Login_Guang, _Login_Shengzhang, _Lucky, _LvUpCropStrenthen, _LvUpVipCustomer, _LvUpVipWaiter,
        _mainLaugh1, _mainLaugh2, _mainLaugh3, _MainSceneBGM, _MainSceneBGM2, _MainScene_ClickBox, _MainScene_OpenBox,
        _Main_DoubleGet, _Manager_BuySuccess, _Manager_Upgrade, _match_click_rank, _match_click_show, _match_end,
        _match_start, _match_starUp, _NameDoor, _NewTask, _NewWaiterAndFarmer, _OnRebirthComplete, _OpenUI,
        _ParkingLotBGM, _Power_Get, _Power_Start, _ProgressFill, _River, _Shop_BoxDown, _Shop_BoxOpen,
        _Shop_CardUpgrade, _ShowGuideTip, _spaceEnter, _spaceLeave, _Pop, _TaskComplete, _TradeComplete, _TrainEnter,
        _TrainEnterSpeed, _VendingMoney, _Xingxing, _xunlu
    };
    // clang-format on
    static const auto kPaths = [] {
        // The keys are views of string literals, which live as long as the program, so the map may
        // keep them without a copy. The paths are built here and owned by the map: "bgm01" leads
        // to "AudioPrefab/bgm01".
        OrderedMap<std::string_view, std::string> paths;
        for (std::string_view name : kNames) paths[name] = std::string(PathDirectory::AudioPrefab).append(name);
        return paths;
    }();
    // The map is static, so callers may hold on to the reference.
    return kPaths;
}

}  // namespace fm
