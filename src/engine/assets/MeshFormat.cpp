/*
 * Turns a mesh into a flat run of bytes and back. Write and Read go through the same sections in
 * the same order, with no tags between them, so a change to one needs the same change in the other
 * and a new version number. Read fills a fresh mesh section by section, checking each count before
 * it sizes a vector from it. The vertex count comes first because the later sections are checked
 * against it. A failed check returns a reason, and the partly filled mesh is dropped.
 */
#include "engine/assets/MeshFormat.h"

#include <bit>
#include <cstring>
#include <string>

#include "engine/base/ByteCursor.h"
#include "engine/rendering/Mesh.h"

namespace Engine {
namespace {

constexpr char kMeshMagic[4] = {'N', 'M', 'S', 'H'};

class MeshWriter {
public:
    // Takes a 64-bit value so that container sizes can be passed without a cast; four bytes are
    // written.
    void U32(std::uint64_t value) { PutNumber(m_Out, value, 4); }
    // Stores the float's exact bits, which MeshReader::F turns back, so a value survives the round
    // trip unchanged.
    void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
    // Reads `count` floats in a row from the address of the first. Callers pass the first
    // component of a glm vector or matrix, whose components lie side by side.
    void Vec(const float* values, int count) {
        for (int i = 0; i < count; ++i) F32(values[i]);
    }
    void Text(std::string_view text) { PutText(m_Out, text); }
    // Moves the buffer out, so it comes last, when the writing is done.
    std::vector<std::uint8_t> Take() { return std::move(m_Out); }
    std::vector<std::uint8_t>& bytes() { return m_Out; }

private:
    std::vector<std::uint8_t> m_Out;
};

// Reads forward; every read checks what is left first.
class MeshReader {
public:
    explicit MeshReader(std::span<const std::uint8_t> bytes) : m_Cursor(bytes) {}

    std::size_t left() const { return m_Cursor.left(); }
    // `value` is set after the read has succeeded; on a failure it keeps what it held.
    bool U(std::uint32_t& value) {
        std::uint64_t wide = 0;
        if (!m_Cursor.Number(wide, 4)) return false;
        value = static_cast<std::uint32_t>(wide);
        return true;
    }
    bool F(float& value) {
        std::uint32_t raw = 0;
        if (!U(raw)) return false;
        value = std::bit_cast<float>(raw);
        return true;
    }
    // A count of items of `itemBytes` each that the bytes left can hold.
    bool Count(std::uint32_t& count, std::size_t itemBytes) { return U(count) && count <= left() / itemBytes; }
    bool Floats(float* out, int count) {
        for (int i = 0; i < count; ++i)
            if (!F(out[i])) return false;
        return true;
    }
    bool Text(std::string& text) { return m_Cursor.Text(text); }

private:
    ByteCursor m_Cursor;
};

Error MeshTruncated(const char* part) { return Error{std::string("the mesh data ends inside its ") + part}; }

}  // namespace

std::vector<std::uint8_t> MeshFormat::Write(const Mesh& mesh) {
    MeshWriter out;
    // The magic replaces the buffer's contents, so it has to go in before the first number.
    out.bytes().assign(std::begin(kMeshMagic), std::end(kMeshMagic));
    out.U32(kVersion);
    out.U32(mesh.vertices().size());
    for (const glm::vec3& v : mesh.vertices()) out.Vec(&v.x, 3);
    out.U32(mesh.uv().size());
    for (const glm::vec2& uv : mesh.uv()) out.Vec(&uv.x, 2);
    out.U32(static_cast<std::uint32_t>(mesh.subMeshCount()));
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int>& triangles = mesh.GetTriangles(s);
        out.U32(triangles.size());
        for (int index : triangles) out.U32(static_cast<std::uint32_t>(index));
    }
    out.U32(mesh.boneWeights().size());
    for (const BoneWeight& w : mesh.boneWeights()) {
        // An index of -1 is written as 0xffffffff, which Read turns back into -1.
        for (int index : w.boneIndex) out.U32(static_cast<std::uint32_t>(index));
        out.Vec(w.weight.data(), 4);
    }
    out.U32(mesh.bindposes().size());
    for (const glm::mat4& pose : mesh.bindposes()) out.Vec(&pose[0][0], 16);
    out.U32(static_cast<std::uint32_t>(mesh.blendShapeCount()));
    for (int s = 0; s < mesh.blendShapeCount(); ++s) {
        const std::string& name = mesh.GetBlendShapeName(s);
        out.Text(name);
        const Mesh::BlendShapeFrame* frame = mesh.GetBlendShapeFrame(s);
        out.F32(frame->weight);
        // No count is written for the deltas: the reader takes one per vertex, so the frame must
        // hold exactly that many.
        for (const glm::vec3& d : frame->deltaVertices) out.Vec(&d.x, 3);
    }
    return out.Take();
}

