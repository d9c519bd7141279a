#pragma once

#include <cstdint>

// The C entry points of the lip-sync processor, the library "avatar". One
// processor per process, made by avatarCreate and dropped by avatarDestory;
// it turns one buffer of 16-bit little-endian PCM into phoneme scores and the
// 52 mouth and face blend-shape weights (0 to 1) in the order of the figure's
// face meshes (the common 52-shape face order: jawOpen is 17, mouthClose 18,
// mouthFunnel 19, mouthPucker 20, mouthStretchLeft and Right 29 and 30,
// mouthLowerDownLeft and Right 37 and 38, mouthUpperUpLeft and Right 39 and 40).
// Its weights follow the buffer's loudness (how far the jaw opens) and its
// zero crossings (hissing sounds stretch the mouth, voiced ones round it).
// One caller thread.
extern "C" {

// A new processor (the earlier one dropped); its handle is never 0.
std::int64_t avatarCreate();
// 0 when the three files can be read; -1 otherwise (the processor then
// answers every buffer with -1).
std::int32_t r2brookInit(const char* modelPath, const char* symbolPath, const char* staPath, std::int32_t batch_size);
// The buffers' sample format: "" or "pcm16" for 16-bit PCM (0); any other is refused (-1).
std::int32_t r2brookSetDataFormat(const char* format, const char* type);
// Fills up to phonemeResultSize scores and bsResultsSize weights from `size`
// bytes of `data` (`channels` interleaved); 0, or -1 without an initialised
// processor, -2 for arguments that name no buffer (the results are then zero).
std::int32_t brookProcess(std::int32_t frame_size, std::int32_t channels, const std::int8_t* data, std::int32_t size,
                          float* phonemeResult, std::int32_t phonemeResultSize, float* bsResults,
                          std::int32_t bsResultsSize);
// Drops the processor; nothing when there is none.
void avatarDestory();
}
