/*
 * Writes each game setting as one row and splits the rows into the column arrays that GameSetting
 * declares. ColumnOf takes one field from each row, so entry n of every column belongs to the same
 * setting. The definitions are constexpr, so the columns are ready before any code runs and do not
 * depend on the start-up order of other files.
 */
#include "state/config/builtin/GameSetting.h"

#include "state/config/builtin/Columns.h"

namespace fm {
namespace {

struct Row {
    std::string_view parameter;
    int descId;
    int calculateTyle;
    int valueTyle;
    // One float holds factors, counts and times alike. Whole numbers stay exact in it up to
    // 16777216, well above the largest here, 259200.
    float value;
    std::string_view desc;
};

// Readers find a setting by its position, so inserting or moving a row would give them another
// setting's value. Add new rows at the end and raise kRows with them. Units differ by row:
// passenger_flow_duration is 3 minutes, but vip_activity_duration is 600 seconds, a sixth of the
// 3600 in vip_activity_limitTime.
constexpr Row kTable[] = {
    {"passenger_flow", 1918, 1, 1, 2, "customer-flow boost (factor)"},
    {"passenger_flow_duration", 0, 2, 1, 3, "customer-flow boost duration, minutes"},
    {"vip_activity_reward_1", 1919, 2, 2, 30, "double-income level 1"},
    {"vip_activity_reward_2", 0, 2, 2, 60, "double-income level 2"},
    {"vip_activity_reward_3", 0, 2, 2, 90, "double-income level 3"},
    {"vip_activity_reward_4", 0, 2, 2, 120, "double-income level 4"},
    {"vip_activity_reward_5", 0, 2, 2, 150, "double-income level 5"},
    {"vip_activity_reward_6", 0, 2, 2, 200, "double-income level 6"},
    {"vip_activity_duration", 301, 2, 1, 600, "double-income duration, seconds"},
    {"vip_activity_limitTime", 1919, 0, 0, 3600, "double-income maximum, seconds"},
    {"accelerateUp", 1882, 2, 2, 100, "speed boost"},
    {"accelerateUp_duration", 1882, 2, 1, 180, "speed boost duration, seconds"},
    {"outline_rvUp_time", 1883, 2, 1, 180, "offline time added by an advertisement, seconds"},
    {"outline_rvUp_timeLimit", 0, 0, 1, 21600, "cap of the offline time added by advertisements"},
    {"car_empty", 0, 0, 2, 60, "free parking spaces"},
    {"new_gift_exist_time", 1942, 2, 1, 259200, "new-player pack countdown, seconds"},
    {"new_gift_money", 0, 2, 1, 50000, "new-player pack coins"},
    {"new_gift_diamond", 0, 2, 1, 100, "new-player pack gems"},
    {"passenger_flow_interval", 0, 2, 1, 45, "customer-flow boost interval, seconds"},
    {"accelerateUp_interval", 0, 2, 1, 45, "speed boost interval, seconds"},
    {"double_vip_money", 0, 1, 1, 3, "double-income advertisement bonus, in minutes of income"},
    {"guide_interval", 0, 2, 1, 30, "main-task hint interval, seconds"},
    {"guide_num_init", 0, 2, 1, 5, "main-task hint count limit"},
    {"passenger_flow_min", 0, 0, 1, 120, "minimum customer flow"},
    {"many_money_min", 0, 0, 1, 5000, "minimum VIP income"},
    {"brindle1", 0, 0, 1, 5, "cross-promotion display time, minutes"},
    {"brindle2", 0, 0, 1, 5, "cross-promotion click limit"},
};

}  // namespace

// The initializer is already in the scope of GameSetting, so kRows needs no prefix there, unlike
// in the type before the name.
constexpr Array<int, GameSetting::kRows> GameSetting::index = RowNumbers<kRows>();
constexpr Array<std::string_view, GameSetting::kRows> GameSetting::parameter = ColumnOf(kTable, &Row::parameter);
constexpr Array<int, GameSetting::kRows> GameSetting::descId = ColumnOf(kTable, &Row::descId);
constexpr Array<int, GameSetting::kRows> GameSetting::calculateTyle = ColumnOf(kTable, &Row::calculateTyle);
constexpr Array<int, GameSetting::kRows> GameSetting::valueTyle = ColumnOf(kTable, &Row::valueTyle);
constexpr Array<float, GameSetting::kRows> GameSetting::value = ColumnOf(kTable, &Row::value);
constexpr Array<std::string_view, GameSetting::kRows> GameSetting::desc = ColumnOf(kTable, &Row::desc);

}  // namespace fm
