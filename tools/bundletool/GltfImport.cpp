/*
 * Turns one glTF model into bundle entries: a Prefab tree, with the meshes, materials and pictures
 * it refers to by asset name. Import loads the file through tinygltf and hands the parsed model to
 * an Importer, which first checks and places the scene's nodes, then writes the materials, then
 * walks the nodes to write meshes and JSON. Vertex, index, weight and bind matrix data goes
 * through AccessorReader, which checks byte ranges before it reads. Faults travel up as ErrorOr
 * values, gaining context on the way, and the first one ends the import. Positions, rotations and
 * bind poses are mirrored in z, so these conversions must stay in agreement.
 */
#include "bundletool/GltfImport.h"

#include <cstring>
#include <map>
#include <set>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_INCLUDE_JSON
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <tiny_gltf.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "engine/assets/MeshFormat.h"
#include "engine/base/CompactJson.h"
#include "engine/rendering/Mesh.h"

namespace NimboTools {
namespace {

namespace fs = std::filesystem;
using Engine::Error;
using Engine::ErrorOr;
using Entry = Engine::AssetBundleFormat::Entry;

// AddMaterial picks between these two by the material's alpha mode alone; the default material,
// which has no alpha mode, takes the opaque one.
constexpr const char* kOpaqueShader = "Unlit/Texture";
constexpr const char* kTransparentShader = "Unlit/Transparent";

// A picture is kept as the bytes of its file (PNG or JPEG), which the
// engine decodes as a texture asset.
bool KeepImageFile(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void*) {
    // The bytes go into the field that normally holds decoded pixels, so nothing after this may
    // treat it as pixels. A negative size counts as 0 and leaves the picture empty, which
    // TextureAsset reports once a material uses it.
    image->image.assign(bytes, bytes + std::max(size, 0));
    return true;
}

// Reads one accessor into numbers, `components` per element, after checking
// that its view and buffer hold every byte it names; sparse accessors are
// laid over their base (zeros without a view).
class AccessorReader {
public:
    explicit AccessorReader(const tinygltf::Model& model) : m_Model(model) {}

