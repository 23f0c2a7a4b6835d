/*
 * Parses a sound asset into a flat list of notes, sorted by start, and the instruments they refer
 * to by index. SoundRecipe::Read sets the length and loop flag first, because TrackReader checks
 * and wraps times against them. Each track adds one instrument and then its notes, from either a
 * written score or a random scatter, and Add gives each note its echo.
 */
#include "Engine/Audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Random.h"

namespace Cinder {
namespace {

constexpr float longestSound = 120;
constexpr float lowestFrequency = 10;
constexpr float highestFrequency = 16000;
// Absorbs float rounding, so that a step meant to fall exactly on the sound's end is still
// refused: with a length of 1 and steps of 0.1, the tenth starts at 0.9 and passes, the eleventh
// at about 1 and fails.
constexpr float timeTolerance = 1e-3f;

// The limits apply only to a value that is present; the fallback is returned unchecked.
float Optional(const AssetValue& object, std::string_view name, float fallback, float min, float max) {
    return object.Has(name) ? object[name].Within(min, max) : fallback;
}

/// Two numbers within the limits.
Vec2 Pair(const AssetValue& value, float min, float max) {
    const std::vector<AssetValue> items = value.Items();
    if (items.size() != 2) value.Fail("two numbers");
    return {items[0].Within(min, max), items[1].Within(min, max)};
}

Instrument ReadInstrument(const AssetValue& asset) {
    asset.AllowOnly({"partials", "noise", "resonance", "attack", "decay", "release", "glide", "vibrato", "tremolo"});
    Instrument instrument;
    for (const AssetValue& item : asset.ItemsOf("partials")) {
        const Vec3 numbers = item.As<Vec3>();
        if (numbers.x <= 0 || numbers.z < 0) item.Fail("[ratio above 0, level, decay of 0 or more]");
        instrument.Partials.push_back({numbers.x, numbers.y, numbers.z});
    }
    instrument.Noise = Optional(asset, "noise", instrument.Noise, 0, 4);
    // The lower limit must stay above 0, because the noise filter divides by the resonance.
    instrument.Resonance = Optional(asset, "resonance", instrument.Resonance, 0.2f, 40);
    instrument.Attack = Optional(asset, "attack", instrument.Attack, 0.0002f, 10);
    instrument.Decay = Optional(asset, "decay", instrument.Decay, 0, 10);
    instrument.Release = Optional(asset, "release", instrument.Release, 0.001f, 10);
    instrument.Glide = Optional(asset, "glide", instrument.Glide, 0.05f, 20);
    if (const auto vibrato = asset.Find("vibrato")) {
        const Vec2 wobble = Pair(*vibrato, 0, 100);
        instrument.VibratoRate = wobble.x;
        // Pair applies one range to both numbers, so the depth is cut to 1 here: [6, 3] gives a
        // rate of 6 and a depth of 1.
        instrument.VibratoDepth = Clamp01(wobble.y);
    }
    if (const auto tremolo = asset.Find("tremolo")) {
        const Vec2 wobble = Pair(*tremolo, 0, 100);
        instrument.TremoloRate = wobble.x;
        instrument.TremoloDepth = Clamp01(wobble.y);
    }
    return instrument;
}

/// The frequency of "C4", "F#5" or "Bb2", or of a plain number of hertz.
std::optional<float> ReadPitch(const std::string& text) {
    // A letter's index is its number of semitones above C; the dots stand for the black keys.
    constexpr std::string_view semitones = "C.D.EF.G.A.B";
    constexpr int concertA = 4 * 12 + 9;

    std::istringstream stream(text);
    // A leading dot is ruled out first, as the search would find it among the semitones and take
    // ".5" for a note name.
    const size_t letter = text.starts_with('.') ? semitones.npos : semitones.find(static_cast<char>(stream.peek()));
    int accidental = 0;
    if (letter != semitones.npos) {
        stream.ignore();
        if (stream.peek() == '#' || stream.peek() == 'b') accidental = stream.get() == '#' ? 1 : -1;
    }
    float number = 0;
    // The number must reach the end of the text, so "C4x" is no pitch.
    if (!(stream >> number) || !stream.eof()) return std::nullopt;

    // Counts semitones from A4. "F#5" gives 60 + 5 + 1 - 57 = 9, so 440 * 2^(9/12), about 740 Hz;
    // "C4" gives -9, about 262 Hz. For plain hertz the result goes unused.
    const float semitone = number * 12 + static_cast<float>(static_cast<int>(letter) + accidental - concertA);
    const float frequency = letter == semitones.npos ? number : 440 * std::exp2(semitone / 12);
    if (frequency < lowestFrequency || frequency > highestFrequency) return std::nullopt;
    return frequency;
}

/// Reads the tracks of one recipe into its notes.
class TrackReader {
public:
    explicit TrackReader(SoundRecipe& target) : recipe(target) {}

