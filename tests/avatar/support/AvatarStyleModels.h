#pragma once

#include <string>
#include <vector>

namespace NimboTest {

// Style model bundles for the avatar tests, written by the tests themselves
// so that each case can choose the bones a model asks for.
class AvatarStyleModels {
public:
    // The bytes of a bundle holding the style model `asset`: an object with
    // one bone object per name and a "Mesh" child skinned to them.
    static std::string StyleModel(const std::string& asset, const std::vector<std::string>& boneNames);
};

}  // namespace NimboTest