    // The result is flat, element after element: a VEC3 accessor with 5 elements gives 15 numbers,
    // and element i starts at i * 3. Doubles hold every 32-bit integer and float exactly, so one
    // return type serves indices, joints and positions alike. `what` names the data in error
    // messages.
    ErrorOr<std::vector<double>> Read(int index, int type, const std::string& what) const {
        if (index < 0 || static_cast<size_t>(index) >= m_Model.accessors.size())
            return Error{what + " names the accessor " + std::to_string(index) + ", which the file does not have"};
        const tinygltf::Accessor& accessor = m_Model.accessors[static_cast<size_t>(index)];
        if (accessor.type != type) return Error{what + ": accessor " + std::to_string(index) + " has the wrong type"};
        const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(type));
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
        if (components <= 0 || size <= 0)
            return Error{what + ": accessor " + std::to_string(index) + " has an unknown component type"};
        // Starts at zero because an accessor may have no view; its elements then stay zero unless
        // the sparse part replaces them.
        std::vector<double> values(accessor.count * static_cast<size_t>(components), 0.0);
        if (accessor.bufferView >= 0) {
            ErrorOr<bool> read = ReadRun(accessor.bufferView, accessor.byteOffset, accessor.count, components,
                                         accessor.componentType, accessor.normalized, values.data(), what);
            if (!read) return Error{read.error()};
        }
        // Must follow the base read, since it overwrites whole elements of it. Both runs hold
        // `count` entries: the i-th index says which element the i-th replacement goes to. With
        // VEC3 data, index 7 replaces values[21] to values[23].
        if (accessor.sparse.isSparse) {
            const auto& sparse = accessor.sparse;
            const size_t count = static_cast<size_t>(std::max(sparse.count, 0));
            std::vector<double> at(count), replaced(count * static_cast<size_t>(components));
            ErrorOr<bool> read = ReadRun(sparse.indices.bufferView, static_cast<size_t>(sparse.indices.byteOffset),
                                         count, 1, sparse.indices.componentType, false, at.data(), what);
            if (!read) return Error{read.error()};
            read = ReadRun(sparse.values.bufferView, static_cast<size_t>(sparse.values.byteOffset), count, components,
                           accessor.componentType, accessor.normalized, replaced.data(), what);
            if (!read) return Error{read.error()};
            for (size_t i = 0; i < count; ++i) {
                // The index comes from the file and is about to become a write position, so it has
                // to be compared with the element count first.
                if (at[i] < 0 || at[i] >= static_cast<double>(accessor.count))
                    return Error{what + ": a sparse index lies past its accessor"};
                std::memcpy(&values[static_cast<size_t>(at[i]) * static_cast<size_t>(components)],
                            &replaced[i * static_cast<size_t>(components)],
                            sizeof(double) * static_cast<size_t>(components));
            }
        }
        return values;
    }
    size_t Count(int index) const { return m_Model.accessors[static_cast<size_t>(index)].count; }

private:
    // Reads `count` elements of one buffer view into `out`, which must have room for count *
    // components numbers. `offset` counts from the start of the view, not of the buffer. Base
    // data, sparse indices and sparse values all come through here, so the range checks apply to
    // each of them.
    ErrorOr<bool> ReadRun(int viewIndex, size_t offset, size_t count, int components, int componentType,
                          bool normalized, double* out, const std::string& what) const {
        if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= m_Model.bufferViews.size())
            return Error{what + " names a buffer view the file does not have"};
        const tinygltf::BufferView& view = m_Model.bufferViews[static_cast<size_t>(viewIndex)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= m_Model.buffers.size())
            return Error{what + " names a buffer the file does not have"};
        const std::vector<unsigned char>& buffer = m_Model.buffers[static_cast<size_t>(view.buffer)].data;
        const size_t size =
            static_cast<size_t>(tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(componentType)));
        // Component reads at most 4 bytes, so 8-byte components are refused here.
        if (size == 0 || size > 4) return Error{what + " has an unknown component type"};
        const size_t element = size * static_cast<size_t>(components);
        // A stride of 0 means the elements are packed with no gap. Otherwise it is the distance
        // between element starts, as in interleaved vertex data.
        const size_t stride = view.byteStride ? view.byteStride : element;
        // Written as a subtraction after the first comparison, because adding offset and length
        // taken from the file could wrap around and pass.
        if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
            return Error{what + ": a buffer view reaches past its buffer"};
        // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
        // stride 16 need 2 * 16 + 12 = 44 bytes. The order of the tests matters: the offset test
        // keeps the subtractions from wrapping, and the division proves that (count - 1) * stride
        // cannot overflow before it is multiplied. The divisor is never 0, since the stride is at
        // least one element. An empty run skips the test.
        if (count > 0 &&
            (stride < element || offset > view.byteLength || (count - 1) > (view.byteLength - offset) / stride ||
             (count - 1) * stride + element > view.byteLength - offset))
            return Error{what + ": an accessor reaches past its buffer view"};
        const unsigned char* base = buffer.data() + view.byteOffset + offset;
        for (size_t i = 0; i < count; ++i)
            for (int c = 0; c < components; ++c)
                out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] =
                    Component(base + i * stride + static_cast<size_t>(c) * size, componentType, normalized);
        return true;
    }

    // Decodes one number. Normalized integers are scaled to 0..1 or -1..1; floats and 32-bit
    // unsigned integers ignore the flag. Wider values are copied out with memcpy because a file
    // offset need not be aligned for their type.
    static double Component(const unsigned char* at, int type, bool normalized) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                std::memcpy(&f, at, 4);
                return f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? at[0] / 255.0 : at[0];
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                const auto v = static_cast<signed char>(at[0]);
                // A signed byte reaches one step further down than up: -128 / 127 is about -1.008,
                // so it is clamped to -1. The 16-bit case below does the same for -32768.
                return normalized ? std::max(v / 127.0, -1.0) : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t v;
                std::memcpy(&v, at, 2);
                return normalized ? v / 65535.0 : v;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                std::int16_t v;
                std::memcpy(&v, at, 2);
                return normalized ? std::max(v / 32767.0, -1.0) : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t v;
                std::memcpy(&v, at, 4);
                return v;
            }
            default: return 0;
        }
    }

    // Held by reference, so the model must outlive the reader.
    const tinygltf::Model& m_Model;
};

// glTF is right-handed, the engine left-handed: z is negated.
glm::mat4 ToEngine(const glm::mat4& m) {
    // The flip is its own inverse, so putting it on both sides makes the matrix take and give
    // engine coordinates. A translation of (1, 2, 3) becomes (1, 2, -3); the entry that maps z to
    // z is negated twice and keeps its sign.
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    return flip * m * flip;
}