ErrorOr<std::shared_ptr<Mesh>> MeshFormat::Read(std::span<const std::uint8_t> bytes) {
    // The length is tested first, so that memcmp does not look past the end of shorter data.
    if (bytes.size() < sizeof kMeshMagic || std::memcmp(bytes.data(), kMeshMagic, sizeof kMeshMagic) != 0)
        return Error{"the data is no mesh"};
    MeshReader in(bytes.subspan(sizeof kMeshMagic));
    std::uint32_t version = 0;
    if (!in.U(version) || version != kVersion) return Error{"the mesh version is not " + std::to_string(kVersion)};
    auto mesh = std::make_shared<Mesh>();

    std::uint32_t vertexCount = 0;
    // A vertex takes 12 bytes, three floats of four. With 100 bytes left, a count of 8 passes and
    // 9 is refused before memory is taken for it.
    if (!in.Count(vertexCount, 12)) return MeshTruncated("vertices");
    std::vector<glm::vec3> vertices(vertexCount);
    // The result needs no check, as Count has made sure that the bytes for these floats are there.
    // The other loops below that ignore a result rest on the same check.
    for (glm::vec3& v : vertices) in.Floats(&v.x, 3);
    mesh->SetVertices(std::move(vertices));

    std::uint32_t uvCount = 0;
    if (!in.Count(uvCount, 8)) return MeshTruncated("texture coordinates");
    if (uvCount != 0 && uvCount != vertexCount) return Error{"the mesh has texture coordinates for some vertices only"};
    std::vector<glm::vec2> uv(uvCount);
    for (glm::vec2& t : uv) in.Floats(&t.x, 2);
    mesh->SetUV(std::move(uv));

    std::uint32_t subMeshes = 0;
    // Four bytes is the least a sub-mesh takes, its index count with no indices. A mesh needs at
    // least one sub-mesh, so 0 is refused too.
    if (!in.Count(subMeshes, 4) || subMeshes == 0) return MeshTruncated("sub-meshes");
    mesh->SetSubMeshCount(static_cast<int>(subMeshes));
    for (std::uint32_t s = 0; s < subMeshes; ++s) {
        std::uint32_t count = 0;
        if (!in.Count(count, 4)) return MeshTruncated("triangles");
        if (count % 3 != 0) return Error{"sub-mesh " + std::to_string(s) + " holds no whole triangles"};
        std::vector<int> triangles(count);
        for (int& index : triangles) {
            std::uint32_t value = 0;
            in.U(value);
            // Compared while still unsigned, before the cast to int, so a huge value cannot slip
            // through as a negative index. In a mesh without vertices no index passes.
            if (value >= vertexCount) return Error{"sub-mesh " + std::to_string(s) + " names a vertex past the mesh"};
            index = static_cast<int>(value);
        }
        mesh->SetTriangles(std::move(triangles), static_cast<int>(s));
    }

    std::uint32_t weightCount = 0;
    // 32 bytes a vertex: four indices and four weights of four bytes each.
    if (!in.Count(weightCount, 32)) return MeshTruncated("bone weights");
    if (weightCount != 0 && weightCount != vertexCount)
        return Error{"the mesh has bone weights for some vertices only"};
    std::vector<BoneWeight> weights(weightCount);
    for (BoneWeight& w : weights) {
        for (int& index : w.boneIndex) {
            std::uint32_t value = 0;
            in.U(value);
            // An index the renderer's list cannot have reads as no bone.
            index = value > 0x7fffffffu ? -1 : static_cast<int>(value);
        }
        in.Floats(w.weight.data(), 4);
    }
    mesh->SetBoneWeights(std::move(weights));

    std::uint32_t poseCount = 0;
    if (!in.Count(poseCount, 64)) return MeshTruncated("bind poses");
    std::vector<glm::mat4> poses(poseCount);
    for (glm::mat4& pose : poses) in.Floats(&pose[0][0], 16);
    mesh->SetBindposes(std::move(poses));

    std::uint32_t shapeCount = 0;
    // The least a shape can take: 2 bytes of name length, 4 of weight and 12 for each vertex, so
    // 1206 bytes with 100 vertices. The size_t constant makes the product be worked out in size_t.
    // With no vertices the divisor is still 6, not 0.
    if (!in.Count(shapeCount, 2 + 4 + std::size_t{12} * vertexCount)) return MeshTruncated("blend shapes");
    for (std::uint32_t s = 0; s < shapeCount; ++s) {
        std::string name;
        float weight = 0;
        // The check above counted the names as empty. Now that the real name is read, the room for
        // the deltas is checked again.
        if (!in.Text(name) || !in.F(weight) || in.left() / 12 < vertexCount) return MeshTruncated("blend shapes");
        // Written as a negation so that NaN is refused as well; `weight <= 0` would let it
        // through.
        if (!(weight > 0)) return Error{"blend shape \"" + name + "\" has a frame weight not above 0"};
        if (mesh->GetBlendShapeIndex(name) >= 0) return Error{"two blend shapes are named \"" + name + "\""};
        std::vector<glm::vec3> deltas(vertexCount);
        for (glm::vec3& d : deltas) in.Floats(&d.x, 3);
        mesh->AddBlendShapeFrame(name, weight, std::move(deltas));
    }
    if (in.left() != 0) return Error{"the mesh data goes on past its end"};
    // The bounds are not part of the data, so they are worked out from the vertices just read.
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Engine
