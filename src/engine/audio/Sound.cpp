/*
 * Reads each sound recipe once and hands out light copies that share it. `Find` looks in the
 * library first and loads the asset only if the path is new there.
 */
#include "engine/audio/Sound.h"

#include <map>

#include "engine/assets/Markup.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Ptr.h"
#include "engine/core/System.h"

namespace fm {
namespace {

/// The sounds that have been read, by path.
struct SoundLibrary : System {
    std::map<std::string, Sound, std::less<>> sounds;
};

}  // namespace

Sound Sound::Find(std::string_view path) {
    auto& sounds = SystemOf<SoundLibrary>().sounds;
    if (const auto known = sounds.find(path); known != sounds.end()) return known->second;

    Sound sound;
    // A path without an asset is not remembered, so the next call looks for it again.
    if (const std::optional<Element> element = Markup::Load(path)) {
        SoundRecipe recipe = SoundRecipe::Read(*element);
        recipe.path = path;
        sound.recipe_ = std::make_shared<const SoundRecipe>(std::move(recipe));
        // Sounds compare by the recipe they point to, so two finds of one path are equal only
        // because they share this entry.
        sounds.emplace(path, sound);
    }
    return sound;
}

float Sound::Length() const {
    return recipe_ ? recipe_->length : 0;
}

const std::string& Sound::Path() const {
    return Recipe().path;
}

const SoundRecipe& Sound::Recipe() const {
    return *Ptr(recipe_.get());
}

void ReadValue(const Attribute& from, Sound& value) {
    value = Sound::Find(from.value);
    if (!value) from.Fail("there is no such sound");
}

}  // namespace fm
