#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace fm {

struct Attribute;
struct SoundRecipe;

/// A sound effect or a piece of music, made from a recipe; docs/sounds.md describes those. Finding one reads the
/// recipe only: no sample is computed until a device plays it.
class Sound {
public:
    Sound() = default;

    /// A null sound if there is no asset of that path; an `AssetError` if it is broken.
    static Sound Find(std::string_view path);

    explicit operator bool() const { return recipe_ != nullptr; }

    /// In seconds, at pitch 1; 0 for a null sound.
    float Length() const;

    // A null sound is a fault.
    const std::string& Path() const;
    const SoundRecipe& Recipe() const;

    bool operator==(const Sound&) const = default;

private:
    std::shared_ptr<const SoundRecipe> recipe_;
};

void ReadValue(const Attribute& from, Sound& value);

}  // namespace fm
