/*
 * Measures a sound file without keeping its sound: libsndfile opens the bytes in memory through
 * the callbacks here and reports channels, sample rate and frame count. FromBytes passes the bytes
 * to ReadLinks, which splits a chained Ogg file and has ReadShape measure each link, then makes
 * the clip from the total. The bytes are needed only during the call.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/audio/OggChain.h"

namespace Engine {
namespace {

// libsndfile's virtual file over the bytes of a clip, read only.
struct ClipBytes {
    // A view, not a copy: the bytes must outlive the open file, which ReadShape closes before it
    // returns.
    std::span<const std::uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<ClipBytes*>(user)->bytes.size()); }

// A target before the start gives -1 and leaves the position alone; one past the end is accepted,
// and Read then finds nothing left. In 100 bytes, -30 from the end gives 70.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto& clip = *static_cast<ClipBytes*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? clip.position : Length(user);
    if (offset < -base) return -1;
    clip.position = base + offset;
    return clip.position;
}

sf_count_t Read(void* into, sf_count_t count, void* user) {
    auto& clip = *static_cast<ClipBytes*>(user);
    const sf_count_t left = std::max<sf_count_t>(Length(user) - clip.position, 0);
    // A read near the end comes back short: with 100 bytes and position 90, a request for 64
    // copies 10.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
    if (n > 0) std::memcpy(into, clip.bytes.data() + clip.position, static_cast<std::size_t>(n));
    clip.position += n;
    return n;
}

sf_count_t Tell(void* user) { return static_cast<ClipBytes*>(user)->position; }

struct Shape {
    int channels;
    int frequency;
    std::int64_t samples;
};

constexpr int kClipFormats[] = {SF_FORMAT_WAV, SF_FORMAT_WAVEX, SF_FORMAT_OGG, SF_FORMAT_MPEG};
constexpr const char* kNotAClip = "not a WAV, Ogg Vorbis or MP3 file";

ErrorOr<Shape> ReadShape(std::span<const std::uint8_t> bytes) {
    // The empty slot is the write callback, not needed for a file opened with SFM_READ.
    SF_VIRTUAL_IO io{Length, Seek, Read, nullptr, Tell};
    ClipBytes clip{bytes};
    // libsndfile requires the format field to be 0 before opening for reading, hence the braces.
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &clip);
    if (file == nullptr) {
        // With no file to ask, a null handle makes libsndfile report why the last open failed.
        if (sf_error(nullptr) == SF_ERR_UNRECOGNISED_FORMAT) return Error{kNotAClip};
        return Error{sf_strerror(nullptr)};
    }
    sf_close(file);
    const int major = info.format & SF_FORMAT_TYPEMASK;
    // libsndfile opens many more formats than these, so a successful open is not enough.
    if (std::find(std::begin(kClipFormats), std::end(kClipFormats), major) == std::end(kClipFormats))
        return Error{kNotAClip};
    // A positive rate keeps the division in AudioClip::length valid. Zero frames pass, giving a
    // clip of length 0.
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) return Error{"no sound in the file"};
    return Shape{info.channels, info.samplerate, info.frames};
}

// A chained Ogg file plays its links one after the other: the clip is as long
// as all of them, which must agree in channels and sample rate. Any other file
// is one link.
ErrorOr<Shape> ReadLinks(std::span<const std::uint8_t> bytes) {
    const std::vector<std::span<const std::uint8_t>> links = OggChainLinks(bytes);
    ErrorOr<Shape> first = ReadShape(links.front());
    if (!first.ok() || links.size() == 1) return first;
    Shape whole = first.value();
    for (std::size_t i = 1; i < links.size(); ++i) {
        ErrorOr<Shape> link = ReadShape(links[i]);
        const std::string which = "link " + std::to_string(i + 1) + " of the Ogg chain";
        if (!link.ok()) return Error{which + ": " + link.error()};
        if (link.value().channels != whole.channels || link.value().frequency != whole.frequency)
            return Error{which + " differs in channels or sample rate"};
        // Links of 44100 and 22050 frames make 66150, or 1.5 seconds at 44100 a second.
        whole.samples += link.value().samples;
    }
    return whole;
}

}  // namespace

ErrorOr<std::shared_ptr<AudioClip>> AudioClip::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    ErrorOr<Shape> shape = ReadLinks(bytes);
    if (!shape.ok()) return Error{shape.error()};
    // The constructor is private, which std::make_shared cannot reach.
    std::shared_ptr<AudioClip> clip(
        new AudioClip(shape.value().channels, shape.value().frequency, shape.value().samples));
    clip->SetName(std::move(name));
    return clip;
}

}  // namespace Engine
