/*
 * Derives mouth shapes and three phoneme scores from the loudness and zero crossings of a PCM
 * buffer, without using the contents of the model files. A single static processor records whether
 * it was created, initialised and given an accepted format, and brookProcess refuses to work until
 * it is initialised. Calls therefore go create, init, optionally the format, then process for each
 * buffer. Processing keeps nothing between buffers, so each result depends on its own buffer
 * alone.
 */
#include "AvatarLipSync.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#define AVATAR_EXPORT __attribute__((visibility("default")))

namespace {

constexpr std::int64_t kHandle = 0x41564154;  // "AVAT"
constexpr int kShapes = 52;
constexpr int kPhonemes = 59;
// Loudness from which the jaw starts to open, and the span over which it opens fully.
constexpr double kFloorDb = -50.0;
constexpr double kRangeDb = 32.0;
// Zero crossings per sample of voiced sound, and the span up to a full hiss.
constexpr double kVoicedCrossings = 0.08;
constexpr double kHissSpan = 0.25;

enum Shape : int {
    kJawOpen = 17,
    kMouthFunnel = 19,
    kMouthPucker = 20,
    kMouthStretchLeft = 29,
    kMouthStretchRight = 30,
    kMouthLowerDownLeft = 37,
    kMouthLowerDownRight = 38,
    kMouthUpperUpLeft = 39,
    kMouthUpperUpRight = 40,
};
enum Phoneme : int { kSilence = 0, kVoiced = 1, kHiss = 2 };

// Shared by all the entry points. The format starts out as accepted, so r2brookSetDataFormat may
// be left out.
struct Processor {
    bool made = false;
    bool initialised = false;
    bool pcm16 = true;
};
Processor s_Processor;

// Tests only that the file opens; its contents are not read.
bool Readable(const char* path) { return path && *path && std::ifstream(path, std::ios::binary).good(); }

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// What one buffer sounds like.
struct Loudness {
    double open = 0.0;  // 0 silent to 1 loud
    double hiss = 0.0;  // 0 voiced to 1 hissing
};

Loudness Measure(std::int32_t channels, const std::int8_t* data, std::int32_t size) {
    // Samples are 16-bit little-endian, mixed down to mono.
    const int width = 2 * std::max(channels, 1);
    // A partial frame at the end is dropped: 10 stereo bytes at 4 bytes a frame make 2 frames. A
    // channel count below 1 is treated as mono.
    const int frames = size / width;
    if (frames <= 0) return {};
    double energy = 0.0;
    int crossings = 0;
    double previous = 0.0;
    for (int frame = 0; frame < frames; ++frame) {
        double sum = 0.0;
        for (int channel = 0; channel < width / 2; ++channel) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(data + frame * width + channel * 2);
            // The low byte comes first, and the cast to a signed type restores the sign: bytes
            // 0x00 0x80 give -32768, hence -1.0.
            sum += static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8))) / 32768.0;
        }
        const double sample = sum / (width / 2);
        energy += sample * sample;
        // The first frame has no predecessor to compare with. Zero counts as positive, so digital
        // silence has no crossings.
        if (frame > 0 && (sample >= 0.0) != (previous >= 0.0)) ++crossings;
        previous = sample;
    }
    const double rms = std::sqrt(energy / frames);
    // The small addend keeps the logarithm finite: pure silence gives -180 dB, which the clamp
    // below turns into 0.
    const double db = 20.0 * std::log10(rms + 1e-9);
    Loudness loudness;
    // -50 dB gives 0, -34 dB gives 0.5, and -18 dB or louder gives 1.
    loudness.open = Clamp01((db - kFloorDb) / kRangeDb);
    // 100 crossings in 400 frames are 0.25 per frame, and (0.25 - 0.08) / 0.25 gives a hiss of
    // 0.68.
    loudness.hiss = Clamp01((static_cast<double>(crossings) / frames - kVoicedCrossings) / kHissSpan);
    return loudness;
}

