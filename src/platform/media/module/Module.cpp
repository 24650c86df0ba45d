// Built into a module of its own. It uses nothing of the program's but what the headers hold.

#include "platform/Error.h"
#include "platform/media/Codecs.h"
#include "platform/media/module/Mp4Track.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/interpolation.h"

#include <neaacdec.h>
#include <wels/codec_api.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace platform {
namespace {

/// The decoder drops the first frame of sound that it is given, which is the encoder's lead-in.
constexpr std::int64_t kSamplesDroppedByDecoder = 1024;

// For faults of the file. What the machine fails at, such as starting a decoder, throws a plain
// `Error` here, so that the two can be told apart.
[[noreturn]] void refuse(const std::string& why) {
    throw Refusal("it does not decode: " + why);
}

// The tick that counts as second 0. With several tracks it stays 0 for each, which keeps the
// distances between them.
std::int64_t originOf(const Mp4Track& track) {
    // A lone track has nothing to keep step with, and begins at once.
    return track.tracksInFile == 1 ? track.firstShownAt() + track.leadingTicks : 0;
}

/// Reads the bits of a parameter set, in which a byte of 3 after two of 0 is not part of the content.
class Bits {
public:
    explicit Bits(std::string_view unit) {
        for (std::size_t at = 0; at < unit.size(); ++at) {
            // Looks at the raw bytes, not at those already kept, so the zeros are counted afresh
            // after a guard: 0 0 3 1 gives 0 0 1, while in 0 0 3 0 3 only the first 3 goes.
            const bool isGuard = at >= 2 && unit[at] == 3 && unit[at - 1] == 0 && unit[at - 2] == 0;
            if (!isGuard) {
                bytes_.push_back(static_cast<std::uint8_t>(unit[at]));
            }
        }
    }

