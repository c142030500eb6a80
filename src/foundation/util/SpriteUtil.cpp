/*
 * Turns a bare name into a texture path and looks the sprite up, with separate log messages for an
 * empty name and a miss.
 */
#include "foundation/util/SpriteUtil.h"

#include "engine/core/Log.h"
#include "foundation/names/PathUtil.h"

namespace fm {

Sprite SpriteUtil::GetSpriteByName(std::string_view spriteName) {
    if (spriteName.empty()) {
        Log::Error("spriteName为空！");
        return {};
    }
    Sprite sprite = Sprite::Find(PathUtil::GetTexturePath(spriteName));
    if (!sprite) Log::Error("没有找到对应的Sprite, spriteName为:  {}", spriteName);
    return sprite;
}

}  // namespace fm
