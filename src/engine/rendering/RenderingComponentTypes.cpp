/*
 * Describes to the component registry how a skinned mesh renderer is written to and read from
 * template JSON. Plain values and assets go through Property; bones go through Link as relative
 * paths, written by SkinBonePath and resolved by SkinFindBone. The two helpers must agree on the
 * path form, since each reads what the other stands for.
 */
#include "engine/rendering/RenderingComponentTypes.h"

#include <string>
#include <vector>

#include "engine/assets/TemplateAssets.h"
#include "engine/core/ComponentTypes.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

// The path from `from` to `to` in the form the bones are written in; null
// when they share no ancestor.
nlohmann::json SkinBonePath(const Transform* from, const Transform* to) {
    // Collects the ancestors of `from`, itself included, then climbs from `to` until it meets one
    // of them. From Root/Body to Root/Hips/Spine they meet at Root after one step up, which gives
    // "../Hips/Spine".
    if (!to) return nullptr;
    std::vector<const Transform*> ups;
    for (const Transform* t = from; t; t = t->parent()) ups.push_back(t);
    std::vector<std::string> downs;
    for (const Transform* t = to; t; t = t->parent()) {
        for (size_t steps = 0; steps < ups.size(); ++steps) {
            if (ups[steps] != t) continue;
            std::string path;
            for (size_t i = 0; i < steps; ++i) path += path.empty() ? ".." : "/..";
            for (auto name = downs.rbegin(); name != downs.rend(); ++name) path += (path.empty() ? "" : "/") + *name;
            return path;
        }
        // Names are gathered deepest first, which is why the path is built from the reversed list.
        downs.push_back(t->gameObject()->name());
    }
    return nullptr;
}

// Walks the path step by step and ends with null as soon as a parent or a named child is not
// there. An empty path stays at `from`, matching what SkinBonePath writes for the renderer's own
// object.
Transform* SkinFindBone(Transform* from, const nlohmann::json& path) {
    if (!path.is_string()) return nullptr;
    const std::string& text = path.get_ref<const std::string&>();
    Transform* at = from;
    size_t start = 0;
    // `start` may equal the length after a trailing slash; substr accepts that and yields one
    // empty step.
    while (at && start <= text.size() && !text.empty()) {
        size_t slash = text.find('/', start);
        std::string step = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (step == "..") {
            at = at->parent();
        } else {
            Transform* child = nullptr;
            for (int i = 0; i < at->childCount() && !child; ++i)
                if (at->GetChild(i)->gameObject()->name() == step) child = at->GetChild(i);
            at = child;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

}  // namespace

void RegisterRenderingComponentTypes() {
    ComponentTypes::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Property(
            "sharedMesh", [](const SkinnedMeshRenderer& r) { return TemplateAssets::Refer(r.sharedMesh()); },
            [](SkinnedMeshRenderer& r, const nlohmann::json& j) { r.SetSharedMesh(TemplateAssets::Find<Mesh>(j)); })
        .Property(
            "sharedMaterials",
            [](const SkinnedMeshRenderer& r) {
                nlohmann::json list = nlohmann::json::array();
                for (const auto& material : r.sharedMaterials()) list.push_back(TemplateAssets::Refer(material));
                return list;
            },
            [](SkinnedMeshRenderer& r, const nlohmann::json& j) {
                std::vector<std::shared_ptr<Material>> materials;
                // Each entry becomes one slot, so positions keep matching the sub-meshes. get_ref
                // throws when the value is not an array.
                for (const nlohmann::json& entry : j.get_ref<const nlohmann::json::array_t&>())
                    materials.push_back(TemplateAssets::Find<Material>(entry));
                r.SetSharedMaterials(std::move(materials));
            })
        .Property(
            "blendShapeWeights",
            [](const SkinnedMeshRenderer& r) {
                std::vector<float> weights;
                // The mesh decides how many weights are written; without one the list is empty.
                const int count = r.sharedMesh() ? r.sharedMesh()->blendShapeCount() : 0;
                for (int i = 0; i < count; ++i) weights.push_back(r.GetBlendShapeWeight(i));
                return weights;
            },
            [](SkinnedMeshRenderer& r, const std::vector<float>& weights) {
                for (size_t i = 0; i < weights.size(); ++i) r.SetBlendShapeWeight(static_cast<int>(i), weights[i]);
            })
        .Link(
            "bones",
            [](const SkinnedMeshRenderer& r) {
                nlohmann::json list = nlohmann::json::array();
                for (const Transform* bone : r.bones()) list.push_back(SkinBonePath(r.transform(), bone));
                return list;
            },
            [](SkinnedMeshRenderer& r, const nlohmann::json& j) {
                std::vector<Transform*> bones;
                // An entry that resolves to null is still pushed: bone weights name bones by their
                // position in this list, and dropping one would shift the rest.
                for (const nlohmann::json& entry : j.get_ref<const nlohmann::json::array_t&>())
                    bones.push_back(SkinFindBone(r.transform(), entry));
                r.SetBones(bones);
            })
        .Link(
            "rootBone", [](const SkinnedMeshRenderer& r) { return SkinBonePath(r.transform(), r.rootBone()); },
            [](SkinnedMeshRenderer& r, const nlohmann::json& j) { r.SetRootBone(SkinFindBone(r.transform(), j)); });
}

}  // namespace Engine
