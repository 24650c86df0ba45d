/*
 * Encodes one channel of samples through libsndfile into bytes held in memory. `encodeSound` opens
 * an `EncodedFile` as if it were a file on disk, feeds it in pieces, closes it and only then takes
 * the bytes. The callbacks share those bytes and a position, which `seek` sets and `write` moves
 * on.
 */
#include "platform/sound/SoundEncoder.h"

#include "platform/Error.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

struct EncodedFile {
    Bytes bytes;
    sf_count_t position = 0;

    static EncodedFile& of(void* file) { return *static_cast<EncodedFile*>(file); }
    static sf_count_t length(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).position; }
    static sf_count_t read(void*, sf_count_t, void*) { return 0; }

    static sf_count_t seek(sf_count_t offset, int whence, void* file) {
        return of(file).position = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(file) : length(file));
    }

    static sf_count_t write(const void* data, sf_count_t count, void* file) {
        // Grows the bytes but never cuts them, so that a header can be rewritten in place: 44
        // bytes written at position 0 of 1000 leave 1000.
        of(file).bytes.resize(std::max(length(file), tell(file) + count));
        std::copy_n(static_cast<const char*>(data), count, of(file).bytes.begin() + tell(file));
        of(file).position += count;
        return count;
    }
};

int formatCode(SoundFormat format) {
    switch (format) {
    case SoundFormat::Ogg:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case SoundFormat::Mp3:
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    case SoundFormat::Wav:
        break;
    }
    return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

} // namespace

Bytes encodeSound(std::span<const float> samples, int sampleRate, SoundFormat format) {
    // The Vorbis encoder keeps what it is handed on the stack.
    constexpr std::size_t kSamplesPerWrite = 4096;

    EncodedFile encoded;
    SF_VIRTUAL_IO io{EncodedFile::length, EncodedFile::seek, EncodedFile::read, EncodedFile::write, EncodedFile::tell};
    SF_INFO info{.samplerate = sampleRate, .channels = 1, .format = formatCode(format)};
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &encoded);
    if (!file) {
        // With no handle to ask, null gives the reason why the last open failed.
        throw Error(std::string("cannot encode a sound: ") + sf_strerror(nullptr));
    }
    bool written = true;
    while (written && !samples.empty()) {
        const auto piece = samples.first(std::min(samples.size(), kSamplesPerWrite));
        written = sf_write_float(file, piece.data(), std::ssize(piece)) == std::ssize(piece);
        samples = samples.subspan(piece.size());
    }
    // Closing comes first in the test, so that the file is closed even after a failed write. It
    // also writes out what the encoder still holds, so the bytes are complete only after it.
    if (sf_close(file) != 0 || !written) {
        throw Error("cannot encode a sound");
    }
    return std::move(encoded.bytes);
}

} // namespace platform
