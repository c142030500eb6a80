#include "foundation/util/ConfigUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/util/EasyCode.h"

namespace fm {
namespace {

bool IsEmptyAndLogged(std::string_view text) {
    if (text.empty()) Log::Error("字符串为空！！！");
    return text.empty();
}

}  // namespace

Vec3 ConfigUtil::VecStrToVec3(std::string_view text) {
    if (IsEmptyAndLogged(text)) return {};
    const List<std::string> pieces = Split(text, ',');
    if (pieces.Count() < 3) {
        Log::Error("农场格子配置中的位置格式应为 x,y,z");
        return {};
    }
    return {ParseInt(pieces[0]).value(), ParseInt(pieces[1]).value(), ParseInt(pieces[2]).value()};
}

List<int> ConfigUtil::IntStrToIntArray(std::string_view text) {
    return IsEmptyAndLogged(text) ? List<int>{} : EasyCode::GetInts(text, ',');
}

// TODO(vehicles): GetAllCarInfoConfigs

}  // namespace fm
