// Built into a module of its own. It uses nothing of the program's but what the headers hold.

#include "platform/Error.h"
#include "platform/media/Codecs.h"
#include "platform/media/ffmpeg/Mp4Track.h"
#include "platform/sound/AudioOutput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/intreadwrite.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace platform {
namespace {

// `avcodec_open2` refuses a decoder that is not in this list, so a new coding in `codecOf` needs
// its decoder named here as well.
constexpr const char* kDecoders = "h264,aac,mp3,mp3float";
/// The lessons' videos are small enough for one thread to keep ahead, and each further thread holds a copy of the
/// decoder's state and of the frames that it refers to.
constexpr int kPictureThreads = 1;
/// The converter writes whole vectors: it leaves out the end of a row that has no room for one, and runs a little past
/// the last row.
constexpr std::size_t kVectorPixels = 16;
// Added once, behind the last row, and cut off again when `converted` has packed the rows.
constexpr std::size_t kSparePixels = 64;

// FFmpeg's release functions take the address of a pointer and clear it. Here they clear the
// lambda's own copy, which is all that is left when a `unique_ptr` lets go.
template <class T, void (*Release)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(&object); })>;
using Frame = Owned<AVFrame, av_frame_free>;

// `sws_freeContext` takes the plain pointer; this gives it the form that `Owned` expects.
void releaseScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

// Turns FFmpeg's negative codes into an `Error` and hands anything else through, so a call can be
// wrapped where it stands. Conditions of our own go the same way, as 0 or an `AVERROR` code.
int checked(int result) {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
        av_strerror(result, text.data(), text.size());
        throw Error(std::string("it does not decode: ") + text.data());
    }
    return result;
}

// Throws on null as if FFmpeg had reported ENOMEM, so that what it returns can go straight into an
// owner or a field.
template <class T>
T* allocated(T* object) {
    checked(object != nullptr ? 0 : AVERROR(ENOMEM));
    return object;
}

AVCodecID codecOf(Mp4Track::Coding coding) {
    switch (coding) {
    case Mp4Track::Coding::H264:
        return AV_CODEC_ID_H264;
    case Mp4Track::Coding::Aac:
        return AV_CODEC_ID_AAC;
    case Mp4Track::Coding::Mp3:
        return AV_CODEC_ID_MP3;
    }
    // Reached only by a coding without a case above. No decoder answers to this id, so opening it
    // fails in `FrameSource`.
    return AV_CODEC_ID_NONE;
}

/// How many frames the decoder must hold back to give them in the order they are shown: the most that come later
/// and are shown earlier than one of the frames before them.
int reorderDepth(const Mp4Track& track) {
    // H.264 lets a decoder hold back no more than 16 frames. The limit also keeps the work at 16
    // comparisons a sample, however long the track is.
    constexpr std::size_t kDeepest = 16;
    int depth = 0;
    for (std::size_t sample = 1; sample < track.samples.size(); ++sample) {
        int earlier = 0;
        // The smaller of the two keeps the unsigned subtraction from wrapping: sample 3 is
        // compared from 0 on, sample 20 from 4 on.
        for (std::size_t before = sample - std::min(sample, kDeepest); before < sample; ++before) {
            // Samples come in decoding order. Shown at 0, 4, 2, 1, 3, they count 1 for the 2, 2
            // for the 1 and 1 for the 3, so the depth is 2.
            earlier += track.samples[before].shownAt > track.samples[sample].shownAt ? 1 : 0;
        }
        depth = std::max(depth, earlier);
    }
    return depth;
}

