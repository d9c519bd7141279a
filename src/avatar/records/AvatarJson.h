#pragma once

#include <string>
#include <string_view>

#include "engine/base/ErrorOr.h"

namespace Nimbo {

// Reads and writes the avatar records (AvatarRecords.h,
// AvatarComponentRecords.h) as the cloud has them.
//
// Reading: a key matches a property exactly, else without regard to letter
// case (the first such key); unknown keys are ignored; a missing key or a
// null keeps the property's default. Texts take numbers and flags in their
// JSON form, numbers take whole numbers and numeric texts, flags take
// numbers and "true"/"false". Text that is not JSON, a document that is not
// an object, and a value of the wrong kind (an object for a text, a fraction
// for an integer, a number out of range) fail with the path of the property.
//
// Writing: compact JSON, keys in the record's order, UTF-8 (bytes that are
// not UTF-8 replaced); a property without a value is written as null, or
// left out when it is omitted when absent.
//
// Stateless; any thread. Defined for every record type of the two headers.
class AvatarJson {
public:
    AvatarJson() = delete;

    template <class Record>
    static Engine::ErrorOr<Record> Read(std::string_view text);

    template <class Record>
    static std::string Write(const Record& record);
};

}  // namespace Nimbo
