#pragma once

#include <string>

namespace Quorvel::TMX {

// The pending adds and removals that a batch registration of voice words
// collects before it sends them and commits once; each lives for one call.
struct AddInstructZhModel {
    std::string name;    // the Chinese word
    std::string pinyin;  // possibly empty
};
struct AddInstructModel {
    std::string name;  // the English word
};
struct RemoveInstructZhModel {
    std::string name;
};
struct RemoveInstructModel {
    std::string name;
};

}  // namespace Quorvel::TMX
