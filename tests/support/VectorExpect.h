#pragma once

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace NimboTest {

// Each component within 1e-4 of the expected one (a failure names it).
inline void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

}  // namespace NimboTest
