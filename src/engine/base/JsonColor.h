#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Color.h"
#include "engine/canvas/ColorBlock.h"

// JSON forms of the UI's colour values that component properties carry: a
// colour is the list [r, g, b, a]; a colour block an object with the keys
// normalColor, highlightedColor, pressedColor, selectedColor,
// disabledColor, colorMultiplier and fadeDuration, each optional when read
// (a missing key keeps the default). A list of the wrong length, a part that
// is not a number or an unknown block key raises nlohmann::json::type_error.
namespace nlohmann {

template <>
struct adl_serializer<Engine::Color> {
    static void to_json(json& j, const Engine::Color& c) { j = json::array({c.r, c.g, c.b, c.a}); }
    static void from_json(const json& j, Engine::Color& c) {
        if (!j.is_array() || j.size() != 4) throw json::type_error::create(302, "expected a list of 4 numbers", &j);
        c = {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
    }
};

template <>
struct adl_serializer<Engine::ColorBlock> {
    static void to_json(json& j, const Engine::ColorBlock& b) {
        j = json{{"normalColor", b.normalColor},     {"highlightedColor", b.highlightedColor},
                 {"pressedColor", b.pressedColor},   {"selectedColor", b.selectedColor},
                 {"disabledColor", b.disabledColor}, {"colorMultiplier", b.colorMultiplier},
                 {"fadeDuration", b.fadeDuration}};
    }
    static void from_json(const json& j, Engine::ColorBlock& b) {
        if (!j.is_object()) throw json::type_error::create(302, "expected an object of colours", &j);
        Engine::ColorBlock read;
        for (const auto& item : j.items()) {
            const std::string& key = item.key();
            if (key == "normalColor")
                read.normalColor = item.value().get<Engine::Color>();
            else if (key == "highlightedColor")
                read.highlightedColor = item.value().get<Engine::Color>();
            else if (key == "pressedColor")
                read.pressedColor = item.value().get<Engine::Color>();
            else if (key == "selectedColor")
                read.selectedColor = item.value().get<Engine::Color>();
            else if (key == "disabledColor")
                read.disabledColor = item.value().get<Engine::Color>();
            else if (key == "colorMultiplier")
                read.colorMultiplier = item.value().get<float>();
            else if (key == "fadeDuration")
                read.fadeDuration = item.value().get<float>();
            else
                throw json::type_error::create(302, "unknown key \"" + key + "\" of a colour block", &j);
        }
        b = read;
    }
};

}  // namespace nlohmann
