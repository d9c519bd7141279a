/*
 * Rebinds a skinned model to a figure's skeleton by bone name. The figure's name map is built at
 * the first binding and reused for later ones, so a bone added to the figure afterwards is not
 * found until RemoveBones has dropped the map.
 */
#include "avatar/figure/AvatarBonesMgr.h"

#include <vector>

#include "avatar/figure/AvatarFigureParts.h"

#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Nimbo {

AvatarBonesMgr::BoneMap AvatarBonesMgr::BuildBones(const Engine::GameObject& avatar) {
    BoneMap bones;
    const Engine::GameObject* first = AvatarFigureParts::FirstLiveChild(&avatar);
    if (!first) return bones;
    Engine::Transform* root = first->transform();
    // Depth first, a transform before its children; the first of a name stays.
    std::vector<Engine::Transform*> pending{root};
    while (!pending.empty()) {
        Engine::Transform* bone = pending.back();
        pending.pop_back();
        bones.try_emplace(bone->name(), bone);
        // Children are pushed last to first so that child 0 and its whole subtree are visited
        // before child 1. With try_emplace this decides which of two bones of the same name is
        // kept.
        for (int i = bone->childCount() - 1; i >= 0; --i) pending.push_back(bone->GetChild(i));
    }
    return bones;
}

void AvatarBonesMgr::SharePlayerBonesToEquip(Engine::GameObject* avatar, Engine::SkinnedMeshRenderer* equipRenderer) {
    if (!avatar || !equipRenderer) return;
    auto entry = m_Bones.find(avatar->GetInstanceID());
    if (entry == m_Bones.end()) entry = m_Bones.emplace(avatar->GetInstanceID(), BuildBones(*avatar)).first;
    const BoneMap& figureBones = entry->second;
    const std::vector<Engine::Transform*> equipBones = equipRenderer->bones();
    // A mesh refers to its bones by position, so a bone that is not found keeps its place as null;
    // leaving it out would shift the later ones onto wrong bones.
    std::vector<Engine::Transform*> shared(equipBones.size(), nullptr);
    for (std::size_t i = 0; i < equipBones.size(); ++i) {
        const std::string name = equipBones[i] ? equipBones[i]->name() : std::string();
        const auto found = figureBones.find(name);
        if (found != figureBones.end() && found->second)
            shared[i] = found->second.Get();
        else
            Engine::Debug::LogError("骨骼绑定错误:" + Engine::LogText::Escaped(name));
    }
    equipRenderer->SetBones(shared);
}

void AvatarBonesMgr::RemoveBones(Engine::GameObject* avatar) {
    if (avatar) m_Bones.erase(avatar->GetInstanceID());
}

bool AvatarBonesMgr::HasBones(const Engine::GameObject* avatar) const {
    return avatar && m_Bones.contains(avatar->GetInstanceID());
}

}  // namespace Nimbo
