/*
 * Turns table cells and car configs into typed values. Both text readers pass through
 * `IsEmptyAndLogged` first, so an empty cell costs a log line and yields a default, while a piece
 * that does not parse throws a `Fault`. The car map is built anew on each call.
 */
#include "foundation/util/ConfigUtil.h"

#include <fmt/core.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/util/EasyCode.h"
#include "state/config/GameDataManager.h"
#include "traffic/vehicles/CarInfo.h"

namespace fm {
namespace {

bool IsEmptyAndLogged(std::string_view text) {
    if (text.empty()) Log::Error("字符串为空！！！");
    return text.empty();
}

int WholeNumber(std::string_view piece, std::string_view text) {
    const std::optional<int> number = ParseInt(piece);
    if (!number) throw Fault(fmt::format("\"{}\" in \"{}\" is not a whole number", piece, text));
    return *number;
}

}  // namespace

Vec3 ConfigUtil::VecStrToVec3(std::string_view text) {
    if (IsEmptyAndLogged(text)) return {};
    const List<std::string> pieces = Split(text, ',');
    // Pieces past the third are ignored: "1,2,3,4" gives (1, 2, 3), while "1,2" is logged and
    // gives zero.
    if (pieces.Count() < 3) {
        Log::Error("农场格子配置中的位置格式应为 x,y,z");
        return {};
    }
    return {WholeNumber(pieces[0], text), WholeNumber(pieces[1], text), WholeNumber(pieces[2], text)};
}

List<int> ConfigUtil::IntStrToIntArray(std::string_view text) {
    return IsEmptyAndLogged(text) ? List<int>{} : EasyCode::GetInts(text, ',');
}

OrderedMap<int, CarInfo> ConfigUtil::GetAllCarInfoConfigs() {
    OrderedMap<int, CarInfo> cars;
    for (const CarConfig& car : GameDataManager::Instance().GetAllCarConfigs()) {
        // A later config with the same id replaces the earlier one.
        cars[car.id] = CarInfo{.carId = car.id, .modelName = car.modelName};
    }
    return cars;
}

}  // namespace fm
