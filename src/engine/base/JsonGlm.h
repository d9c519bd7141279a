#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

// JSON forms of the glm values that component properties and assets carry:
// a vector is a list of its components ([x, y, z]), a quaternion the list
// [x, y, z, w]. Reading a list of the wrong length or with a part that is not
// a number raises nlohmann::json::type_error.
namespace nlohmann {

template <glm::length_t L, class T, glm::qualifier Q>
struct adl_serializer<glm::vec<L, T, Q>> {
    static void to_json(json& j, const glm::vec<L, T, Q>& v) {
        j = json::array();
        for (glm::length_t i = 0; i < L; ++i) j.push_back(v[i]);
    }
    static void from_json(const json& j, glm::vec<L, T, Q>& v) {
        if (!j.is_array() || j.size() != static_cast<size_t>(L))
            throw json::type_error::create(302, "expected a list of " + std::to_string(L) + " numbers", &j);
        for (glm::length_t i = 0; i < L; ++i) v[i] = j.at(i).template get<T>();
    }
};

template <class T, glm::qualifier Q>
struct adl_serializer<glm::qua<T, Q>> {
    static void to_json(json& j, const glm::qua<T, Q>& q) { j = json::array({q.x, q.y, q.z, q.w}); }
    static void from_json(const json& j, glm::qua<T, Q>& q) {
        glm::vec<4, T, Q> v = j.template get<glm::vec<4, T, Q>>();
        q = glm::qua<T, Q>(v.w, v.x, v.y, v.z);
    }
};

}  // namespace nlohmann
