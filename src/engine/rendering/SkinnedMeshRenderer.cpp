/*
 * Turns a mesh into world-space vertices on the CPU, first by blend shapes, then by bones. The
 * setters keep the mesh, the bone handles and one weight per blend shape; BakeWorldVertices reads
 * all three and changes only its scratch storage and the warning flag. Setting a mesh or a bone
 * list allows the warning about unbound vertices once more.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    // A new mesh starts with every shape at 0, so no weight carries over from the previous one;
    // without a mesh the list is empty.
    m_Weights.assign(m_Mesh ? static_cast<size_t>(m_Mesh->blendShapeCount()) : 0, 0.0f);
    m_LoggedUnbound = false;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> list;
    list.reserve(m_Bones.size());
    for (const Ref<Transform>& bone : m_Bones) list.push_back(bone.Get());
    return list;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    m_Bones.clear();
    m_Bones.reserve(bones.size());
    // Null entries are kept, because a bone's place in the list is what the mesh's bone indices
    // and bind poses refer to.
    for (Transform* bone : bones) m_Bones.emplace_back(bone);
    m_LoggedUnbound = false;
}

Transform* SkinnedMeshRenderer::GetBone(int index) const {
    return index >= 0 && index < boneCount() ? m_Bones[static_cast<size_t>(index)].Get() : nullptr;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // The mesh may have gained shapes since it was set.
    return index >= 0 && static_cast<size_t>(index) < m_Weights.size() ? m_Weights[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!m_Mesh || index < 0 || index >= m_Mesh->blendShapeCount()) return;
    // The list grows only as far as needed: with 2 weights, setting index 4 makes it 5 long, with
    // 2 and 3 at zero.
    if (static_cast<size_t>(index) >= m_Weights.size()) m_Weights.resize(static_cast<size_t>(index) + 1, 0.0f);
    m_Weights[static_cast<size_t>(index)] = weight;
}

void SkinnedMeshRenderer::BakeWorldVertices(std::vector<glm::vec3>& out) const {
    out.clear();
    if (!m_Mesh) return;
    const Mesh& mesh = *m_Mesh;
    out.assign(mesh.vertices().begin(), mesh.vertices().end());
    for (size_t shape = 0; shape < m_Weights.size(); ++shape) {
        const Mesh::BlendShapeFrame* frame = mesh.GetBlendShapeFrame(static_cast<int>(shape));
        // A frame whose deltas do not match the vertex count is passed over, since the loop below
        // indexes both by v.
        if (!frame || m_Weights[shape] == 0 || frame->deltaVertices.size() != out.size()) continue;
        // The share of the frame's full shape, not clamped: with a frame weight of 100, 50 adds
        // half the deltas and 150 one and a half times.
        const float amount = m_Weights[shape] / frame->weight;
        for (size_t v = 0; v < out.size(); ++v) out[v] += frame->deltaVertices[v] * amount;
    }

    const glm::mat4 toWorld = transform()->localToWorldMatrix();
    const std::vector<BoneWeight>& weights = mesh.boneWeights();
    // Without one weight entry per vertex the mesh is placed rigidly by the renderer's object.
    if (weights.size() != out.size()) {
        for (glm::vec3& v : out) v = glm::vec3(toWorld * glm::vec4(v, 1.0f));
        return;
    }
    const std::vector<glm::mat4>& bindposes = mesh.bindposes();
    m_BoneMatrices.resize(m_Bones.size());
    // The flags are cleared on each call, as m_BoneMatrices may still hold matrices from an
    // earlier one.
    m_BoneValid.assign(m_Bones.size(), 0);
    for (size_t b = 0; b < m_Bones.size(); ++b) {
        Transform* bone = m_Bones[b].Get();
        if (!bone || b >= bindposes.size()) continue;
        // The bind pose takes a vertex into the bone's space and the bone takes it to the world,
        // so toWorld is not applied to bound vertices.
        m_BoneMatrices[b] = bone->localToWorldMatrix() * bindposes[b];
        m_BoneValid[b] = 1;
    }
    int unbound = 0;
    for (size_t v = 0; v < out.size(); ++v) {
        const BoneWeight& w = weights[v];
        glm::vec4 sum(0.0f);
        float total = 0;
        for (int i = 0; i < 4; ++i) {
            const int b = w.boneIndex[static_cast<size_t>(i)];
            const float weight = w.weight[static_cast<size_t>(i)];
            if (weight <= 0) continue;
            if (b < 0 || static_cast<size_t>(b) >= m_BoneValid.size() || !m_BoneValid[static_cast<size_t>(b)]) continue;
            sum += m_BoneMatrices[static_cast<size_t>(b)] * glm::vec4(out[v], 1.0f) * weight;
            total += weight;
        }
        // Dividing by the weight actually used makes up for skipped bones: with weights 0.6 and
        // 0.4 and the second bone gone, the sum is 0.6 of the position and is divided by 0.6.
        // Undivided, the vertex would be pulled towards the world origin.
        if (total > 0) {
            out[v] = glm::vec3(sum) / total;
        } else {
            out[v] = glm::vec3(toWorld * glm::vec4(out[v], 1.0f));
            ++unbound;
        }
    }
    if (unbound > 0 && !m_LoggedUnbound) {
        m_LoggedUnbound = true;
        Debug::LogWarning("SkinnedMeshRenderer: " + std::to_string(unbound) + " vertices of \"" + gameObject()->name() +
                          "\" reach no bone of its " + std::to_string(m_Bones.size()) + " and stay at the renderer");
    }
}

}  // namespace Engine
