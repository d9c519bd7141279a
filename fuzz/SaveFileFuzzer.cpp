// Feeds arbitrary bytes to the save-file reader. The first byte chooses what
// the rest is: even, the bytes of a file as found on disk; odd, a text sealed
// under the key first, so that the reader's parsing of decrypted text is
// reached too. Every input must end in a value or a reason, never in a
// crash, a leak or an endless loop.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/save/SaveFileCodec.h"

namespace {

constexpr Platform::SaveFileCodec::Key kKey = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        (void)Platform::SaveFileCodec::Decode(rest, kKey);
        return 0;
    }
    Engine::ErrorOr<std::string> sealed = Platform::SaveFileCodec::Seal(rest, kKey);
    if (sealed) (void)Platform::SaveFileCodec::Decode(sealed.value(), kKey);
    return 0;
}