// Converts one parsed model, once: Run moves the entries out at its end, so a second import needs
// a new Importer. The steps lean on each other: Place checks the indices NodeJson uses unchecked
// and fills m_PathOf for BonePath, and AddMaterial fills the names RendererJson looks up.
class Importer {
public:
    Importer(const tinygltf::Model& model, std::string stem)
        : m_Model(model), m_Reader(model), m_Stem(std::move(stem)) {}

    ErrorOr<std::vector<Entry>> Run() {
        if (m_Model.scenes.empty()) return Error{"the file has no scene"};
        // A file that names no default scene gives a negative index here, and its first scene is
        // taken. Nodes outside the chosen scene are not imported.
        const int sceneIndex = m_Model.defaultScene >= 0 ? m_Model.defaultScene : 0;
        if (static_cast<size_t>(sceneIndex) >= m_Model.scenes.size()) return Error{"the default scene does not exist"};
        const tinygltf::Scene& scene = m_Model.scenes[static_cast<size_t>(sceneIndex)];
        if (scene.nodes.empty()) return Error{"the scene has no node"};
        // Every root is placed before any node is written, because a skin may name a joint that
        // lies in a later branch or under another root.
        for (int index : scene.nodes) {
            ErrorOr<bool> placed = Place(index, {});
            if (!placed) return Error{placed.error()};
        }
        // All materials are written, including those no mesh uses, and before NodeJson runs,
        // because RendererJson expects to find their names.
        for (size_t i = 0; i < m_Model.materials.size(); ++i) {
            ErrorOr<bool> added = AddMaterial(static_cast<int>(i));
            if (!added) return Error{added.error()};
        }
        nlohmann::json root;
        // A lone root node becomes the prefab's root itself. Several roots are put under an added
        // root without a transform, which is the step up that BonePath counts on when two nodes
        // share no ancestor.
        if (scene.nodes.size() == 1) {
            ErrorOr<nlohmann::json> node = NodeJson(scene.nodes[0]);
            if (!node) return Error{node.error()};
            root = node.TakeValue();
        } else {
            root = {{"children", nlohmann::json::array()}};
            for (int index : scene.nodes) {
                ErrorOr<nlohmann::json> node = NodeJson(index);
                if (!node) return Error{node.error()};
                root["children"].push_back(node.TakeValue());
            }
        }
        // Replaces the node's own name when there is one root. Bone paths survive this, because
        // every node then shares that root and BonePath never writes its name.
        root["name"] = m_Stem;
        std::string text = Engine::CompactJson(root);
        // The bare stem needs no UniqueName: the other assets' names start with the stem and a
        // dot, so none can equal it.
        m_Entries.push_back({m_Stem, "Prefab", std::vector<std::uint8_t>(text.begin(), text.end())});
        return std::move(m_Entries);
    }

private:
    // Textures, materials and meshes share one set of names, so two assets of different types
    // cannot clash either. The first to ask keeps the plain name: a second "car.Body" becomes
    // "car.Body#1", a third "car.Body#2". A suffixed name is itself tested against the set before
    // it is accepted.
    std::string UniqueName(const std::string& wanted) {
        std::string name = wanted;
        for (int n = 1; !m_Names.insert(name).second; ++n) name = wanted + "#" + std::to_string(n);
        return name;
    }

    // Throws if the material was not added first; -1 stands for the default material.
    std::string MaterialName(int index) const { return m_MaterialNames.at(index); }

    // The asset of a glTF texture's picture, made once.
    ErrorOr<std::string> TextureAsset(int textureIndex) {
        if (static_cast<size_t>(textureIndex) >= m_Model.textures.size())
            return Error{"names a texture the file does not have"};
        const int source = m_Model.textures[static_cast<size_t>(textureIndex)].source;
        if (source < 0 || static_cast<size_t>(source) >= m_Model.images.size())
            return Error{"names a texture without a picture"};
        // Looked up by picture, not by texture, so two glTF textures that share one picture give a
        // single asset.
        if (auto made = m_ImageNames.find(source); made != m_ImageNames.end()) return made->second;
        const tinygltf::Image& image = m_Model.images[static_cast<size_t>(source)];
        if (image.image.empty()) return Error{"names a picture without data"};
        std::string name =
            UniqueName(m_Stem + "." + (image.name.empty() ? "Image" + std::to_string(source) : image.name));
        m_Entries.push_back({name, "Texture2D", image.image});
        m_ImageNames[source] = name;
        return name;
    }

