/*
 * Turns a `<sound>` element into a flat list of notes in seconds and hertz, with the instruments
 * that they refer to by index. `Read` walks the tree, and each level adds its own offset, gain and
 * transposition to a `Placement` that it passes down. Each `<tone>` or `<noise>` yields one
 * instrument and the notes of its text. Sorting and the choice of the length come last, as they
 * need all notes. Broken input ends the reading through `Fail`.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/Element.h"
#include "engine/audio/Reverb.h"

namespace fm {
namespace {

constexpr float kLongestSound = 600;
constexpr float kLowestPitch = 20;
constexpr float kHighestPitch = 12'000;
constexpr std::string_view kLineAttributes = "notes at step hold transpose gain attack decay release vibrato tremolo";

float ReadNumber(const Attribute& from, std::string_view text, float least, float most) {
    const std::optional<float> number = ParseFloat(text);
    // Put as a negated range check so that a NaN, for which every comparison is false, is refused
    // as well.
    if (!number || !(*number >= least && *number <= most)) {
        from.Fail(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
    }
    return *number;
}

float GetNumber(const Element& element, std::string_view name, float fallback, float least, float most) {
    const Attribute* attribute = element.Find(name);
    return attribute ? ReadNumber(*attribute, attribute->value, least, most) : fallback;
}

/// From a name such as "C4", "F#5" or "Bb2", or from a number of hertz.
float ReadPitch(const Attribute& from, std::string_view text) {
    // A letter's place is its number of semitones above C, and the dots stand for the black keys:
    // D is at 2 and A at 9.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return ReadNumber(from, text, kLowestPitch, kHighestPitch);

    const int shift = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    const std::optional<int> octave = ParseInt(text.substr(shift == 0 ? 1 : 2));
    if (!octave || *octave < 1 || *octave > 8) from.Fail(fmt::format("\"{}\" is not a pitch", text));
    // "C4" gives 0 - 9 = -9, about 261.6 hertz. "Bb2" gives 11 - 1 - 9 - 24 = -23, about 116.5
    // hertz.
    const int aboveA4 = static_cast<int>(kSemitones.find(text[0])) + shift - 9 + (*octave - 4) * 12;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

/// Cuts a closing `mark` and its number off a word, and gives the number, or 1 if there is none.
float TakeFactor(const Attribute& from, std::string& word, char mark) {
    const std::size_t place = word.find(mark);
    if (place == std::string::npos) return 1;
    // Everything after the mark must be the number, so with two marks in a word the last one has
    // to be taken off first.
    const float factor = ReadNumber(from, word.substr(place + 1), 0.001f, 1000);
    word.resize(place);
    return factor;
}

void ReadWobble(const Element& line, std::string_view name, float deepest, float& rate, float& depth) {
    const Attribute* wobble = line.Find(name);
    // Without the attribute, rate and depth keep the values they came with.
    if (!wobble) return;
    const List<std::string> words = Words(wobble->value);
    if (words.Count() != 2) wobble->Fail("needs a rate and a depth");
    rate = ReadNumber(*wobble, words[0], 0, 100);
    depth = ReadNumber(*wobble, words[1], 0, deepest);
}

void ReadTimbre(const Element& tone, Instrument& instrument) {
    if (const Attribute* partials = tone.Find("partials")) {
        // A copy of each word, because `TakeFactor` shortens it: "2*0.5" leaves "2" as the ratio
        // and gives 0.5 as the level.
        for (std::string word : Words(partials->value)) {
            const float level = TakeFactor(*partials, word, '*');
            instrument.partials.push_back({ReadNumber(*partials, word, 0.25f, 32), level});
        }
    }
    // A tone without partials is a single sine at the note's pitch. An empty list would make the
    // player take it for noise.
    if (instrument.partials.empty()) instrument.partials.emplace_back();
    if (const Attribute* formants = tone.Find("formants")) {
        for (const std::string& word : Words(formants->value))
            instrument.formants.push_back(ReadPitch(*formants, word));
    }
    instrument.damping = GetNumber(tone, "damping", 0, 0, 10);
}

Instrument ReadInstrument(const Element& line) {
    Instrument instrument;
    // The list of allowed attributes depends on the tag, so a timbre on a noise or a sharpness on
    // a tone is an error and not ignored.
    if (line.tag == "tone") {
        line.Allow(fmt::format("{} partials formants damping", kLineAttributes));
        ReadTimbre(line, instrument);
    } else if (line.tag == "noise") {
        line.Allow(fmt::format("{} sharpness", kLineAttributes));
        instrument.sharpness = GetNumber(line, "sharpness", instrument.sharpness, 0.3f, 50);
    } else {
        line.Fail("a sound holds only <tone>, <noise> and <phrase>");
    }
    instrument.attack = GetNumber(line, "attack", instrument.attack, 0.001f, 10);
    instrument.decay = GetNumber(line, "decay", instrument.decay, 0, 60);
    instrument.release = GetNumber(line, "release", instrument.release, 0.005f, 10);
    ReadWobble(line, "vibrato", 12, instrument.vibratoRate, instrument.vibratoSemitones);
    ReadWobble(line, "tremolo", 1, instrument.tremoloRate, instrument.tremoloDepth);
    return instrument;
}

/// What a `<sound>` or `<phrase>` hands down to all that it holds.
struct Placement {
    /// In seconds.
    float beat = 1;
    // In seconds from the beginning of the whole sound, not of the parent.
    float start = 0;
    float gain = 1;
    float semitones = 0;

    // Times and semitones add up and gains multiply, while the beat is passed on as it is. With a
    // beat of 0.5 and a start of 1, an `at` of 4 gives a start of 3.
    Placement Enter(const Element& element) const {
        return {beat, start + beat * GetNumber(element, "at", 0, 0, 10'000),
                gain * GetNumber(element, "gain", 1, 0, 100), semitones + GetNumber(element, "transpose", 0, -48, 48)};
    }
};

/// Adds `note` once for each pitch of a chord.
void AddChord(const Attribute& from, std::string_view chord, Note note, float semitones, SoundRecipe& recipe) {
    const float transposition = std::exp2(semitones / 12);
    // In "C4+E4~G4", C4 is held while E4 glides to G4. A pitch without "~" is both the first and
    // the last of its ends, so it does not glide.
    for (const std::string& pitch : Split(chord, '+')) {
        const List<std::string> ends = Split(pitch, '~');
        if (ends.Count() > 2) from.Fail(fmt::format("\"{}\" glides more than once", pitch));
        note.frequency = ReadPitch(from, ends.front()) * transposition;
        note.endFrequency = ReadPitch(from, ends.back()) * transposition;
        recipe.notes.push_back(note);
    }
}

void ReadLine(const Element& line, const Placement& place, SoundRecipe& recipe) {
    // Comes before the notes, which take the index of the last instrument. An index stays valid
    // when the vector grows, where a pointer would not.
    recipe.instruments.push_back(ReadInstrument(line));
    const Attribute& notes = line.Require("notes");
    const float step = place.beat * GetNumber(line, "step", 1, 0.001f, 1000);
    const float hold = GetNumber(line, "hold", 1, 0.01f, 100);

    Note note{static_cast<int>(recipe.instruments.size()) - 1};
    // Counted in steps and multiplied only for each start, so that rounding does not pile up over
    // a long line.
    double steps = 0;
    for (std::string word : Words(notes.value)) {
        if (word == "|") continue;
        // The gain stands last in a word, so it is cut off before the count: "C4:2*0.5" becomes
        // "C4:2" and then "C4".
        note.gain = place.gain * TakeFactor(notes, word, '*');
        const float count = TakeFactor(notes, word, ':');
        note.start = place.start + static_cast<float>(steps * step);
        // `hold` changes how long a note sounds, not when the next one starts. With a step of 0.25
        // seconds and a hold of 0.5, "C4:2 E4" sounds C4 for 0.25 seconds and starts E4 at 0.5.
        note.length = count * step * hold;
        // A rest adds no note but still moves the time on, so "-:2" is a silence of two steps.
        if (word != "-") AddChord(notes, word, note, place.semitones, recipe);
        steps += count;
    }
}

void ReadChildren(const Element& parent, const Placement& place, SoundRecipe& recipe) {
    for (const Element& child : parent.children) {
        if (child.tag == "phrase") {
            child.Allow("at gain transpose");
            ReadChildren(child, place.Enter(child), recipe);
        } else {
            // Any other tag is taken for a line; `ReadInstrument` refuses those it does not know.
            ReadLine(child, place.Enter(child), recipe);
        }
    }
}

float NaturalLength(const SoundRecipe& recipe) {
    float end = 0;
    for (const Note& note : recipe.notes) {
        // Looks at every note, since an early one with a long release may outlast the last to
        // start.
        end = std::max(end, note.start + note.length + recipe.instruments[note.instrument].release);
    }
    return end + (recipe.reverb > 0 ? Reverb::kTailSeconds : 0);
}

}  // namespace

SoundRecipe SoundRecipe::Read(const Element& sound) {
    if (sound.tag != "sound") sound.Fail("is not a sound");
    sound.Allow("tempo beats gain transpose reverb");

    SoundRecipe recipe;
    recipe.reverb = GetNumber(sound, "reverb", 0, 0, 1);
    // A tempo of 120 gives a beat of 0.5 seconds. `at` is not allowed on a `<sound>`, so its start
    // stays 0.
    const Placement place = Placement{60 / GetNumber(sound, "tempo", 60, 10, 1000)}.Enter(sound);
    ReadChildren(sound, place, recipe);
    if (recipe.notes.empty()) sound.Fail("has no notes");
    // Lines are read one after another though they sound together, and the stream takes notes
    // strictly by start. Notes that start together keep the order of the document.
    std::ranges::stable_sort(recipe.notes, {}, &Note::start);

    recipe.length = place.beat * GetNumber(sound, "beats", 0, 0.1f, 10'000);
    // Replaces the 0 that stands in for absent beats. With `beats` given, the length may cut off
    // releases and the reverb.
    if (!sound.Has("beats")) recipe.length = NaturalLength(recipe);
    if (recipe.length > kLongestSound) sound.Fail("is longer than ten minutes");
    // After the sort, the last note has the latest start, so checking it covers them all.
    if (recipe.notes.back().start >= recipe.length) sound.Fail("has a note that starts after its end");
    return recipe;
}

}  // namespace fm
