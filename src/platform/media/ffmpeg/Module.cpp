// Built into a module of its own. It uses nothing of the program's but what the headers hold.

#include "platform/AudioOutput.h"
#include "platform/Error.h"
#include "platform/media/Codecs.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

constexpr const char* kContainers = "mov,mp3";
constexpr const char* kDecoders = "h264,aac,mp3,mp3float";
constexpr int kReadBytes = 16 * 1024;
constexpr int kPictureThreads = 2;
/// The converter writes whole vectors, and so a little past the last row.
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
    explicit FrameSource(MediaInput input) : _input(std::move(input)) {
        auto* buffer = static_cast<unsigned char*>(allocated(av_malloc(kReadBytes)));
        _io.reset(allocated(avio_alloc_context(buffer, kReadBytes, 0, this, read, nullptr, seek)));
        AVFormatContext* format = allocated(avformat_alloc_context());
        format->pb = _io.get();
        format->format_whitelist = av_strdup(kContainers);
        format->protocol_whitelist = av_strdup("none");
        format->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
            return AVERROR(EPERM);
        };
        checked(avformat_open_input(&format, "", nullptr, nullptr));
        _format.reset(format);
    }

    /// False when the file has no such track.
    bool choose(AVMediaType type, double fromSeconds) {
        for (AVStream* stream : std::span(_format->streams, _format->nb_streams)) {
            const bool isCover = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
            if (_stream == nullptr && stream->codecpar->codec_type == type && !isCover) {
                _stream = stream;
            } else {
                stream->discard = AVDISCARD_ALL;
            }
        }
        if (_stream == nullptr) {
            return false;
        }
        _codec.reset(allocated(avcodec_alloc_context3(nullptr)));
        checked(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
        _codec->codec_whitelist = av_strdup(kDecoders);
        _codec->max_pixels = kMaxPicturePixels;
        _codec->pkt_timebase = _stream->time_base;
        _codec->thread_count = type == AVMEDIA_TYPE_VIDEO ? kPictureThreads : 1;
        checked(avcodec_open2(_codec.get(), avcodec_find_decoder(_codec->codec_id), nullptr));
        if (fromSeconds > 0) {
            const auto stamp = static_cast<std::int64_t>(fromSeconds / av_q2d(_stream->time_base));
            av_seek_frame(_format.get(), _stream->index, stamp, AVSEEK_FLAG_BACKWARD);
        }
        return true;
    }

    /// Null at the end. Damaged packets are passed over.
    Frame next() {
        Frame frame(allocated(av_frame_alloc()));
        while (avcodec_receive_frame(_codec.get(), frame.get()) < 0) {
            if (_flushed) {
                return nullptr;
            }
            _flushed = av_read_frame(_format.get(), _packet.get()) < 0;
            if (_flushed || _packet->stream_index == _stream->index) {
                avcodec_send_packet(_codec.get(), _flushed ? nullptr : _packet.get());
            }
            av_packet_unref(_packet.get());
        }
        return frame;
    }

    double secondsOf(const AVFrame& frame) const {
        if (frame.best_effort_timestamp == AV_NOPTS_VALUE) {
            return 0;
        }
        // A lone track has nothing to keep step with, and begins at once.
        const bool shifts = _format->nb_streams == 1 && _stream->start_time != AV_NOPTS_VALUE;
        const double origin = shifts ? static_cast<double>(_stream->start_time) : 0;
        return (static_cast<double>(frame.best_effort_timestamp) - origin) * av_q2d(_stream->time_base);
    }

private:
    static int read(void* opaque, std::uint8_t* into, int count) {
        auto& self = *static_cast<FrameSource*>(opaque);
        const std::size_t got = self._input.read(self._offset, {reinterpret_cast<char*>(into), std::size_t(count)});
        self._offset += got;
        return got > 0 ? static_cast<int>(got) : AVERROR_EOF;
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto& self = *static_cast<FrameSource*>(opaque);
        if (whence == AVSEEK_SIZE) {
            const auto size = self._input.size();
            return size ? static_cast<std::int64_t>(*size) : AVERROR(ENOSYS);
        }
        if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) {
            return AVERROR(EINVAL);
        }
        self._offset = static_cast<std::uint64_t>(offset);
        return offset;
    }

    MediaInput _input;
    std::uint64_t _offset = 0;
    Owned<AVIOContext, releaseIo> _io;
    Owned<AVFormatContext, avformat_close_input> _format;
    Owned<AVCodecContext, avcodec_free_context> _codec;
    Owned<AVPacket, av_packet_free> _packet{allocated(av_packet_alloc())};
    AVStream* _stream = nullptr;
    bool _flushed = false;
};

class PictureDecoder final : public TrackDecoder {
public:
    explicit PictureDecoder(std::unique_ptr<FrameSource> source)
        : _source(std::move(source)), _upcoming(_source->next()) {
        checked(_upcoming ? 0 : AVERROR_INVALIDDATA);
    }

    std::optional<MediaChunk> next(double wantedSeconds) override {
        if (!_upcoming) {
            return std::nullopt;
        }
        Frame frame;
        do {
            frame = std::exchange(_upcoming, _source->next());
        } while (_upcoming && _source->secondsOf(*_upcoming) <= wantedSeconds);
        return MediaChunk{.seconds = _source->secondsOf(*frame), .picture = converted(*frame)};
    }

private:
    Picture converted(const AVFrame& frame) {
        checked(std::max(frame.width, frame.height) <= kMaxPictureSide ? 0 : AVERROR(ERANGE));
        _scaler.reset(allocated(
            sws_getCachedContext(_scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr)));
        constexpr int kUnchanged = 1 << 16;
        const int* colours = sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
        sws_setColorspaceDetails(_scaler.get(), colours, frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0, colours, 1, 0,
                                 kUnchanged, kUnchanged);

        Picture picture;
        picture.size = {frame.width, frame.height};
        const std::size_t count = static_cast<std::size_t>(frame.width) * frame.height;
        picture.pixels.resize(count + kSparePixels);
        const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(picture.pixels.data())};
        const std::array<int, 4> strides{frame.width * static_cast<int>(sizeof(Rgba))};
        checked(sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));
        picture.pixels.resize(count);
        return picture;
    }

    std::unique_ptr<FrameSource> _source;
    Frame _upcoming;
    Owned<SwsContext, releaseScaler> _scaler;
};

class SoundDecoder final : public TrackDecoder {
public:
    explicit SoundDecoder(std::unique_ptr<FrameSource> source) : _source(std::move(source)) {}

    std::optional<MediaChunk> next(double /*wantedSeconds*/) override {
        const Frame frame = _source->next();
        if (!frame) {
            return std::nullopt;
        }
        Frame output = outputFrame();
        if (swr_convert_frame(_resampler.get(), output.get(), frame.get()) < 0) {
            swr_close(_resampler.get());
            output = outputFrame();
            checked(swr_convert_frame(_resampler.get(), output.get(), frame.get()));
        }
        const auto* samples = reinterpret_cast<const float*>(output->data[0]);
        MediaChunk chunk{.seconds = _source->secondsOf(*frame),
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

    std::unique_ptr<FrameSource> _source;
    Owned<SwrContext, swr_free> _resampler{allocated(swr_alloc())};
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
