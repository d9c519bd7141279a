#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/core/MonoSingleton.h"

namespace Engine {
class GameObject;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Nimbo {

// Binds swapped-in models (hair, clothes, glasses) to a figure's own
// skeleton, so that they follow its bones. Keeps one bone map per figure
// (bone name to the figure's transform, from the figure's first child, the
// skeleton's root, down), built the first time a model is bound to that
// figure and kept until RemoveBones. A scene singleton. Main thread only.
class AvatarBonesMgr : public VadevFramework::MonoSingleton<AvatarBonesMgr> {
public:
    // Gives equipRenderer a bone list as long as its own, each entry the
    // figure's bone of the same name; a name the figure lacks stays empty
    // and logs "骨骼绑定错误:" with the name. Its root bone is left alone.
    void SharePlayerBonesToEquip(Engine::GameObject* avatar, Engine::SkinnedMeshRenderer* equipRenderer);
    // Nothing for null or a figure without a map.
    void RemoveBones(Engine::GameObject* avatar);
    bool HasBones(const Engine::GameObject* avatar) const;

private:
    using BoneMap = std::map<std::string, Engine::Ref<Engine::Transform>>;

    static BoneMap BuildBones(const Engine::GameObject& avatar);

    std::map<int, BoneMap> m_Bones;  // by the figure's instance id
};

}  // namespace Nimbo
