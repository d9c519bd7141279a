#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/ErrorOr.h"

namespace Engine {

class Mesh;

// The bytes of a mesh asset in a bundle (type "Mesh", docs/ASSET_BUNDLES.md).
// All numbers little-endian, counts u32, floats IEEE f32:
//
//   "NMSH"  u32 version (1)  u32 vertex count V
//   V x 3 f32 positions
//   u32 uv count (0 or V), then uv count x 2 f32
//   u32 sub-mesh count (at least 1), per sub-mesh: u32 index count, indices u32
//   u32 bone weight count (0 or V), per vertex: 4 u32 bone indices, 4 f32 weights
//   u32 bind pose count, per pose: 16 f32 (column by column)
//   u32 blend shape count, per shape: u16 name length, name, f32 frame weight,
//                                    V x 3 f32 deltas
//
// Read checks every count against the bytes left before it reads, and every
// index against the vertex count, so a truncated or garbage asset gives a
// reason and never a read past the end or a mesh that indexes outside
// itself. Stateless; callable from any thread (the mesh it makes is then
// the caller's).
class MeshFormat {
public:
    static constexpr std::uint32_t kVersion = 1;

    static std::vector<std::uint8_t> Write(const Mesh& mesh);
    static ErrorOr<std::shared_ptr<Mesh>> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
