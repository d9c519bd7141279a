// Feeds arbitrary texts to the avatar records' reader, as the cloud's
// catalogue reply and as a figure: the catalogue is read and its invariants
// checked, the figure read, and whatever reads is written back and read
// again, which must give the same text. Every input must end in records or
// a reason, never in a crash, a leak or an endless loop.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "avatar/records/AvatarCatalogue.h"
#include "avatar/records/AvatarJson.h"
#include "avatar/records/AvatarRecords.h"

namespace {

template <class Record>
void RoundTripAvatarRecord(const Record& record) {
    const std::string written = Nimbo::AvatarJson::Write(record);
    auto again = Nimbo::AvatarJson::Read<Record>(written);
    if (!again || Nimbo::AvatarJson::Write(again.value()) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto bean = Nimbo::AvatarCatalogue::Read(text)) RoundTripAvatarRecord(*bean.value());
    if (auto info = Nimbo::AvatarJson::Read<Nimbo::AvatarInfo>(text)) RoundTripAvatarRecord(info.value());
    return 0;
}