    void Read(const AssetValue& track) {
        track.AllowOnly({"instrument", "level", "start", "step", "gate", "notes", "repeat", "scatter", "echo"});
        recipe.Instruments.push_back(ReadInstrument(track["instrument"]));
        model = {.Start = Optional(track, "start", 0, 0, recipe.Length),
                 .Level = track["level"].Within(0.0f, 2.0f),
                 .Instrument = static_cast<int>(recipe.Instruments.size()) - 1};
        echo = track.Has("echo") ? Pair(track["echo"], 0, 1) : Vec2(0);
        if (const auto scatter = track.Find("scatter")) {
            ReadScatter(*scatter);
        } else {
            ReadScore(track);
        }
    }

private:
    void ReadScore(const AssetValue& track) {
        // Without a step, the first word takes the whole length of the sound.
        const float step = Optional(track, "step", recipe.Length, 0.005f, longestSound);
        const float gate = Optional(track, "gate", 1, 0.01f, 1);
        const int rounds = track.Has("repeat") ? track["repeat"].Within(1, 1000) : 1;
        const std::vector<AssetValue> lines = track["notes"].Items();

        // Notes are gathered here first because a later "-" may still lengthen them, while Add
        // copies a note at once for its echo.
        std::vector<Note> notes;
        size_t held = 0;  // the first of the notes that a "-" prolongs
        int stepCount = 0;
        for (int round = 0; round < rounds; ++round) {
            for (const AssetValue& line : lines) {
                std::istringstream words(line.As<std::string>());
                // The step count runs on across lines and rounds, so line breaks don't affect
                // timing, and "-" and "." take up a step too.
                for (std::string word; words >> word; ++stepCount) {
                    const float start = model.Start + step * static_cast<float>(stepCount);
                    if (start > recipe.Length - timeTolerance) line.Fail("no more steps than fit the sound's length");
                    if (word == "-") {
                        // Lengthens every note of the last chord by a full step. With a step of
                        // 0.5 and a gate of 0.8, "C4+E4 -" gives two notes of 0.4 + 0.5 = 0.9 s.
                        for (size_t i = held; i < notes.size(); ++i) notes[i].Length += step;
                        continue;
                    }
                    // This also happens for ".", so a "-" after a rest finds no notes to prolong.
                    held = notes.size();
                    if (word != ".") ReadChord(word, line, start, step * gate, notes);
                }
            }
        }
        for (const Note& note : notes) Add(note);
    }

    void ReadChord(const std::string& word, const AssetValue& line, float start, float length,
                   std::vector<Note>& notes) const {
        std::istringstream pitches(word);
        for (std::string pitch; std::getline(pitches, pitch, '+');) {
            const std::optional<float> frequency = ReadPitch(pitch);
            if (!frequency) line.Fail("a pitch such as C4, F#5 or 440, \"-\" or \".\" in place of \"" + word + "\"");
            notes.push_back({start, length, *frequency, model.Level, model.Instrument});
        }
    }

    /// One note at a random moment of each of `count` equal spans, so that they neither clump nor tick.
    void ReadScatter(const AssetValue& scatter) {
        scatter.AllowOnly({"count", "until", "hertz", "seconds"});
        const int count = scatter["count"].Within(1, 2000);
        const float until = Optional(scatter, "until", recipe.Length, model.Start, recipe.Length);
        const float span = (until - model.Start) / static_cast<float>(count);
        const Vec2 hertz = Pair(scatter["hertz"], lowestFrequency, highestFrequency);
        const Vec2 seconds = Pair(scatter["seconds"], 0.001f, recipe.Length);
        for (int i = 0; i < count; ++i) {
            // The initialisers run in the order written, and each draws from the one random stream
            // that all tracks share, so reordering them changes the sound. With 4 notes from 0 to
            // 2 s, the third falls between 1 and 1.5 s.
            Add({.Start = model.Start + span * (static_cast<float>(i) + random.Float()),
                 .Length = random.Float(seconds.x, seconds.y),
                 .Frequency = hertz.x * std::pow(hertz.y / hertz.x, random.Float()),
                 .Level = model.Level * random.Float(0.35f, 1),
                 .Instrument = model.Instrument});
        }
    }

    void Add(Note note) {
        recipe.Notes.push_back(note);
        if (echo.y == 0) return;
        note.Start += echo.x;
        note.Level *= echo.y;
        // In a loop of 4 s, a note at 3.8 with a delay of 0.5 echoes at 0.3 of the round. Without
        // a loop, an echo past the end is dropped.
        if (recipe.Loop) note.Start = std::fmod(note.Start, recipe.Length);
        if (note.Start < recipe.Length) recipe.Notes.push_back(note);
    }

    SoundRecipe& recipe;
    RandomStream random;
    Note model;  // what the notes of the track being read have in common
    Vec2 echo;   // its delay and its share of the level
};

}  // namespace

SoundRecipe SoundRecipe::Read(const AssetValue& asset) {
    asset.AllowOnly({"length", "loop", "tracks"});
    SoundRecipe recipe{.Length = asset["length"].Within(0.01f, longestSound), .Loop = asset.Get("loop", false)};
    TrackReader reader(recipe);
    for (const AssetValue& track : asset["tracks"].Items()) reader.Read(track);
    // SoundClip::Read stops at the first note that starts beyond the samples asked for, so an
    // unsorted list would delay notes behind it. Tracks and echoes are appended out of order. The
    // sort is stable because a note's place in the list also seeds its noise.
    std::ranges::stable_sort(recipe.Notes, {}, &Note::Start);
    return recipe;
}

}  // namespace Cinder
