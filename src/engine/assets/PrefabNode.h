#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"

namespace Engine {

// The data of a template's objects (Prefab): what its reader makes and its
// builder and capture read.
struct Prefab::ComponentData {
    std::string type;
    bool enabled = true;  // for behaviours
    nlohmann::json properties = nlohmann::json::object();
};

struct Prefab::Node {
    std::string name;
    std::string tag;
    bool active = true;
    ComponentData transform{"Transform"};
    std::vector<ComponentData> components;
    std::vector<Node> children;
};

}  // namespace Engine