/// The frames of one track of an MP4 file, read through `MediaInput` alone: the file's tables say where each lies,
/// and the decoder is fed them one by one.
class FrameSource {
public:
    // Does what a demuxer would: the codec context is filled from the track's tables, and all of
    // it before `avcodec_open2`, which reads these fields. A throw on the way releases what the
    // members already own.
    FrameSource(MediaInput input, Mp4Track track, double fromSeconds)
        : input_(std::move(input)), track_(std::move(track)) {
        const bool isPicture = track_.coding == Mp4Track::Coding::H264;
        // The ticks become the denominator of an `AVRational` below, which is an int.
        checked(track_.ticksPerSecond <= std::numeric_limits<int>::max() ? 0 : AVERROR_INVALIDDATA);
        codec_.reset(allocated(avcodec_alloc_context3(nullptr)));
        codec_->codec_type = isPicture ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
        codec_->codec_id = codecOf(track_.coding);
        if (!track_.setup.empty()) {
            // The decoder may read past the end of its setup, so FFmpeg asks for zeroed padding
            // behind it. It must come from FFmpeg's allocator, because the context frees it once
            // it is assigned.
            auto* setup =
                static_cast<std::uint8_t*>(allocated(av_mallocz(track_.setup.size() + AV_INPUT_BUFFER_PADDING_SIZE)));
            std::memcpy(setup, track_.setup.data(), track_.setup.size());
            codec_->extradata = setup;
            codec_->extradata_size = static_cast<int>(track_.setup.size());
        }
        if (isPicture) {
            codec_->width = track_.width;
            codec_->height = track_.height;
            // Told beforehand, the decoder need not guess the depth from the stream, which could
            // let the first frames out in the wrong order.
            codec_->has_b_frames = reorderDepth(track_);
        } else {
            codec_->sample_rate = track_.sampleRate;
            if (track_.channels > 0 && track_.channels <= 8) {
                av_channel_layout_default(&codec_->ch_layout, track_.channels);
            }
        }
        // A copy, because the context frees this string along with itself.
        codec_->codec_whitelist = av_strdup(kDecoders);
        codec_->max_pixels = kMaxPicturePixels;
        // Packets are stamped in the track's ticks. The decoder needs their length to move a
        // frame's stamp on when it cuts leading sound off it.
        codec_->pkt_timebase = {1, static_cast<int>(track_.ticksPerSecond)};
        codec_->thread_count = isPicture ? kPictureThreads : 1;
        checked(avcodec_open2(codec_.get(), avcodec_find_decoder(codec_->codec_id), nullptr));
        if (fromSeconds > 0) {
            next_ = track_.sampleBefore(
                static_cast<std::int64_t>(fromSeconds * static_cast<double>(track_.ticksPerSecond)));
        }
        // A lone track has nothing to keep step with, and begins at once.
        if (track_.tracksInFile == 1) {
            origin_ = track_.firstShownAt() + track_.leadingTicks;
        }
    }

    /// Null at the end. Damaged packets are passed over.
    Frame next() {
        Frame frame(allocated(av_frame_alloc()));
        // A packet may yield no frame or several, so the decoder is asked first and fed only when
        // it has nothing to give. An error while decoding counts as nothing too, and the next
        // packet follows.
        while (avcodec_receive_frame(codec_.get(), frame.get()) < 0) {
            if (flushed_) {
                return nullptr;
            }
            // At the end a null packet makes the decoder give up the frames it still holds back.
            // `flushed_` ends the loop only when those have run out as well.
            flushed_ = !readPacket();
            avcodec_send_packet(codec_.get(), flushed_ ? nullptr : packet_.get());
            // The decoder keeps a reference of its own to what it needs. Without this,
            // `av_new_packet` would write over the old buffer's reference and leak it.
            av_packet_unref(packet_.get());
        }
        return frame;
    }

