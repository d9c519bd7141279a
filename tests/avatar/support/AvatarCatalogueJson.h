#pragma once

#include <nlohmann/json.hpp>

namespace NimboTest {

// A small valid catalogue reply for the avatar tests: the twelve elements
// with ids 1 to 12 (eye, nose, mouth, face shape, ear, eyebrow, hair, beard,
// glasses, upper clothes, pants, shoes), two styles each (ids 100 × element
// + 1 and + 2, the first the default of both sexes) and, for the model
// elements, one colour each (id 1000 × element + 1). Tests bend it.
nlohmann::json AvatarCatalogueJson();

}  // namespace NimboTest
