/*
 * Runs the native lip-sync library through AvatarApi on generated tones and checks status codes
 * and face weights. The library keeps its state between calls, so the order matters: initialise,
 * set the format, process, then destroy. Processing before initialisation or after destruction
 * answers -1.
 */
#include "avatar/native/AvatarApi.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace Nimbo {
namespace {

// These are positions in the 52 face weights that brookProcess fills.
constexpr int kApiJawOpen = 17;
constexpr int kApiMouthStretchLeft = 29;

// 40 ms of 16-bit mono samples at 16 kHz: a tone of `hertz` at `amplitude` (0 to 1).
std::vector<std::int8_t> ApiTone(double hertz, double amplitude) {
    std::vector<std::int8_t> bytes;
    for (int i = 0; i < 640; ++i) {
        // At amplitude 1 the peak is 32767, the largest 16-bit value, so the cast cannot overflow
        // within the stated range.
        const auto sample =
            static_cast<std::int16_t>(32767 * amplitude * std::sin(2 * 3.14159265358979 * hertz * i / 16000.0));
        // Low byte first, then high: 640 samples make 1280 bytes.
        bytes.push_back(static_cast<std::int8_t>(sample & 0xff));
        bytes.push_back(static_cast<std::int8_t>((sample >> 8) & 0xff));
    }
    return bytes;
}

struct ApiFrame {
    std::int32_t status = 0;
    std::array<float, 59> phonemes{};
    std::array<float, 52> weights{};
};

ApiFrame ApiProcess(const std::vector<std::int8_t>& buffer) {
    ApiFrame frame;
    // The first argument matches the 40 ms that ApiTone makes. The size is in bytes, and 59 and 52
    // are the lengths of the two arrays being filled.
    frame.status = AvatarApi::brookProcess(40, 1, buffer.data(), static_cast<std::int32_t>(buffer.size()),
                                           frame.phonemes.data(), 59, frame.weights.data(), 52);
    return frame;
}

TEST(AvatarApi, TheLibraryIsLoadedByNameAndAnswersOnlyOnceInitialised) {
    ASSERT_TRUE(AvatarApi::IsAvailable());
    EXPECT_NE(AvatarApi::avatarCreate(), 0);
    EXPECT_EQ(ApiProcess(ApiTone(200, 0.5)).status, -1);  // not initialised
    EXPECT_EQ(AvatarApi::r2brookInit("/no/model", "/no/symbols", "/no/sta", 1), -1);

    NimboTest::TempFolder folder;
    // Each file holds only its own name, which is enough for initialisation to succeed.
    for (const char* name : {"model", "symbols", "sta"}) std::ofstream(folder.path() / name) << name;
    const std::string root = folder.path().string() + "/";
    EXPECT_EQ(AvatarApi::r2brookInit((root + "model").c_str(), (root + "symbols").c_str(), (root + "sta").c_str(), 1),
              0);
    EXPECT_EQ(AvatarApi::r2brookSetDataFormat("", ""), 0);

    struct SoundCase {
        const char* what;
        double hertz;
        double amplitude;
        float jawAtLeast;
        float jawAtMost;
        bool stretched;
    };
    // The vowel and the hiss are equally loud and differ only in pitch: 200 Hz opens the jaw
    // almost fully, while 5000 Hz opens it partly and stretches the mouth.
    for (const SoundCase& c :
         {SoundCase{"silence", 200, 0.0, 0.0f, 0.0f, false}, SoundCase{"a quiet hum", 200, 0.003, 0.0f, 0.2f, false},
          SoundCase{"a loud vowel", 200, 0.5, 0.95f, 1.0f, false},
          SoundCase{"a loud hiss", 5000, 0.5, 0.3f, 0.6f, true}}) {
        SCOPED_TRACE(c.what);
        const ApiFrame frame = ApiProcess(ApiTone(c.hertz, c.amplitude));
        EXPECT_EQ(frame.status, 0);
        EXPECT_GE(frame.weights[kApiJawOpen], c.jawAtLeast);
        EXPECT_LE(frame.weights[kApiJawOpen], c.jawAtMost);
        EXPECT_EQ(frame.weights[kApiMouthStretchLeft] > 0.2f, c.stretched);
        for (float weight : frame.weights) EXPECT_TRUE(weight >= 0.0f && weight <= 1.0f);
    }
    // A null buffer has its own code, -2, apart from the -1 for an uninitialised library.
    EXPECT_EQ(AvatarApi::brookProcess(40, 1, nullptr, 10, nullptr, 0, nullptr, 0), -2);

    AvatarApi::avatarDestory();
    EXPECT_EQ(ApiProcess(ApiTone(200, 0.5)).status, -1);
}

}  // namespace
}  // namespace Nimbo