    // Stamps are in ticks: with 90000 to the second and an origin of 3000, a stamp of 93000 is
    // second 1. A frame without a stamp is placed at 0.
    double secondsOf(const AVFrame& frame) const {
        if (frame.best_effort_timestamp == AV_NOPTS_VALUE) {
            return 0;
        }
        return static_cast<double>(frame.best_effort_timestamp - origin_) / static_cast<double>(track_.ticksPerSecond);
    }

private:
    /// False at the end, or where the file is cut short.
    bool readPacket() {
        if (next_ >= track_.samples.size()) {
            return false;
        }
        // Taken before `next_` moves on. Leading sound lies at the track's beginning, so nothing
        // is cut when reading starts further in.
        const bool isFirst = next_ == 0;
        const Mp4Sample& sample = track_.samples[next_++];
        checked(av_new_packet(packet_.get(), static_cast<int>(sample.size)));
        if (input_.read(sample.offset, {reinterpret_cast<char*>(packet_->data), sample.size}) != sample.size) {
            return false;
        }
        packet_->pts = sample.shownAt;
        packet_->dts = sample.decodedAt;
        packet_->flags = sample.isKey ? AV_PKT_FLAG_KEY : 0;
        if (isFirst && track_.leadingTicks > 0 && track_.sampleRate > 0) {
            // The decoder drops the encoder's leading sound, as a player of the file would.
            const std::int64_t skip = av_rescale(track_.leadingTicks, track_.sampleRate, track_.ticksPerSecond);
            std::uint8_t* side = allocated(av_packet_new_side_data(packet_.get(), AV_PKT_DATA_SKIP_SAMPLES, 10));
            // The count to drop at the start is the first field of this side data, 32 bits in
            // little-endian order. The packet owns the memory.
            AV_WL32(side,
                    static_cast<std::uint32_t>(std::min<std::int64_t>(skip, std::numeric_limits<std::int32_t>::max())));
        }
        return true;
    }

    MediaInput input_;
    Mp4Track track_;
    std::size_t next_ = 0;
    std::int64_t origin_ = 0;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    Owned<AVPacket, av_packet_free> packet_{allocated(av_packet_alloc())};
    bool flushed_ = false;
};

// Keeps one frame decoded ahead, since only the time of the following frame tells whether the
// current one is already too late. Filling it in the constructor makes a track without a single
// frame fail on opening.
class PictureDecoder final : public TrackDecoder {
public:
    explicit PictureDecoder(std::unique_ptr<FrameSource> source)
        : source_(std::move(source)), upcoming_(source_->next()) {
        checked(upcoming_ ? 0 : AVERROR_INVALIDDATA);
    }

    std::optional<MediaChunk> next(double wantedSeconds) override {
        if (!upcoming_) {
            return std::nullopt;
        }
        Frame frame;
        do {
            // With frames at 0, 0.04, 0.08 and 0.12 and 0.1 wanted, the first two are passed over
            // and 0.08 is given. Those passed over are decoded, as others may refer to them, but
            // the costly conversion is spared. The last frame is given however late it is.
            frame = std::exchange(upcoming_, source_->next());
        } while (upcoming_ && source_->secondsOf(*upcoming_) <= wantedSeconds);
        return MediaChunk{.seconds = source_->secondsOf(*frame), .picture = converted(*frame)};
    }

private:
    Picture converted(const AVFrame& frame) {
        checked(std::max(frame.width, frame.height) <= kMaxPictureSide ? 0 : AVERROR(ERANGE));
        // `sws_getCachedContext` gives the same context back while size and format stay as they
        // were, and otherwise frees it and makes another. So ownership is released first; else the
        // old one would be freed twice.
        scaler_.reset(allocated(
            sws_getCachedContext(scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr)));
        constexpr int kUnchanged = 1 << 16;
        // A frame that does not say BT.709 is taken with the library's default, the older BT.601.
        // The 1 after the second table asks for full range in the result.
        const int* colours = sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
        sws_setColorspaceDetails(scaler_.get(), colours, frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0, colours, 1, 0,
                                 kUnchanged, kUnchanged);

        Picture picture;
        picture.size = {frame.width, frame.height};
        const auto width = static_cast<std::size_t>(frame.width);
        const auto height = static_cast<std::size_t>(frame.height);
        // Rounds up to whole vectors: a width of 100 becomes 112, and 96 stays 96.
        const std::size_t paddedWidth = (width + kVectorPixels - 1) / kVectorPixels * kVectorPixels;
        picture.pixels.resize(paddedWidth * height + kSparePixels);
        Rgba* const pixels = picture.pixels.data();
        const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(pixels)};
        const std::array<int, 4> strides{static_cast<int>(paddedWidth * sizeof(Rgba))};
        checked(sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));
        for (std::size_t row = 1; paddedWidth != width && row < height; ++row) {
            // Closes the gaps left by the padding. Rows go from first to last, so none is
            // overwritten before it has moved. Source and target can overlap, hence `memmove`: at
            // a width of 100, row 1 moves from pixel 112 to 100.
            std::memmove(pixels + row * width, pixels + row * paddedWidth, width * sizeof(Rgba));
        }
        picture.pixels.resize(width * height);
        return picture;
    }

    std::unique_ptr<FrameSource> source_;
    Frame upcoming_;
    Owned<SwsContext, releaseScaler> scaler_;
};