    // Takes the highest bit of each byte first, so 3 bits of 0xA0 are 5. Up to 32 bits fit, and a
    // count of 0 gives 0, on which `number` relies. Reading past the end throws, which also ends a
    // loop led by a damaged count.
    std::uint32_t bits(int count) {
        std::uint32_t value = 0;
        for (int bit = 0; bit < count; ++bit) {
            if (at_ >= bytes_.size() * 8) {
                throw Error("the end of a parameter set");
            }
            value = value << 1 | ((bytes_[at_ / 8] >> (7 - at_ % 8)) & 1U);
            ++at_;
        }
        return value;
    }
    bool flag() { return bits(1) != 0; }
    /// A number of as many bits as the zeros before it, less one.
    std::uint32_t number() {
        int zeros = 0;
        while (!flag()) {
            // With at most 31 zeros the shift below stays within 32 bits, and the largest result,
            // 2^32 - 2, still fits.
            if (++zeros > 31) {
                throw Error("a number out of range");
            }
        }
        // For the bits 00101 there are two zeros, the 1 that ends them, then 01: 4 - 1 + 1 is 4. A
        // lone 1 is 0.
        return (1U << zeros) - 1 + bits(zeros);
    }
    // Odd codes are positive and even ones negative: 1, 2, 3, 4 stand for 1, -1, 2, -2, and 0 for
    // 0.
    std::int32_t signedNumber() {
        const std::uint32_t code = number();
        return (code & 1U) != 0 ? static_cast<std::int32_t>((code + 1) / 2) : -static_cast<std::int32_t>(code / 2);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

/// How the picture's three planes make red, green and blue.
struct Colours {
    bool isBt709 = false;
    bool isFullRange = false;
};

/// The sequence's parameters say how its colours are coded, near their end. Pictures that do not say are of the
/// older television standard, in its narrower range.
Colours coloursOf(std::string_view sequence) {
    Colours colours;
    try {
        // Passes over the byte that gives the unit's type. The unit must not be empty, which
        // `readSetup` has checked. Fields have no fixed place, so each one before the colours has
        // to be read, in this order, even where its value is dropped.
        Bits bits(sequence.substr(1));
        const std::uint32_t profile = bits.bits(8);
        bits.bits(16); // Constraints and level.
        bits.number();
        constexpr std::array kProfilesWithFormat{100U, 110U, 122U, 244U, 44U, 83U, 86U, 118U, 128U, 138U, 139U, 134U};
        // Only these profiles carry the chroma format, bit depths and scaling matrices. Reading
        // them for another profile, or missing them here, would shift everything after them.
        if (std::ranges::find(kProfilesWithFormat, profile) != kProfilesWithFormat.end()) {
            const std::uint32_t chroma = bits.number();
            if (chroma == 3) {
                bits.flag();
            }
            bits.number();
            bits.number();
            bits.flag();
            if (bits.flag()) { // Scaling matrices.
                for (int list = 0; list < (chroma == 3 ? 12 : 8); ++list) {
                    if (!bits.flag()) {
                        continue;
                    }
                    std::int32_t last = 8;
                    std::int32_t following = 8;
                    // Each entry is coded as a difference from the last. From 8, a difference of
                    // -10 wraps to 254, and one of -8 gives 0, which ends the list early: no bits
                    // follow for the entries left.
                    for (int entry = 0; entry < (list < 6 ? 16 : 64) && following != 0; ++entry) {
                        following = (last + bits.signedNumber() + 256) % 256;
                        last = following == 0 ? last : following;
                    }
                }
            }
        }
        bits.number();
        // The picture order has three forms; the third, 2, has no fields of its own, so nothing is
        // read for it.
        const std::uint32_t order = bits.number();
        if (order == 0) {
            bits.number();
        } else if (order == 1) {
            bits.flag();
            bits.signedNumber();
            bits.signedNumber();
            const std::uint32_t cycle = bits.number();
            for (std::uint32_t frame = 0; frame < cycle && frame < 256; ++frame) {
                bits.signedNumber();
            }
        }
        bits.number();
        bits.flag();
        bits.number();
        bits.number();
        // One more flag follows only when the sequence may hold interlaced pictures.
        if (!bits.flag()) {
            bits.flag();
        }
        bits.flag();
        if (bits.flag()) { // Cropping.
            for (int side = 0; side < 4; ++side) {
                bits.number();
            }
        }
        // Without the optional part on display, nothing is said about colours.
        if (!bits.flag()) {
            return colours;
        }
        constexpr std::uint32_t kStatedAspect = 255;
        // The eight bits are there only if the flag is set, and the short circuit leaves them
        // unread otherwise. The value 255 means that width and height of the aspect follow, 16
        // bits each.
        if (bits.flag() && bits.bits(8) == kStatedAspect) {
            bits.bits(32);
        }
        if (bits.flag()) {
            bits.flag();
        }
        if (bits.flag()) { // The signal's type.
            bits.bits(3);
            colours.isFullRange = bits.flag();
            if (bits.flag()) {
                // Three codes of 8 bits follow. The primaries and the transfer curve are passed
                // over; the third is the matrix, which is what turns the planes into red, green
                // and blue, and 1 is BT.709.
                bits.bits(16);
                colours.isBt709 = bits.bits(8) == 1;
            }
        }
    } catch (const Error&) {
        // A damaged set is for the decoder to refuse; its colours are taken as most are.
    }
    return colours;
}

// OpenH264 wants its decoder uninitialised before it is destroyed, so the two steps are tied
// together here.
void destroyDecoder(ISVCDecoder* decoder) {
    decoder->Uninitialize();
    WelsDestroyDecoder(decoder);
}

// Turns each frame of the file into start-code units, feeds them to OpenH264 and copies what comes
// out into `ready_`. `upcoming_` holds one picture beyond the one to be given, so that `next` can
// see whether that one is too late.
class PictureDecoder final : public TrackDecoder {
public:
    PictureDecoder(MediaInput input, Mp4Track track, double fromSeconds)
        : input_(std::move(input)), track_(std::move(track)), origin_(originOf(track_)) {
        // Tests the size that the file's tables state, before a decoder is made; `keep` tests the
        // side again on what is really decoded. The product is taken in 64 bits, as two ints could
        // overflow.
        if (std::max(track_.width, track_.height) > kMaxPictureSide ||
            static_cast<std::int64_t>(track_.width) * track_.height > kMaxPicturePixels) {
            refuse("its picture is too large");
        }
        ISVCDecoder* created = nullptr;
        if (WelsCreateDecoder(&created) != 0 || created == nullptr) {
            throw Error("cannot start the picture decoder");
        }
        decoder_.reset(created);
        int quiet = WELS_LOG_QUIET;
        decoder_->SetOption(DECODER_OPTION_TRACE_LEVEL, &quiet);
        SDecodingParam parameters{};
        parameters.sVideoProperty.eVideoBsType = VIDEO_BITSTREAM_AVC;
        // The highest value asks for the topmost layer that the stream has.
        parameters.uiTargetDqLayer = std::numeric_limits<unsigned char>::max();
        if (decoder_->Initialize(&parameters) != 0) {
            throw Error("cannot start the picture decoder");
        }
        // Has to come before the first frame: it gives the decoder its parameter sets and finds
        // `lengthBytes_`, without which `framed` cannot split a frame.
        readSetup();
        if (fromSeconds > 0) {
            // The reverse of `secondsOf`: with 90000 ticks to the second and an origin of 3000,
            // second 2 is tick 183000.
            next_ = track_.sampleBefore(
                static_cast<std::int64_t>(fromSeconds * static_cast<double>(track_.ticksPerSecond)) + origin_);
        }
        upcoming_ = decodeNext();
        // Decoding one picture at once makes a track that gives none fail on opening rather than
        // look like an empty one.
        if (!upcoming_) {
            refuse("it has no picture");
        }
    }

    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    std::optional<MediaChunk> next(double wantedSeconds) override {
        if (!upcoming_) {
            return std::nullopt;
        }
        std::optional<Shown> frame;
        do {
            // Goes on while the following picture is already due. The pictures passed over have
            // been decoded all the same, since later ones may be built on them. At the end of the
            // track `upcoming_` is empty, and the last picture is given even if it is late.
            frame = std::exchange(upcoming_, decodeNext());
        } while (upcoming_ && secondsOf(*upcoming_) <= wantedSeconds);
        return MediaChunk{.seconds = secondsOf(*frame), .picture = std::move(frame->picture)};
    }

private:
    /// A picture that the decoder gave, and when it is shown in the track's ticks.
    struct Shown {
        CodedPicture picture;
        std::int64_t at = 0;
    };

    double secondsOf(const Shown& frame) const {
        return static_cast<double>(frame.at - origin_) / static_cast<double>(track_.ticksPerSecond);
    }

    /// The parameter sets come first, each after its length, and frames give the length of each unit in a number of
    /// bytes that the setup states.
    void readSetup() {
        const std::string& setup = track_.setup;
        // Five bytes of header and the first count are the least there can be.
        if (setup.size() < 6) {
            refuse("its picture has no setup");
        }
        // The low two bits hold the number of bytes less one, so 0xFF gives 4.
        lengthBytes_ = (static_cast<std::uint8_t>(setup[4]) & 3U) + 1;
        std::size_t at = 5;
        std::string units;
        // First the sequence sets, then the picture sets, each group after a count. The first
        // count shares its byte with other bits and has five of its own: 0xE1 is 1.
        for (int kind = 0; kind < 2; ++kind) {
            if (at >= setup.size()) {
                refuse("its picture's setup is cut short");
            }
            const unsigned count = static_cast<std::uint8_t>(setup[at++]) & (kind == 0 ? 0x1fU : 0xffU);
            for (unsigned set = 0; set < count; ++set) {
                if (at + 2 > setup.size()) {
                    refuse("its picture's setup is cut short");
                }
                const std::size_t size =
                    static_cast<std::uint8_t>(setup[at]) << 8 | static_cast<std::uint8_t>(setup[at + 1]);
                // `at + 2` is known to lie within the setup, so the subtraction cannot wrap. Size
                // 0 is refused too, as `coloursOf` needs at least the type byte.
                if (size == 0 || size > setup.size() - at - 2) {
                    refuse("its picture's setup is cut short");
                }
                const std::string_view unit(setup.data() + at + 2, size);
                if (kind == 0 && set == 0) {
                    colours_ = coloursOf(unit);
                }
                units.append(kStartCode.data(), kStartCode.size()).append(unit);
                at += 2 + size;
            }
        }
        // The sets belong to no sample; -1 becomes the stamp 0, which `keep` does not take for
        // one.
        decode(units, -1);
    }

    /// Null at the end. Damaged frames are passed over.
    std::optional<Shown> decodeNext() {
        // Feeds frames until a picture comes out, as one frame may give none when pictures are
        // reordered. Once the samples are used up, each turn flushes one picture, and the first
        // flush that gives none sets `flushed_`.
        while (ready_.empty() && !flushed_) {
            if (next_ < track_.samples.size()) {
                const std::size_t sample = next_++;
                if (!decode(framed(track_.samples[sample]), static_cast<std::int64_t>(sample))) {
                    // A frame without units counts as the end of the file. Jumping there, instead
                    // of returning, still lets the flush bring out the pictures that the decoder
                    // holds.
                    next_ = track_.samples.size();
                }
                continue;
            }
            int end = 1;
            decoder_->SetOption(DECODER_OPTION_END_OF_STREAM, &end);
            std::array<std::uint8_t*, 3> planes{};
            SBufferInfo shown{};
            decoder_->FlushFrame(planes.data(), &shown);
            flushed_ = !keep(planes, shown);
        }
        if (ready_.empty()) {
            return std::nullopt;
        }
        Shown frame = std::move(ready_.front());
        ready_.erase(ready_.begin());
        return frame;
    }

    /// The frame's units, each after a start code. Empty where the file is cut short.
    std::string framed(const Mp4Sample& sample) {
        std::string bytes(sample.size, '\0');
        if (input_.read(sample.offset, bytes) != bytes.size()) {
            return {};
        }
        std::string units;
        // The length comes highest byte first: 0 0 1 0x2C is 300. A remainder too short to hold a
        // length is left out.
        for (std::size_t at = 0; at + lengthBytes_ <= bytes.size();) {
            std::size_t size = 0;
            for (std::size_t byte = 0; byte < lengthBytes_; ++byte) {
                size = size << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
            }
            at += lengthBytes_;
            // A unit that claims more than is left ends the frame, but the units before it are
            // still decoded.
            if (size > bytes.size() - at) {
                break;
            }
            units.append(kStartCode.data(), kStartCode.size()).append(bytes, at, size);
            at += size;
        }
        return units;
    }

    /// False where there was nothing to decode.
    bool decode(const std::string& units, std::int64_t sample) {
        if (units.empty()) {
            return false;
        }
        std::array<std::uint8_t*, 3> planes{};
        SBufferInfo shown{};
        // The decoder hands this stamp back with the picture, which may come out only after later
        // frames went in. It is the sample's index plus one, so that 0 is free for units that are
        // no sample.
        shown.uiInBsTimeStamp = static_cast<unsigned long long>(sample + 1);
        decoder_->DecodeFrameNoDelay(reinterpret_cast<const unsigned char*>(units.data()),
                                     static_cast<int>(units.size()), planes.data(), &shown);
        // The decoder's result code is not consulted: a damaged frame shows itself by giving no
        // picture, and still counts as fed.
        keep(planes, shown);
        return true;
    }

    /// Copies out a picture that the decoder gave, if it gave one.
    bool keep(const std::array<std::uint8_t*, 3>& planes, const SBufferInfo& shown) {
        // The status is 1 when a picture is ready. The false returned here is also what ends the
        // flushing in `decodeNext`.
        if (shown.iBufferStatus != 1 || planes[0] == nullptr) {
            return false;
        }
        const SSysMEMBuffer& layout = shown.UsrData.sSystemBuffer;
        if (std::max(layout.iWidth, layout.iHeight) > kMaxPictureSide || layout.iWidth <= 0 || layout.iHeight <= 0) {
            refuse("its picture is too large");
        }
        Shown copy;
        const unsigned long long stamp = shown.uiOutYuvTimeStamp;
        // Stamp 6 is sample 5. A stamp outside the track cannot be looked up, and its picture is
        // placed at 0.
        copy.at = stamp >= 1 && stamp <= track_.samples.size() ? track_.samples[stamp - 1].shownAt : 0;
        CodedPicture& picture = copy.picture;
        picture.isBt709 = colours_.isBt709;
        picture.isFullRange = colours_.isFullRange;
        picture.resize({layout.iWidth, layout.iHeight});
        const std::array<int, 2> widths = picture.strides();
        // The two colour planes have half the rows, rounded up: 135 rows of brightness go with 68
        // of colour.
        const std::array rows{layout.iHeight, (layout.iHeight + 1) / 2, (layout.iHeight + 1) / 2};
        const std::array<std::uint8_t*, 3> into = picture.starts();
        for (int plane = 0; plane < 3; ++plane) {
            const int width = widths[plane == 0 ? 0 : 1];
            const int stride = layout.iStride[plane == 0 ? 0 : 1];
            for (int row = 0; row < rows[plane]; ++row) {
                // The decoder's rows lie `iStride` apart, often wider than the picture, so they
                // are copied one by one without the padding. The planes are the decoder's own
                // memory and hold only until it is called again.
                std::memcpy(into[plane] + static_cast<std::ptrdiff_t>(row) * width,
                            planes[plane] + static_cast<std::ptrdiff_t>(row) * stride, static_cast<std::size_t>(width));
            }
        }
        ready_.push_back(std::move(copy));
        return true;
    }

    // An array with a size, since the zeros in it would end a C string at once.
    static constexpr std::array<char, 4> kStartCode{0, 0, 0, 1};

    MediaInput input_;
    Mp4Track track_;
    // Worked out from `track_` in the constructor's list, so it has to be declared after it.
    std::int64_t origin_ = 0;
    /// Owned so, it goes even when the constructor refuses the file after making it.
    std::unique_ptr<ISVCDecoder, decltype(&destroyDecoder)> decoder_{nullptr, destroyDecoder};
    Colours colours_;
    std::size_t lengthBytes_ = 4;
    std::size_t next_ = 0;
    bool flushed_ = false;
    // Pictures copied out but not yet taken by `decodeNext`, in the order in which the decoder
    // gave them.
    std::vector<Shown> ready_;
    std::optional<Shown> upcoming_;
};

// Each AAC frame goes from floats through `addStereo`, which cuts the lead-in and makes two
// channels, into the rate changer, and out of that as chunks. Their times are counted from the
// sound given so far.
class SoundDecoder final : public TrackDecoder {
public:
    SoundDecoder(MediaInput input, Mp4Track track) : input_(std::move(input)), track_(std::move(track)) {
        if (!decoder_) {
            throw Error("cannot start the sound decoder");
        }
        NeAACDecConfigurationPtr settings = NeAACDecGetCurrentConfiguration(decoder_.get());
        // `next` reads the decoder's buffer as floats, which is right only with this format. The
        // settings have to be made before `NeAACDecInit2`.
        settings->outputFormat = FAAD_FMT_FLOAT;
        settings->downMatrix = 1;
        settings->dontUpSampleImplicitSBR = 1;
        NeAACDecSetConfiguration(decoder_.get(), settings);
        unsigned long rate = 0;
        unsigned char channels = 0;
        auto* setup = reinterpret_cast<unsigned char*>(track_.setup.data());
        if (track_.setup.empty() ||
            NeAACDecInit2(decoder_.get(), setup, static_cast<unsigned long>(track_.setup.size()), &rate, &channels) <
                0 ||
            rate == 0) {
            refuse("its sound has no setup");
        }
        // The rate is the one that the decoder reports, not the one in the file's tables, since it
        // is the decoder's output that gets converted.
        toOutputRate_.setRate(static_cast<long>(rate));
        // The decoder drops the lead-in's first frame by itself; a longer lead-in is dropped here.
        const std::int64_t leading = track_.leadingTicks * static_cast<std::int64_t>(rate) / track_.ticksPerSecond;
        // Counted per channel at the decoder's rate: a lead-in of 2112 samples leaves 1088 to
        // drop, one of 1024 or fewer leaves none.
        toDrop_ = static_cast<std::size_t>(std::max<std::int64_t>(leading - kSamplesDroppedByDecoder, 0));
    }

    std::optional<MediaChunk> next(double /*wantedSeconds*/) override {
        std::optional<MediaChunk> chunk;
        // A frame may leave nothing to give, when it falls into the lead-in or the rate changer
        // holds it back. An empty chunk would be of no use, so reading goes on until there is
        // sound.
        while (next_ < track_.samples.size() && (!chunk || chunk->samples.empty())) {
            const Mp4Sample& sample = track_.samples[next_++];
            std::string bytes(sample.size, '\0');
            if (input_.read(sample.offset, bytes) != bytes.size()) {
                break;
            }
            NeAACDecFrameInfo information{};
            const auto* decoded = static_cast<const float*>(
                NeAACDecDecode(decoder_.get(), &information, reinterpret_cast<unsigned char*>(bytes.data()),
                               static_cast<unsigned long>(bytes.size())));
            if (decoded == nullptr || information.error != 0 || information.channels == 0 || information.samples == 0) {
                continue; // Damaged frames are passed over.
            }
            // Set once, by the first frame that yields sound. Later stamps are not looked at, so
            // rounding in them cannot open gaps between chunks.
            if (!startedAt_) {
                startedAt_ =
                    static_cast<double>(sample.shownAt - originOf(track_)) / static_cast<double>(track_.ticksPerSecond);
            }
            addStereo({decoded, information.samples}, information.channels);
            if (!chunk) {
                // `given_` does not change within the loop, so this time still holds if further
                // frames are needed to fill the chunk. When twice `kOutputSampleRate` stereo
                // samples have been given, it is one second after the start.
                chunk.emplace(MediaChunk{.seconds = *startedAt_ + static_cast<double>(given_) /
                                                                      (kOutputSampleRate * kOutputChannels)});
            }
            chunk->samples = toOutputRate_.take();
        }
        if (!chunk || chunk->samples.empty()) {
            return std::nullopt;
        }
        given_ += chunk->samples.size();
        return chunk;
    }

private:
    /// One channel is played whole on both sides; of more, the first two are kept.
    void addStereo(std::span<const float> decoded, std::size_t channels) {
        std::vector<float> stereo;
        stereo.reserve(decoded.size() / channels * kOutputChannels);
        // One step is one sample of each channel; an incomplete group at the end is left out.
        for (std::size_t at = 0; at + channels <= decoded.size(); at += channels) {
            // Drops whole groups, and before the rate is changed, because `toDrop_` is counted at
            // the decoder's rate. What is left of the count carries over to the next frame.
            if (toDrop_ > 0) {
                --toDrop_;
                continue;
            }
            stereo.push_back(decoded[at]);
            stereo.push_back(decoded[at + (channels > 1 ? 1 : 0)]);
        }
        toOutputRate_.add(stereo);
    }

    MediaInput input_;
    Mp4Track track_;
    // Opened before the constructor's body runs, which therefore tests it for null first.
    std::unique_ptr<std::remove_pointer_t<NeAACDecHandle>, decltype(&NeAACDecClose)> decoder_{NeAACDecOpen(),
                                                                                              NeAACDecClose};
    RateChange toOutputRate_;
    std::size_t toDrop_ = 0;
    std::size_t next_ = 0;
    std::optional<double> startedAt_;
    // Counts single samples, two for each moment of stereo, at the output rate.
    std::size_t given_ = 0;
};

class ModuleCodecs final : public Codecs {
public:
    // Returns null when the tables give no such track and throws when the track cannot be decoded.
    // Both decoders take over `input`, so the tables are read through it first.
    std::unique_ptr<TrackDecoder> open(MediaInput input, Track track, double fromSeconds) override {
        std::optional<Mp4Track> found = readMp4Track(input, track);
        if (!found) {
            return nullptr;
        }
        if (track == Track::Picture) {
            return std::make_unique<PictureDecoder>(std::move(input), std::move(*found), fromSeconds);
        }
        return std::make_unique<SoundDecoder>(std::move(input), std::move(*found));
    }
};

} // namespace
} // namespace platform

// Made on the first call and kept until the program ends; the pointer is lent, not given.
platform::Codecs* moduleCodecs() {
    static platform::ModuleCodecs codecs;
    return &codecs;
}
