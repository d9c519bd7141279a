#pragma once

#include <optional>
#include <string>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Nimbo {

struct StylesItem;

// Swaps a style's model onto an attachment object of the figure: the
// bundle's bytes are checked against the style's MD5 (when it names one),
// the object's old model goes, the bundle's model asset (the style's
// RenderPath) is copied under the object keeping its local placement, and
// its first active skinned mesh is bound to the figure's bones
// (AvatarBonesMgr). Main thread only.
class AvatarStyleModel {
public:
    AvatarStyleModel() = delete;

    // Without data the old model goes and nothing takes its place. Bytes
    // that fail the MD5 check change nothing (an error line of `cls` and
    // `func`). The copy placed, on `layer` when given with everything below
    // it; null when none was.
    static Engine::GameObject* Swap(Engine::GameObject& holder, const std::string* data, const StylesItem& style,
                                    Engine::GameObject* bonesOf, std::optional<int> layer, const char* cls,
                                    const char* func);
};

}  // namespace Nimbo