    // An index of -1 makes the default material: white, opaque and without a texture. It cannot
    // fail, because the only error comes from the texture lookup, which needs a real material.
    ErrorOr<bool> AddMaterial(int index) {
        const tinygltf::Material* material = index >= 0 ? &m_Model.materials[static_cast<size_t>(index)] : nullptr;
        const std::string label = !material                ? "Default"
                                  : material->name.empty() ? std::to_string(index)
                                                           : material->name;
        nlohmann::json properties = nlohmann::json::object();
        std::vector<double> color{1, 1, 1, 1};
        if (material && material->pbrMetallicRoughness.baseColorFactor.size() == 4)
            color = material->pbrMetallicRoughness.baseColorFactor;
        properties["_Color"] = color;
        // Written only if some channel is above 0, so a material that does not glow carries no
        // such property. Its alpha is set to 1, as glTF gives three numbers only.
        if (material && material->emissiveFactor.size() == 3 &&
            (material->emissiveFactor[0] > 0 || material->emissiveFactor[1] > 0 || material->emissiveFactor[2] > 0))
            properties["_EmissionColor"] = {material->emissiveFactor[0], material->emissiveFactor[1],
                                            material->emissiveFactor[2], 1.0};
        // The other alpha modes, such as "MASK", get the opaque shader.
        const bool transparent = material && material->alphaMode == "BLEND";
        // The name is claimed before the picture's, so when a material and its picture are both
        // called "Wood" the material becomes "stem.Wood" and a picture first used here
        // "stem.Wood#1".
        std::string name = UniqueName(m_Stem + "." + label);
        nlohmann::json json{{"shader", transparent ? kTransparentShader : kOpaqueShader}, {"properties", properties}};
        if (material && material->pbrMetallicRoughness.baseColorTexture.index >= 0) {
            ErrorOr<std::string> texture = TextureAsset(material->pbrMetallicRoughness.baseColorTexture.index);
            if (!texture) return Error{"the material \"" + label + "\" " + texture.error()};
            json["textures"] = {{"_MainTex", texture.value()}};
        }
        std::string text = Engine::CompactJson(json);
        m_Entries.push_back({name, "Material", std::vector<std::uint8_t>(text.begin(), text.end())});
        m_MaterialNames[index] = name;
        return true;
    }

    // Unnamed nodes are called by their index, such as "Node4". NodeJson and BonePath must both
    // take names from here, or bone paths would not match the prefab's nodes.
    std::string NodeName(int index) const {
        const std::string& name = m_Model.nodes[static_cast<size_t>(index)].name;
        return name.empty() ? "Node" + std::to_string(index) : name;
    }

    // Notes every node's path from its scene root (`path`: its ancestors),
    // checking the tree first.
    ErrorOr<bool> Place(int index, std::vector<int> path) {
        if (index < 0 || static_cast<size_t>(index) >= m_Model.nodes.size())
            return Error{"a node list names the node " + std::to_string(index) + ", which the file does not have"};
        // Keeps the recursion here, and later in NodeJson, finite. A node with 64 ancestors still
        // passes and one with 65 fails, so the longest chain is 65 nodes.
        if (std::find(path.begin(), path.end(), index) != path.end() || path.size() > 64)
            return Error{"the node " + std::to_string(index) + " is its own ancestor or the tree is too deep"};
        // m_PathOf holds one path a node, so a second parent would make bone paths ambiguous. A
        // node listed twice among the scene's roots is caught here as well.
        if (m_PathOf.contains(index)) return Error{"the node \"" + NodeName(index) + "\" has two parents"};
        path.push_back(index);
        const tinygltf::Node& node = m_Model.nodes[static_cast<size_t>(index)];
        if (!node.matrix.empty())
            return Error{"the node \"" + NodeName(index) +
                         "\" gives a matrix; only translation, rotation and scale are imported"};
        // After these checks a list is either empty or of full length, so NodeJson can take the
        // length as the sign that the value was given.
        if (!node.translation.empty() && node.translation.size() != 3) return Error{"a translation is not 3 numbers"};
        if (!node.rotation.empty() && node.rotation.size() != 4) return Error{"a rotation is not 4 numbers"};
        if (!node.scale.empty() && node.scale.size() != 3) return Error{"a scale is not 3 numbers"};
        // Stored with the node itself as the last element, which BonePath relies on when it counts
        // steps up.
        m_PathOf[index] = path;
        for (int child : node.children) {
            ErrorOr<bool> placed = Place(child, path);
            if (!placed) return Error{placed.error()};
        }
        return true;
    }

