#pragma once

#include <string>
#include <vector>

namespace fm {

struct Element;

/// One sine wave of a tone.
struct Partial {
    /// Its frequency over the note's.
    float ratio = 1;
    float level = 1;
};

/// What the notes of one `<tone>` or `<noise>` share. Times are in seconds.
struct Instrument {
    /// None for noise.
    std::vector<Partial> partials;
    /// The resonances of a throat, in hertz. They take the place of the partials.
    std::vector<float> formants;
    /// How narrow the band of a noise is.
    float sharpness = 1;

    float attack = 0.004f;
    /// The time in which a note fades to about a third; 0 holds it.
    float decay = 0;
    float release = 0.05f;
    /// How much sooner the higher partials fade.
    float damping = 0;

    float vibratoRate = 0;
    float vibratoSemitones = 0;
    float tremoloRate = 0;
    float tremoloDepth = 0;
};

/// One note of a recipe, played on one of its instruments.
struct Note {
    int instrument = 0;
    float start = 0;
    /// Until its release begins.
    float length = 0;
    /// In hertz; it glides from the one to the other.
    float frequency = 0;
    float endFrequency = 0;
    float gain = 1;
};

/// All that is needed to compute a sound.
struct SoundRecipe {
    /// Throws an `AssetError` for a broken `<sound>`.
    static SoundRecipe Read(const Element& sound);

    std::string path;
    float length = 0;
    /// How much of the sound comes back from the room, from 0 to 1.
    float reverb = 0;
    std::vector<Instrument> instruments;
    /// In the order of their starts.
    std::vector<Note> notes;
};

}  // namespace fm