class SoundDecoder final : public TrackDecoder {
public:
    explicit SoundDecoder(std::unique_ptr<FrameSource> source) : source_(std::move(source)) {}

    std::optional<MediaChunk> next(double /*wantedSeconds*/) override {
        const Frame frame = source_->next();
        if (!frame) {
            return std::nullopt;
        }
        Frame output = outputFrame();
        // The resampler sets itself up from the first pair of frames and fails when a later frame
        // has another rate, format or layout. Closed, it sets itself up anew in the second call;
        // if that fails too, the error is real.
        if (swr_convert_frame(resampler_.get(), output.get(), frame.get()) < 0) {
            swr_close(resampler_.get());
            output = outputFrame();
            checked(swr_convert_frame(resampler_.get(), output.get(), frame.get()));
        }
        const auto* samples = reinterpret_cast<const float*>(output->data[0]);
        MediaChunk chunk{.seconds = source_->secondsOf(*frame),
                         .samples = {samples, samples + output->nb_samples * kOutputChannels}};
        if (frame->ch_layout.nb_channels == 1) {
            // The resampler spreads one channel over two at half the power; clips are played whole on both.
            for (float& sample : chunk.samples) {
                sample *= static_cast<float>(M_SQRT2);
            }
        }
        return chunk;
    }

private:
    // Has no buffers yet: `swr_convert_frame` reads the wanted format from these fields and
    // allocates the room itself.
    static Frame outputFrame() {
        Frame frame(allocated(av_frame_alloc()));
        frame->format = AV_SAMPLE_FMT_FLT;
        frame->sample_rate = kOutputSampleRate;
        av_channel_layout_default(&frame->ch_layout, kOutputChannels);
        return frame;
    }

    std::unique_ptr<FrameSource> source_;
    Owned<SwrContext, swr_free> resampler_{allocated(swr_alloc())};
};

class FfmpegCodecs final : public Codecs {
public:
    // The level holds for the library as a whole, not for one decoder, so the one instance sets it
    // once.
    FfmpegCodecs() { av_log_set_level(AV_LOG_QUIET); }

    // Null means that the file's tables give no such track; a track that is there but cannot be
    // decoded throws instead. `input` is moved away only after the tables have been read through
    // it.
    std::unique_ptr<TrackDecoder> open(MediaInput input, Track track, double fromSeconds) override {
        std::optional<Mp4Track> found = readMp4Track(input, track);
        if (!found) {
            return nullptr;
        }
        auto source = std::make_unique<FrameSource>(std::move(input), std::move(*found), fromSeconds);
        if (track == Track::Picture) {
            return std::make_unique<PictureDecoder>(std::move(source));
        }
        return std::make_unique<SoundDecoder>(std::move(source));
    }
};

} // namespace
} // namespace platform

// The instance is made on the first call and lives until the program ends, so the caller must not
// delete it.
platform::Codecs* moduleCodecs() {
    static platform::FfmpegCodecs codecs;
    return &codecs;
}