    // Works only on nodes Place has accepted, as it indexes them unchecked. Children are written
    // before the node's own renderer, so their meshes come earlier in the entries and claim their
    // names first.
    ErrorOr<nlohmann::json> NodeJson(int index) {
        const tinygltf::Node& node = m_Model.nodes[static_cast<size_t>(index)];
        const std::string name = NodeName(index);
        nlohmann::json json = {{"name", name}};
        nlohmann::json transform = {{"type", "Transform"}};
        if (node.translation.size() == 3)
            transform["localPosition"] = {node.translation[0], node.translation[1], -node.translation[2]};
        // Mirroring z reverses turns about x and y but not about z, hence the two negated parts. A
        // quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), while one
        // about z stays the same. Scale has no direction and needs no change.
        if (node.rotation.size() == 4)
            transform["localRotation"] = {-node.rotation[0], -node.rotation[1], node.rotation[2], node.rotation[3]};
        if (node.scale.size() == 3) transform["localScale"] = {node.scale[0], node.scale[1], node.scale[2]};
        json["transform"] = transform;
        nlohmann::json children = nlohmann::json::array();
        for (int child : node.children) {
            ErrorOr<nlohmann::json> made = NodeJson(child);
            if (!made) return Error{made.error()};
            children.push_back(made.TakeValue());
        }
        if (!children.empty()) json["children"] = children;
        if (node.mesh >= 0) {
            ErrorOr<nlohmann::json> renderer = RendererJson(index, name);
            if (!renderer) return Error{renderer.error()};
            json["components"] = nlohmann::json::array({renderer.TakeValue()});
        }
        return json;
    }

    // The path from node `from` to node `to` in the engine's bone form.
    ErrorOr<std::string> BonePath(int from, int to) {
        auto toPath = m_PathOf.find(to);
        if (toPath == m_PathOf.end()) return Error{"the joint \"" + NodeName(to) + "\" is not in the scene"};
        // Both lists start at a scene root; under several roots the template's root joins them.
        const std::vector<int>& a = m_PathOf.at(from);
        const std::vector<int>& b = toPath->second;
        size_t common = 0;
        while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
        std::string path;
        for (size_t i = common; i < a.size(); ++i) path += path.empty() ? ".." : "/..";
        for (size_t i = common; i < b.size(); ++i) path += (path.empty() ? "" : "/") + NodeName(b[i]);
        return path;
    }

    // Writes the node's mesh as an asset and gives the component that refers to it. The component
    // is a SkinnedMeshRenderer whether or not the node has a skin. A glTF mesh used by two nodes
    // is converted twice, once under each node's name.
    ErrorOr<nlohmann::json> RendererJson(int nodeIndex, const std::string& nodeName) {
        const tinygltf::Node& node = m_Model.nodes[static_cast<size_t>(nodeIndex)];
        if (static_cast<size_t>(node.mesh) >= m_Model.meshes.size())
            return Error{"the node \"" + nodeName + "\" names a mesh the file does not have"};
        const tinygltf::Mesh& source = m_Model.meshes[static_cast<size_t>(node.mesh)];
        const std::string what = "the mesh of \"" + nodeName + "\"";
        ErrorOr<Engine::Mesh> mesh = MeshOf(source, node.skin >= 0, what);
        if (!mesh) return Error{mesh.error()};
        nlohmann::json renderer = {{"type", "SkinnedMeshRenderer"}};
        nlohmann::json materials = nlohmann::json::array();
        // One material for each primitive, in order, repeats included: MeshOf makes one sub-mesh
        // for each primitive in the same order, and the two lists must match.
        for (const tinygltf::Primitive& primitive : source.primitives) {
            const int material = primitive.material;
            if (material >= static_cast<int>(m_Model.materials.size()))
                return Error{what + " names a material the file does not have"};
            // Made on the first primitive that names no material and shared by the later ones.
            if (material < 0 && !m_MaterialNames.contains(-1)) (void)AddMaterial(-1);  // a plain white one
            materials.push_back({{"asset", MaterialName(std::max(material, -1))}});
        }
        renderer["sharedMaterials"] = materials;
        // Has to come before the mesh is written out below, because Skin adds the bind poses to
        // it.
        if (node.skin >= 0) {
            ErrorOr<bool> skinned = Skin(node.skin, nodeIndex, mesh.value(), renderer, what);
            if (!skinned) return Error{skinned.error()};
        }
        std::string meshName = UniqueName(m_Stem + "." + nodeName);
        m_Entries.push_back({meshName, Engine::Mesh::kAssetType, Engine::MeshFormat::Write(mesh.value())});
        renderer["sharedMesh"] = {{"asset", meshName}};
        return renderer;
    }

