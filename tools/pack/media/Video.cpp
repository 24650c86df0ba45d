/*
 * Turns a video recipe into an mp4 by painting raw frames and piping them to ffmpeg. readVideo
 * checks the recipe, builds a Film and its cache key, and leaves the encoding until the bytes are
 * needed. Film::encode records the voices first, because their lengths settle how many frames each
 * shot has, and only then paints. Sound and picture stay together because shots are measured in
 * whole frames.
 */
#include "pack/media/Video.h"

#include "pack/data/Text.h"
#include "pack/media/Program.h"
#include "pack/media/picture/Collage.h"
#include "pack/media/sound/SoundRecipe.h"

#include <cmath>

namespace pack {
namespace {

constexpr platform::PixelSize kDefaultSize{640, 360};
constexpr double kStageHeight = 600; ///< Layers are placed in the units of the theme's canvas.
constexpr int kFramesPerSecond = 12;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
// Time before the voice starts in a shot; the tail below follows it when the shot sets no length.
constexpr double kLeadSeconds = 0.3;
constexpr double kTailSeconds = 0.7;
constexpr float kTalkingLoudness = 0.09F;
constexpr float kMusicVolume = 0.2F;
/// Every picture refers only to the one before it, so that the player's decoder keeps two pictures rather than a
/// handful. Part of each video's key, so that a change here makes them again.
constexpr std::string_view kEncoding = "-c:v libx264 -preset superfast -crf 25 -g 48 -bf 0 -refs 1 -pix_fmt yuv420p "
                                       "-threads 1 -c:a aac -b:a 48k -movflags +faststart -fflags +bitexact";

struct Shot {
    Collage collage;
    SoundRecipe voice;
    double seconds = 0; ///< Zero for as long as the voice takes.
};

struct Film {
    platform::PixelSize size;
    std::vector<Shot> shots;
    SoundRecipe music;
    bool isSilent = false; ///< It then has no sound track, which spares the player a decoder.

