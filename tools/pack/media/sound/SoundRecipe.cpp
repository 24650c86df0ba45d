/*
 * Turns a written value into a sound that has a name and a key at once but is played later. `read`
 * chooses by the kind of value: a number is silence, a list is a sequence, a map alters another
 * sound, and anything else must be text. Sequences and maps call `read` again for what they hold,
 * so they can nest. Speaking, synthesis and decoding wait until `render` is called.
 */
#include "pack/media/sound/SoundRecipe.h"

#include "pack/data/Text.h"
#include "pack/media/Media.h"
#include "pack/media/sound/Synthesiser.h"
#include "pack/media/sound/Voice.h"

#include <algorithm>

namespace pack {
namespace {

constexpr double kLongestSeconds = 600;

const std::map<std::string, Speaker> kSpeakers = {
    {"say", Speaker::Narrator}, {"say2", Speaker::Second}, {"vi", Speaker::Vietnamese}};
const std::map<std::string, std::string> kTables = {{"sfx", "sounds"}, {"music", "music"}};

std::string schemeOf(const std::string& text) {
    return text.find(':') == text.npos ? "" : text.substr(0, text.find(':'));
}

double secondsOf(const Value& seconds) {
    if (seconds.number() < 0 || seconds.number() > kLongestSeconds) {
        seconds.failExpecting("up to ten minutes, in seconds");
    }
    return seconds.number();
}

SoundRecipe readText(const Value& recipe, const Content& content) {
    const std::string scheme = schemeOf(recipe.text());
    if (!SoundRecipe::recognises(recipe)) {
        recipe.failExpecting("a sound: say:, say2:, vi:, sfx:, music: or an .ogg, .mp3 or .wav file");
    }
    // The check above leaves no empty text, so this cannot start past the end. A file without a
    // scheme loses its first letter here, but its name is taken from the path below.
    const std::string name(trim(recipe.text().substr(scheme.size() + 1)));
    if (kSpeakers.contains(scheme)) {
        if (name.empty()) {
            recipe.fail("there is nothing to say");
        }
        // The key is the whole text with its scheme, so the same words from another speaker get
        // another key.
        return {name, recipe.text(), [speaker = kSpeakers.at(scheme), name] { return speak(speaker, name); }, true};
    }
    if (kTables.contains(scheme)) {
        const Value& table = content.table(kTables.at(scheme));
        if (!table.find(name)) {
            recipe.fail("theme/" + kTables.at(scheme) + ".yaml has no '" + name + "'" + suggestion(name, table.keys()));
        }
        return {name, digest(table[name].toJson()), [score = table[name]] { return synthesise(score); }};
    }
    const Content::File& file = content.fileNamed(recipe);
    // `render` refers to the file instead of copying its bytes, so the file must outlive the
    // recipe.
    return {stemOf(file.path), file.digest, [&file] { return Audio::decode(file.bytes); }};
}

SoundRecipe readSequence(const Value& recipe, const Content& content) {
    SoundRecipe sequence;
    std::vector<SoundRecipe> pieces;
    for (const Value& piece : recipe.list()) {
        pieces.push_back(SoundRecipe::read(piece, content));
        sequence.key += digest(pieces.back().key);
        // Pauses lend no name: [0.5, "say:hello"] is called "hello".
        if (sequence.name.empty() && !piece.isNumber()) {
            sequence.name = pieces.back().name;
        }
        sequence.spoken = sequence.spoken || pieces.back().spoken;
    }
    sequence.render = [pieces] {
        Audio audio;
        for (const SoundRecipe& piece : pieces) {
            // Each piece starts where the audio so far ends: pieces of 1 and 2 seconds start at 0
            // and 1.
            audio.mix(piece.render(), audio.seconds());
        }
        return audio;
    };
    return sequence;
}

SoundRecipe readAltered(const Value& recipe, const Content& content) {
    recipe.allowKeys({"name", "from", "seconds", "volume"});
    SoundRecipe sound = SoundRecipe::read(recipe.required("from"), content);
    if (recipe.find("name")) {
        sound.name = recipe["name"].toText();
    }
    // Zero stands for "keep the length", whether it was written or left out.
    const double seconds = recipe["seconds"].isNull() ? 0 : secondsOf(recipe["seconds"]);
    const double volume = recipe.numberOr("volume", 1);
    if (seconds > 0 || volume != 1) {
        // A map that only renames skips this and keeps the key of its source.
        sound.key += Value(Value::List{seconds, volume}).toJson();
        // The capture copies the old `render` before the assignment replaces it; otherwise the
        // function would call itself.
        sound.render = [render = sound.render, seconds, volume] {
            Audio audio = render();
            audio.amplify(static_cast<float>(volume));
            audio.setLength(seconds > 0 ? seconds : audio.seconds());
            return audio;
        };
    }
    return sound;
}

} // namespace

SoundRecipe SoundRecipe::read(const Value& recipe, const Content& content) {
    if (recipe.isNumber()) {
        return {"silence", recipe.toJson(),
                [length = Audio::samplesIn(secondsOf(recipe))] { return Audio{std::vector<float>(length)}; }};
    }
    if (recipe.isList()) {
        return readSequence(recipe, content);
    }
    return recipe.isMap() ? readAltered(recipe, content) : readText(recipe, content);
}

bool SoundRecipe::recognises(const Value& value) {
    if (value.isMap()) {
        return value["from"].isList() ? std::ranges::any_of(value["from"].list(), recognises)
                                      : recognises(value["from"]);
    }
    // A bare number or list is refused here although `read` accepts both, because it could mean
    // something else.
    if (!value.isText()) {
        return false;
    }
    const std::string& text = value.text();
    return kSpeakers.contains(schemeOf(text)) || kTables.contains(schemeOf(text)) || text.ends_with(".ogg") ||
           text.ends_with(".mp3") || text.ends_with(".wav");
}

} // namespace pack