    // Adds the bones and root bone to the renderer's JSON and the bind poses to the mesh. The
    // three follow the order of the skin's joints, since the vertices' bone indices count into
    // that list.
    ErrorOr<bool> Skin(int skinIndex, int nodeIndex, Engine::Mesh& mesh, nlohmann::json& renderer,
                       const std::string& what) {
        if (static_cast<size_t>(skinIndex) >= m_Model.skins.size())
            return Error{what + " names a skin the file does not have"};
        const tinygltf::Skin& skin = m_Model.skins[static_cast<size_t>(skinIndex)];
        // The joint numbers were read in MeshOf without knowledge of the skin, so they are checked
        // against its length here: with 20 joints the highest allowed is 19.
        for (const Engine::BoneWeight& weight : mesh.boneWeights())
            for (int bone : weight.boneIndex)
                if (bone >= static_cast<int>(skin.joints.size()))
                    return Error{what + " names a joint past its skin's " + std::to_string(skin.joints.size())};
        nlohmann::json bones = nlohmann::json::array();
        for (int joint : skin.joints) {
            if (joint < 0 || static_cast<size_t>(joint) >= m_Model.nodes.size())
                return Error{what + "'s skin names a joint node the file does not have"};
            ErrorOr<std::string> path = BonePath(nodeIndex, joint);
            if (!path) return Error{path.error()};
            bones.push_back(path.value());
        }
        renderer["bones"] = bones;
        // Without a named skeleton node the first joint serves as root; a skin without joints gets
        // no root bone.
        const int root = skin.skeleton >= 0 ? skin.skeleton : skin.joints.empty() ? -1 : skin.joints.front();
        if (root >= static_cast<int>(m_Model.nodes.size())) return Error{what + "'s skin names no skeleton node"};
        if (root >= 0) {
            ErrorOr<std::string> path = BonePath(nodeIndex, root);
            if (!path) return Error{path.error()};
            renderer["rootBone"] = path.value();
        }
        // A skin without inverse bind matrices keeps the identity for each joint, as glTF defines
        // it.
        std::vector<glm::mat4> poses(skin.joints.size(), glm::mat4(1.0f));
        if (skin.inverseBindMatrices >= 0) {
            ErrorOr<std::vector<double>> matrices =
                m_Reader.Read(skin.inverseBindMatrices, TINYGLTF_TYPE_MAT4, what + "'s inverse bind matrices");
            if (!matrices) return Error{matrices.error()};
            if (matrices.value().size() != skin.joints.size() * 16)
                return Error{what + "'s skin has not one inverse bind matrix a joint"};
            for (size_t j = 0; j < poses.size(); ++j) {
                glm::mat4 m;
                // glTF and glm both store matrices column by column, so the 16 numbers are copied
                // in order without a transpose.
                for (int k = 0; k < 16; ++k)
                    (&m[0][0])[k] = static_cast<float>(matrices.value()[j * 16 + static_cast<size_t>(k)]);
                poses[j] = ToEngine(m);
            }
        }
        mesh.SetBindposes(std::move(poses));
        return true;
    }

