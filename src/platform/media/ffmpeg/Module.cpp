// Built into a module of its own. It uses nothing of the program's but what the headers hold.

#include "platform/Error.h"
#include "platform/media/Codecs.h"
#include "platform/sound/AudioOutput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr const char* kContainers = "mov";
constexpr const char* kDecoders = "h264,aac,mp3,mp3float";
constexpr int kReadBytes = 16 * 1024;
/// The lessons' videos are small enough for one thread to keep ahead, and each further thread holds a copy of the
/// decoder's state and of the frames that it refers to.
constexpr int kPictureThreads = 1;
/// The converter writes whole vectors: it leaves out the end of a row that has no room for one, and runs a little past
/// the last row.
constexpr std::size_t kVectorPixels = 16;
constexpr std::size_t kSparePixels = 64;

template <class T, void (*Release)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(&object); })>;
using Frame = Owned<AVFrame, av_frame_free>;

void releaseIo(AVIOContext** io) {
    av_freep(&(*io)->buffer);
    avio_context_free(io);
}

void releaseScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

int checked(int result) {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
        av_strerror(result, text.data(), text.size());
        throw Error(std::string("it does not decode: ") + text.data());
    }
    return result;
}

template <class T>
T* allocated(T* object) {
    checked(object != nullptr ? 0 : AVERROR(ENOMEM));
    return object;
}

/// The frames of one track of a file, read through `MediaInput` alone.
class FrameSource {
public:
    explicit FrameSource(MediaInput input) : input_(std::move(input)) {
        auto* buffer = static_cast<unsigned char*>(allocated(av_malloc(kReadBytes)));
        io_.reset(allocated(avio_alloc_context(buffer, kReadBytes, 0, this, read, nullptr, seek)));
        AVFormatContext* format = allocated(avformat_alloc_context());
        format->pb = io_.get();
        format->format_whitelist = av_strdup(kContainers);
        format->protocol_whitelist = av_strdup("none");
        format->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
            return AVERROR(EPERM);
        };
        checked(avformat_open_input(&format, "", nullptr, nullptr));
        format_.reset(format);
    }

    /// False when the file has no such track.
    bool choose(AVMediaType type, double fromSeconds) {
        for (AVStream* stream : std::span(format_->streams, format_->nb_streams)) {
            const bool isCover = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
            if (stream_ == nullptr && stream->codecpar->codec_type == type && !isCover) {
                stream_ = stream;
            } else {
                stream->discard = AVDISCARD_ALL;
            }
        }
        if (stream_ == nullptr) {
            return false;
        }
        codec_.reset(allocated(avcodec_alloc_context3(nullptr)));
        checked(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
        codec_->codec_whitelist = av_strdup(kDecoders);
        codec_->max_pixels = kMaxPicturePixels;
        codec_->pkt_timebase = stream_->time_base;
        codec_->thread_count = type == AVMEDIA_TYPE_VIDEO ? kPictureThreads : 1;
        checked(avcodec_open2(codec_.get(), avcodec_find_decoder(codec_->codec_id), nullptr));
        if (fromSeconds > 0) {
            const auto stamp = static_cast<std::int64_t>(fromSeconds / av_q2d(stream_->time_base));
            av_seek_frame(format_.get(), stream_->index, stamp, AVSEEK_FLAG_BACKWARD);
        }
        return true;
    }

    /// Null at the end. Damaged packets are passed over.
    Frame next() {
        Frame frame(allocated(av_frame_alloc()));
        while (avcodec_receive_frame(codec_.get(), frame.get()) < 0) {
            if (flushed_) {
                return nullptr;
            }
            flushed_ = av_read_frame(format_.get(), packet_.get()) < 0;
            if (flushed_ || packet_->stream_index == stream_->index) {
                avcodec_send_packet(codec_.get(), flushed_ ? nullptr : packet_.get());
            }
            av_packet_unref(packet_.get());
        }
        return frame;
    }

    double secondsOf(const AVFrame& frame) const {
        if (frame.best_effort_timestamp == AV_NOPTS_VALUE) {
            return 0;
        }
        // A lone track has nothing to keep step with, and begins at once.
        const bool shifts = format_->nb_streams == 1 && stream_->start_time != AV_NOPTS_VALUE;
        const double origin = shifts ? static_cast<double>(stream_->start_time) : 0;
        return (static_cast<double>(frame.best_effort_timestamp) - origin) * av_q2d(stream_->time_base);
    }

private:
    static int read(void* opaque, std::uint8_t* into, int count) {
        auto& self = *static_cast<FrameSource*>(opaque);
        const std::size_t got = self.input_.read(self.offset_, {reinterpret_cast<char*>(into), std::size_t(count)});
        self.offset_ += got;
        return got > 0 ? static_cast<int>(got) : AVERROR_EOF;
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto& self = *static_cast<FrameSource*>(opaque);
        if (whence == AVSEEK_SIZE) {
            const auto size = self.input_.size();
            return size ? static_cast<std::int64_t>(*size) : AVERROR(ENOSYS);
        }
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) {
            return AVERROR(EINVAL);
        }
        self.offset_ = static_cast<std::uint64_t>(offset);
        return offset;
    }

    MediaInput input_;
    std::uint64_t offset_ = 0;
    Owned<AVIOContext, releaseIo> io_;
    Owned<AVFormatContext, avformat_close_input> format_;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    Owned<AVPacket, av_packet_free> packet_{allocated(av_packet_alloc())};
    AVStream* stream_ = nullptr;
    bool flushed_ = false;
};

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
            frame = std::exchange(upcoming_, source_->next());
        } while (upcoming_ && source_->secondsOf(*upcoming_) <= wantedSeconds);
        return MediaChunk{.seconds = source_->secondsOf(*frame), .picture = converted(*frame)};
    }

private:
    Picture converted(const AVFrame& frame) {
        checked(std::max(frame.width, frame.height) <= kMaxPictureSide ? 0 : AVERROR(ERANGE));
        scaler_.reset(allocated(
            sws_getCachedContext(scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr)));
        constexpr int kUnchanged = 1 << 16;
        const int* colours = sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
        sws_setColorspaceDetails(scaler_.get(), colours, frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0, colours, 1, 0,
                                 kUnchanged, kUnchanged);

        Picture picture;
        picture.size = {frame.width, frame.height};
        const auto width = static_cast<std::size_t>(frame.width);
        const auto height = static_cast<std::size_t>(frame.height);
        const std::size_t paddedWidth = (width + kVectorPixels - 1) / kVectorPixels * kVectorPixels;
        picture.pixels.resize(paddedWidth * height + kSparePixels);
        Rgba* const pixels = picture.pixels.data();
        const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(pixels)};
        const std::array<int, 4> strides{static_cast<int>(paddedWidth * sizeof(Rgba))};
        checked(sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));
        for (std::size_t row = 1; paddedWidth != width && row < height; ++row) {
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
    FfmpegCodecs() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<TrackDecoder> open(MediaInput input, Track track, double fromSeconds) override {
        auto source = std::make_unique<FrameSource>(std::move(input));
        if (!source->choose(track == Track::Picture ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO, fromSeconds)) {
            return nullptr;
        }
        if (track == Track::Picture) {
            return std::make_unique<PictureDecoder>(std::move(source));
        }
        return std::make_unique<SoundDecoder>(std::move(source));
    }
};

} // namespace
} // namespace platform

platform::Codecs* moduleCodecs() {
    static platform::FfmpegCodecs codecs;
    return &codecs;
}
