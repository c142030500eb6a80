/*
 * Gives each sound template a constant, so that a mistyped name fails to compile instead of
 * failing to load. The text of a constant does two jobs: it is the key in the map that `Path`
 * returns, and it is the last part of the template's path. Changing a text therefore means
 * renaming the asset as well, while renaming a constant touches only code.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace fm {

/// The folders of the asset paths that sound templates are found in.
struct PathDirectory {
    // Ends with a slash because names are appended to it directly.
    static constexpr std::string_view AudioPrefab = "AudioPrefab/";
};

/// The names of the sound templates, for `AudioMgr::Play`.
struct PathAudioPrefab {
    /// From each name to its template's path, in the order below.
    static const OrderedMap<std::string_view, std::string>& Path();

    // From here on each constant is an underscore followed by its own text, letter for letter. The
    // order matters only to code that walks the map, since a lookup goes by name.
    static constexpr std::string_view _Airport_Come = "Airport_Come";
    // This name, `_bgm2舒缓` and `_bgm3` have the same texts as the playlist in `MusicMgr`, which
    // spells them out itself. A change to one of them has to be made in both places.
    static constexpr std::string_view _bgm01 = "bgm01";
    // The text holds two characters outside ASCII, so the source must be read in the same encoding
    // as the asset names, or the path will not match.
    static constexpr std::string_view _bgm2舒缓 = "bgm2舒缓";
    static constexpr std::string_view _bgm3 = "bgm3";
    static constexpr std::string_view _BuildNewFarm = "BuildNewFarm";
    static constexpr std::string_view _ButtonClick = "ButtonClick";
    static constexpr std::string_view _BuyAd = "BuyAd";
    static constexpr std::string_view _ClickGuideTarget = "ClickGuideTarget";
    static constexpr std::string_view _CloseUI = "CloseUI";
    static constexpr std::string_view _Coin_Boom = "Coin_Boom";
    static constexpr std::string_view _Crop_Come = "Crop_Come";
    static constexpr std::string_view _Crop_Create = "Crop_Create";
    static constexpr std::string_view _FanqieLaughter = "FanqieLaughter";
    static constexpr std::string_view _FarmIsBuilding = "FarmIsBuilding";
    // The farm sounds run from 0 to 10. They are sorted as text, not as numbers, which puts
    // `_Farm_10` between `_Farm_1` and `_Farm_2`; code that needs number 2 should look up "Farm_2"
    // and not count places.
    static constexpr std::string_view _Farm_0 = "Farm_0";
    static constexpr std::string_view _Farm_1 = "Farm_1";
    static constexpr std::string_view _Farm_10 = "Farm_10";
    static constexpr std::string_view _Farm_2 = "Farm_2";
    static constexpr std::string_view _Farm_3 = "Farm_3";
    static constexpr std::string_view _Farm_4 = "Farm_4";
    static constexpr std::string_view _Farm_5 = "Farm_5";
    static constexpr std::string_view _Farm_6 = "Farm_6";
    static constexpr std::string_view _Farm_7 = "Farm_7";
    static constexpr std::string_view _Farm_8 = "Farm_8";
    static constexpr std::string_view _Farm_9 = "Farm_9";
    static constexpr std::string_view _Farm_Yanhua = "Farm_Yanhua";
    static constexpr std::string_view _Farm_Yanwu = "Farm_Yanwu";
    static constexpr std::string_view _FlyGemAndCoinEnd = "FlyGemAndCoinEnd";
    static constexpr std::string_view _FlyGemAndCoinStart = "FlyGemAndCoinStart";
    static constexpr std::string_view _Footstep = "Footstep";
    static constexpr std::string_view _GetTaskAward = "GetTaskAward";
    static constexpr std::string_view _Hardfall = "Hardfall";
    static constexpr std::string_view _Jump = "Jump";
    // The two laughs that `MusicMgr::GetRandomLaughter` gives in turn, spelled out there a second
    // time.
    static constexpr std::string_view _laughter01 = "laughter01";
    static constexpr std::string_view _laughter02 = "laughter02";
    static constexpr std::string_view _LoadingBGM = "LoadingBGM";
    static constexpr std::string_view _Login_Daoshui = "Login_Daoshui";
    static constexpr std::string_view _Login_Guang = "Login_Guang";
    static constexpr std::string_view _Login_Shengzhang = "Login_Shengzhang";
    static constexpr std::string_view _Lucky = "Lucky";
    // The text goes into the path exactly as spelled, so it can change only together with the
    // asset.
    static constexpr std::string_view _LvUpCropStrenthen = "LvUpCropStrenthen";
    static constexpr std::string_view _LvUpVipCustomer = "LvUpVipCustomer";
    static constexpr std::string_view _LvUpVipWaiter = "LvUpVipWaiter";
    static constexpr std::string_view _mainLaugh1 = "mainLaugh1";
    static constexpr std::string_view _mainLaugh2 = "mainLaugh2";
    static constexpr std::string_view _mainLaugh3 = "mainLaugh3";
    // A name of its own and not a prefix to search by: "MainSceneBGM2" begins with the same text,
    // so names must be compared whole.
    static constexpr std::string_view _MainSceneBGM = "MainSceneBGM";
    static constexpr std::string_view _MainSceneBGM2 = "MainSceneBGM2";
    static constexpr std::string_view _MainScene_ClickBox = "MainScene_ClickBox";
    static constexpr std::string_view _MainScene_OpenBox = "MainScene_OpenBox";
    static constexpr std::string_view _Main_DoubleGet = "Main_DoubleGet";
    static constexpr std::string_view _Manager_BuySuccess = "Manager_BuySuccess";
    static constexpr std::string_view _Manager_Upgrade = "Manager_Upgrade";
    static constexpr std::string_view _match_click_rank = "match_click_rank";
    static constexpr std::string_view _match_click_show = "match_click_show";
    static constexpr std::string_view _match_end = "match_end";
    // Differs from the next name by its ending only. "match_start" and "match_starUp" are two keys
    // with two templates.
    static constexpr std::string_view _match_start = "match_start";
    static constexpr std::string_view _match_starUp = "match_starUp";
    static constexpr std::string_view _NameDoor = "NameDoor";
    static constexpr std::string_view _NewTask = "NewTask";
    static constexpr std::string_view _NewWaiterAndFarmer = "NewWaiterAndFarmer";
    static constexpr std::string_view _OnRebirthComplete = "OnRebirthComplete";
    static constexpr std::string_view _OpenUI = "OpenUI";
    static constexpr std::string_view _ParkingLotBGM = "ParkingLotBGM";
    static constexpr std::string_view _Power_Get = "Power_Get";
    static constexpr std::string_view _Power_Start = "Power_Start";
    static constexpr std::string_view _ProgressFill = "ProgressFill";
    static constexpr std::string_view _River = "River";
    static constexpr std::string_view _Shop_BoxDown = "Shop_BoxDown";
    static constexpr std::string_view _Shop_BoxOpen = "Shop_BoxOpen";
    static constexpr std::string_view _Shop_CardUpgrade = "Shop_CardUpgrade";
    static constexpr std::string_view _ShowGuideTip = "ShowGuideTip";
    // Some names begin with a small letter, as this one does. Keys are compared with regard to
    // case, so "SpaceEnter" would find nothing.
    static constexpr std::string_view _spaceEnter = "spaceEnter";
    static constexpr std::string_view _spaceLeave = "spaceLeave";
    // Stands outside the alphabetical order, between `_spaceLeave` and `_TaskComplete`, and has
    // the same place in the list that `Path` is built from.
    static constexpr std::string_view _Pop = "Pop";
    static constexpr std::string_view _TaskComplete = "TaskComplete";
    static constexpr std::string_view _TradeComplete = "TradeComplete";
    static constexpr std::string_view _TrainEnter = "TrainEnter";
    static constexpr std::string_view _TrainEnterSpeed = "TrainEnterSpeed";
    static constexpr std::string_view _VendingMoney = "VendingMoney";
    static constexpr std::string_view _Xingxing = "Xingxing";
    static constexpr std::string_view _xunlu = "xunlu";
};

}  // namespace fm
