#pragma once

namespace Nimbo {

// How a record's property treats "no value" in JSON: an ordinary property is
// written as null when it holds none; one omitted when absent is left out of
// the object, and an explicit null read for it keeps its default.
enum class AvatarField { Ordinary, OmittedWhenAbsent };

}  // namespace Nimbo
