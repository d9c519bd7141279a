#pragma once

#include <string>
#include <utility>

namespace VadevFramework {

// A record of two texts, an id and its value.
class DataBase {
public:
    DataBase(std::string id, std::string value) : ID(std::move(id)), Value(std::move(value)) {}

    std::string ID;
    std::string Value;
};

}  // namespace VadevFramework