    /// Also gives the frame at which each shot ends.
    Audio recordVoices(std::vector<int>& endFrames) const;
    Audio withMusic(Audio voices) const;
    platform::Bytes encode() const;
};

Audio Film::recordVoices(std::vector<int>& endFrames) const {
    Audio voices;
    for (const Shot& shot : shots) {
        Audio voice;
        voice.mix(shot.voice.render(), kLeadSeconds);
        const double seconds = shot.seconds > 0 ? shot.seconds : voice.seconds() + kTailSeconds;
        // A voice of 2 seconds gives 0.3 + 2 + 0.7 = 3 seconds, or 36 frames. Very short shots
        // still get one frame.
        const int frames = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
        // Fits the sound to the rounded frame count, so that rounding does not add up over the
        // shots.
        voice.setLength(frames * kFrameSeconds);
        voices.mix(voice, voices.seconds());
        // Ends are counted from the start of the film: shots of 36 and 30 frames give 36 and 66.
        endFrames.push_back(frames + (endFrames.empty() ? 0 : endFrames.back()));
    }
    return voices;
}

Audio Film::withMusic(Audio voices) const {
    const Audio tune = music.render();
    const double length = voices.seconds();
    // Repeats the tune until the voices end: 10 seconds with a tune of 4 has starts at 0, 4 and 8,
    // and the excess is cut below. A tune without samples would never advance `start`, so it is
    // skipped.
    for (double start = 0; !tune.samples.empty() && start < length; start += tune.seconds()) {
        voices.mix(tune, start, kMusicVolume);
    }
    voices.setLength(length);
    return voices;
}

platform::Bytes Film::encode() const {
    std::vector<int> endFrames;
    // Kept apart from the music, so that only speech counts as loud when the frames are painted.
    const Audio voices = recordVoices(endFrames);
    const Program program;
    program.give("sound.wav", withMusic(voices).encode("wav"));

    std::optional<Collage::Painted> painted;
    size_t nextShot = 0;
    int shotStart = 0;
    const auto nextFrame = [&, frame = 0]() mutable -> platform::Bytes {
        // The empty result ends the input in Program::run. back() needs at least one shot, which
        // readVideo provides.
        if (frame == endFrames.back()) {
            return {};
        }
        // The test for zero comes first because there is no earlier end to look up. With ends at
        // 36 and 66, frame 36 opens the second shot, whose own time starts again at 0.
        if (nextShot == 0 || frame == endFrames[nextShot - 1]) {
            painted.emplace(shots[nextShot++].collage);
            shotStart = frame;
        }
        const bool loud = voices.loudness(frame * kFrameSeconds, kFrameSeconds) > kTalkingLoudness;
        // `frame` moves on here, so the loudness has to be taken before this line.
        const platform::Picture picture = painted->frame((frame++ - shotStart) * kFrameSeconds, loud);
        return {reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(platform::Rgba)};
    };

    // Raw video has no marks between frames, so ffmpeg cuts the stream by size alone: 640 by 360
    // at four bytes a pixel is 921600 bytes.
    Texts command =
        split("ffmpeg -v error -f rawvideo -pix_fmt rgba -framerate " + std::to_string(kFramesPerSecond) +
                  " -video_size " + std::to_string(size.width) + "x" + std::to_string(size.height) + " -i - -i",
              " ");
    // Added on its own, since splitting at spaces would break a path that contains one.
    command.push_back(program.pathOf("sound.wav"));
    std::ranges::copy(split(std::string(kEncoding), " "), std::back_inserter(command));
    if (isSilent) {
        // Output options must stand before the output file to apply to it.
        command.emplace_back("-an");
    }
    command.push_back(program.pathOf("video.mp4"));
    program.run(command, nextFrame);
    return program.result("video.mp4");
}

/// A shot falls back on the backdrop of the video, and adds its layers to those of the video.
Value shotRecipe(const Value& video, Value shot) {
    shot.allowKeys({"backdrop", "layers", "caption", "voice", "seconds"});
    if (!shot.find("backdrop")) {
        shot.edit("backdrop") = video["backdrop"];
    }
    Value::List& layers = shot.edit("layers").editList();
    // The video's layers come before the shot's own in the list.
    layers.insert(layers.begin(), video["layers"].list().begin(), video["layers"].list().end());
    return shot;
}

SoundRecipe optionalSound(const Value& recipe, const Studio& studio) {
    // A missing sound is read as the number 0, so each shot and film has a SoundRecipe to render.
    return SoundRecipe::read(recipe.isNull() ? Value(0.0) : recipe, studio.content());
}

} // namespace

Media readVideo(const Value& recipe, const Studio& studio) {
    recipe.allowKeys({"size", "backdrop", "layers", "caption", "voice", "seconds", "music", "shots"});
    Film film{
        recipe.find("size") ? readSize(recipe["size"]) : kDefaultSize, {}, optionalSound(recipe["music"], studio)};
    // The yuv420p format stores colour at half the width and height.
    if (film.size.width % 2 != 0 || film.size.height % 2 != 0) {
        recipe["size"].fail("a video's width and height must be even");
    }
    Value::List shots;
    for (const Value& shot : recipe["shots"].list()) {
        shots.push_back(shotRecipe(recipe, shot));
    }
    std::string key = recipe.toJson() + film.music.key;
    film.isSilent = recipe["music"].isNull();
    // Without `shots`, the recipe itself is the only shot.
    for (const Value& shot : shots.empty() ? Value::List{recipe} : shots) {
        // Converts canvas units to pixels: a height of 360 gives 360 / 600 = 0.6, so 100 units
        // become 60 pixels.
        film.shots.push_back({Collage(shot, film.size, film.size.height / kStageHeight, studio),
                              optionalSound(shot["voice"], studio), shot.numberOr("seconds", 0)});
        // The recipe's text is not enough, so the keys of the collage and voice join it and the
        // video is made again when they change.
        key += film.shots.back().collage.key() + film.shots.back().voice.key;
        // One voice in any shot, or music, is enough to keep the sound track.
        film.isSilent &= shot["voice"].isNull();
    }
    key += film.isSilent ? "silent" : "";
    key += kEncoding;
    return studio.cache().keep({"video", "mp4", key, [film] { return film.encode(); }});
}

} // namespace pack