    // Joins all primitives into one vertex list and keeps each one's triangles as a sub-mesh. The
    // uv, weight and blend shape lists are grown along with the positions, so one vertex number
    // fits all of them even where a primitive lacks some of the data.
    ErrorOr<Engine::Mesh> MeshOf(const tinygltf::Mesh& source, bool skinned, const std::string& what) {
        Engine::Mesh mesh;
        std::vector<glm::vec3> positions;
        std::vector<glm::vec2> uv;
        std::vector<Engine::BoneWeight> weights;
        std::vector<std::vector<int>> subMeshes;
        std::vector<std::vector<glm::vec3>> deltas;
        bool anyUv = false;
        for (size_t p = 0; p < source.primitives.size(); ++p) {
            const tinygltf::Primitive& primitive = source.primitives[p];
            const std::string part = what + ", primitive " + std::to_string(p);
            // A mode of -1 means none was given, and glTF's default is triangles.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
                return Error{part + " is not a triangle list"};
            auto position = primitive.attributes.find("POSITION");
            if (position == primitive.attributes.end()) return Error{part + " has no positions"};
            ErrorOr<std::vector<double>> read =
                m_Reader.Read(position->second, TINYGLTF_TYPE_VEC3, part + "'s positions");
            if (!read) return Error{read.error()};
            // Where this primitive's vertices start in the joined list. Its own numbers are moved
            // up by this: after a primitive of 4 vertices, index 2 of the next becomes 6.
            const size_t first = positions.size();
            const size_t count = read.value().size() / 3;
            for (size_t v = 0; v < count; ++v)
                positions.push_back({read.value()[v * 3], read.value()[v * 3 + 1], -read.value()[v * 3 + 2]});
            uv.resize(positions.size());
            if (auto texcoord = primitive.attributes.find("TEXCOORD_0"); texcoord != primitive.attributes.end()) {
                ErrorOr<std::vector<double>> t = m_Reader.Read(texcoord->second, TINYGLTF_TYPE_VEC2, part + "'s uv");
                if (!t) return Error{t.error()};
                if (t.value().size() != count * 2) return Error{part + " has not one uv a vertex"};
                // glTF counts v from the picture's top, the engine from its bottom.
                for (size_t v = 0; v < count; ++v) uv[first + v] = {t.value()[v * 2], 1 - t.value()[v * 2 + 1]};
                // One primitive with uv is enough to give the whole mesh uv; the vertices of the
                // others then stay at (0, 0).
                anyUv = true;
            }
            // Grown even for a mesh without a skin, though the list is handed to the mesh only
            // when there is one.
            weights.resize(positions.size());
            if (skinned) {
                auto joints = primitive.attributes.find("JOINTS_0");
                auto amounts = primitive.attributes.find("WEIGHTS_0");
                if (joints == primitive.attributes.end() || amounts == primitive.attributes.end())
                    return Error{part + " is skinned without joints and weights"};
                ErrorOr<std::vector<double>> j = m_Reader.Read(joints->second, TINYGLTF_TYPE_VEC4, part + "'s joints");
                if (!j) return Error{j.error()};
                ErrorOr<std::vector<double>> w =
                    m_Reader.Read(amounts->second, TINYGLTF_TYPE_VEC4, part + "'s weights");
                if (!w) return Error{w.error()};
                if (j.value().size() != count * 4 || w.value().size() != count * 4)
                    return Error{part + " has not one joint set and weight set a vertex"};
                for (size_t v = 0; v < count; ++v)
                    for (size_t k = 0; k < 4; ++k) {
                        weights[first + v].boneIndex[k] = static_cast<int>(j.value()[v * 4 + k]);
                        weights[first + v].weight[k] = static_cast<float>(w.value()[v * 4 + k]);
                    }
            }
            std::vector<int> triangles;
            if (primitive.indices >= 0) {
                ErrorOr<std::vector<double>> idx =
                    m_Reader.Read(primitive.indices, TINYGLTF_TYPE_SCALAR, part + "'s indices");
                if (!idx) return Error{idx.error()};
                for (double i : idx.value()) {
                    // Compared with this primitive's own count, not the joined total, since a
                    // larger index would reach vertices of another primitive.
                    if (i < 0 || i >= static_cast<double>(count))
                        return Error{part + " names a vertex it does not have"};
                    triangles.push_back(static_cast<int>(first + static_cast<size_t>(i)));
                }
            } else {
                // Without indices each three vertices in a row form a triangle.
                for (size_t v = 0; v < count; ++v) triangles.push_back(static_cast<int>(first + v));
            }
            if (triangles.size() % 3 != 0) return Error{part + " holds no whole triangles"};
            subMeshes.push_back(std::move(triangles));
            // The first primitive sets the number of blend shapes. A shape spans the whole mesh,
            // so every primitive must bring its part of each one.
            if (p == 0) deltas.resize(primitive.targets.size());
            if (primitive.targets.size() != deltas.size())
                return Error{part + " has another number of blend shapes than the first primitive"};
            for (size_t t = 0; t < primitive.targets.size(); ++t) {
                // Done before the test for positions, so a primitive whose target moves no vertex
                // still fills its range with zero offsets and later ones land in the right place.
                deltas[t].resize(positions.size());
                auto target = primitive.targets[t].find("POSITION");
                if (target == primitive.targets[t].end()) continue;
                ErrorOr<std::vector<double>> d =
                    m_Reader.Read(target->second, TINYGLTF_TYPE_VEC3, part + "'s blend shape");
                if (!d) return Error{d.error()};
                if (d.value().size() != count * 3) return Error{part + " has a blend shape of another size"};
                // Offsets are mirrored like the positions they are added to.
                for (size_t v = 0; v < count; ++v)
                    deltas[t][first + v] = {d.value()[v * 3], d.value()[v * 3 + 1], -d.value()[v * 3 + 2]};
            }
        }
        if (positions.empty()) return Error{what + " has no vertex"};
        mesh.SetVertices(std::move(positions));
        if (anyUv) mesh.SetUV(std::move(uv));
        mesh.SetSubMeshCount(static_cast<int>(subMeshes.size()));
        for (size_t s = 0; s < subMeshes.size(); ++s) mesh.SetTriangles(std::move(subMeshes[s]), static_cast<int>(s));
        if (skinned) mesh.SetBoneWeights(std::move(weights));
        const tinygltf::Value& names = source.extras.IsObject() ? source.extras.Get("targetNames") : tinygltf::Value();
        std::set<std::string> seen;
        for (size_t t = 0; t < deltas.size(); ++t) {
            // Names come from the "targetNames" list in the mesh's extras, if there is one. Where
            // it is missing, too short or holds something other than text, the shape is called by
            // its number.
            std::string name = "Shape" + std::to_string(t);
            if (names.IsArray() && t < names.ArrayLen() && names.Get(static_cast<int>(t)).IsString())
                name = names.Get(static_cast<int>(t)).Get<std::string>();
            // A stand-by name can clash too: if the list holds only "Shape1", the second shape
            // also falls back to "Shape1" and the import fails.
            if (!seen.insert(name).second) return Error{what + " has two blend shapes named \"" + name + "\""};
            deltas[t].resize(static_cast<size_t>(mesh.vertexCount()));
            mesh.AddBlendShapeFrame(name, 100, std::move(deltas[t]));
        }
        mesh.RecalculateBounds();
        return mesh;
    }

private:
    const tinygltf::Model& m_Model;
    AccessorReader m_Reader;
    std::string m_Stem;
    // In the order they were made: a material's new picture comes before the material, and the
    // Prefab is last.
    std::vector<Entry> m_Entries;
    std::set<std::string> m_Names;
    std::map<int, std::string> m_MaterialNames;
    // Keyed by the index of the glTF image, not of the texture.
    std::map<int, std::string> m_ImageNames;
    // For each placed node, the node indices from its scene root down to itself.
    std::map<int, std::vector<int>> m_PathOf;
};

}  // namespace

// Gives the entries, or an error that starts with the file's path; the messages from below do not
// name the file, so it is added here. The model lives in this function because the Importer only
// refers to it.
ErrorOr<std::vector<Entry>> GltfImport::Import(const fs::path& file) {
    tinygltf::TinyGLTF loader;
    // Has to be set before loading, as the loader calls it while it parses the images.
    loader.SetImageLoader(&KeepImageFile, nullptr);
    tinygltf::Model model;
    std::string error, warning;
    const bool binary = file.extension() == ".glb";
    const bool loaded = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file.string())
                               : loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
    // The loader may fail with an empty error text, in which case its warning is the best account
    // there is. Warnings from a successful load are dropped.
    if (!loaded)
        return Error{file.generic_string() + ": is no readable glTF model: " + (error.empty() ? warning : error)};
    Importer importer(model, file.stem().string());
    ErrorOr<std::vector<Entry>> entries = importer.Run();
    if (!entries) return Error{file.generic_string() + ": " + entries.error()};
    return entries;
}

}  // namespace NimboTools
