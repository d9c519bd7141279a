/*
 * Joins a sample's file name to the videos folder fixed at compile time.
 */
#include "support/SampleVideos.h"

namespace NimboTest {

std::string SampleVideo(std::string_view name) { return std::string(NIMBO_SAMPLE_VIDEOS_DIR "/") + std::string(name); }

}  // namespace NimboTest
