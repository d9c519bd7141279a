#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "avatar/records/AvatarRecords.h"
#include "engine/base/ErrorOr.h"

namespace Nimbo {

// The catalogue reply as the avatar editor relies on it. The cloud's reply
// is outside input: before anything indexes it, its catalogue must hold all
// twelve elements, element ids unique among them, style ids and colour ids
// each unique across the whole catalogue, and no null style or colour. A
// reply without "Data" passes: the caller reports it as a failed token.
// Stateless; any thread.
class AvatarCatalogue {
public:
    AvatarCatalogue() = delete;

    static constexpr std::size_t kElementCount = 12;
    using Elements = std::array<std::shared_ptr<DetailElement>, kElementCount>;

    // Reads a reply (AvatarJson) and checks it; the reason names the first
    // fault found.
    static Engine::ErrorOr<std::shared_ptr<AvatarBean>> Read(std::string_view text);
    static Engine::ErrorOr<void> Check(const AvatarBean& bean);

    // The elements in the order of the element index: eye, nose, mouth, face
    // shape, ear, eyebrow, hair, beard, glasses, upper clothes, pants, shoes;
    // an entry is null where the catalogue lacks it.
    static Elements InIndexOrder(const Element& element);
};

}  // namespace Nimbo