// Skips an index beyond the caller's array, so a short array receives just the values that fit.
void Put(float* results, std::int32_t size, int index, double value) {
    if (index < size) results[index] = static_cast<float>(Clamp01(value));
}

}  // namespace

extern "C" {

// Also clears the initialised flag and the format, so r2brookInit must be called again after it.
AVATAR_EXPORT std::int64_t avatarCreate() {
    s_Processor = Processor{};
    s_Processor.made = true;
    return kHandle;
}

AVATAR_EXPORT std::int32_t r2brookInit(const char* modelPath, const char* symbolPath, const char* staPath,
                                       std::int32_t batch_size) {
    // Fails when avatarCreate has not run. A failed call also cancels an earlier successful one.
    s_Processor.initialised =
        s_Processor.made && batch_size > 0 && Readable(modelPath) && Readable(symbolPath) && Readable(staPath);
    return s_Processor.initialised ? 0 : -1;
}

AVATAR_EXPORT std::int32_t r2brookSetDataFormat(const char* format, const char* type) {
    const std::string kind = format ? format : "";
    (void)type;
    // After a refused format, brookProcess answers -1 until an accepted one is set or the
    // processor is created anew.
    s_Processor.pcm16 = kind.empty() || kind == "pcm16";
    return s_Processor.pcm16 ? 0 : -1;
}

AVATAR_EXPORT std::int32_t brookProcess(std::int32_t frame_size, std::int32_t channels, const std::int8_t* data,
                                        std::int32_t size, float* phonemeResult, std::int32_t phonemeResultSize,
                                        float* bsResults, std::int32_t bsResultsSize) {
    (void)frame_size;
    // Clearing comes before the checks, so a refused call leaves no weights from the previous
    // buffer. It covers the full sizes given, even past the known shapes and phonemes.
    if (phonemeResult && phonemeResultSize > 0) std::fill_n(phonemeResult, phonemeResultSize, 0.0f);
    if (bsResults && bsResultsSize > 0) std::fill_n(bsResults, bsResultsSize, 0.0f);
    // Bad arguments take precedence over a missing initialisation. A size of 0 passes and yields
    // full silence.
    if (!data || size < 0 || !phonemeResult || phonemeResultSize < 0 || !bsResults || bsResultsSize < 0) return -2;
    if (!s_Processor.initialised || !s_Processor.pcm16) return -1;
    const Loudness loudness = Measure(channels, data, size);
    const double open = loudness.open;
    // Loudness is split in two, so voiced, hiss and the silence score add up to 1: open 0.8 with
    // hiss 0.25 gives 0.6, 0.2 and 0.2.
    const double voiced = open * (1.0 - loudness.hiss);
    const double hiss = open * loudness.hiss;
    const std::int32_t shapes = std::min(bsResultsSize, kShapes);
    // A full hiss keeps 40 percent of the jaw opening, so open 0.8 becomes 0.32.
    Put(bsResults, shapes, kJawOpen, open * (1.0 - 0.6 * loudness.hiss));
    Put(bsResults, shapes, kMouthFunnel, voiced * 0.35);
    Put(bsResults, shapes, kMouthPucker, voiced * 0.15);
    Put(bsResults, shapes, kMouthStretchLeft, hiss * 0.7);
    Put(bsResults, shapes, kMouthStretchRight, hiss * 0.7);
    Put(bsResults, shapes, kMouthLowerDownLeft, open * 0.5);
    Put(bsResults, shapes, kMouthLowerDownRight, open * 0.5);
    Put(bsResults, shapes, kMouthUpperUpLeft, open * 0.3);
    Put(bsResults, shapes, kMouthUpperUpRight, open * 0.3);
    const std::int32_t phonemes = std::min(phonemeResultSize, kPhonemes);
    Put(phonemeResult, phonemes, kSilence, 1.0 - open);
    Put(phonemeResult, phonemes, kVoiced, voiced);
    Put(phonemeResult, phonemes, kHiss, hiss);
    return 0;
}

AVATAR_EXPORT void avatarDestory() { s_Processor = Processor{}; }
}
