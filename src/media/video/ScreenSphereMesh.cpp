/*
 * Builds a sphere section as a grid of 65 x 33 vertices and joins them into 4096 triangles.
 * Vertices are stored row by row from the bottom pole up, and the index arithmetic of the second
 * loop relies on that order.
 */
#include "media/video/ScreenSphereMesh.h"

#include <cmath>
#include <vector>

namespace Nimbo {
namespace {

constexpr int kSphereColumns = 64;
constexpr int kSphereRows = 32;
constexpr float kSpherePi = 3.14159265358979f;

}  // namespace

// At 360 degrees the first and last columns share their positions but have u 0 and 1; the extra
// column keeps the picture from running backwards across the seam.
std::shared_ptr<Engine::Mesh> MakeScreenSphereMesh(float degrees, float radius) {
    const float span = degrees * kSpherePi / 180.0f;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    for (int row = 0; row <= kSphereRows; ++row) {
        const float v = static_cast<float>(row) / kSphereRows;
        const float latitude = (v - 0.5f) * kSpherePi;
        for (int column = 0; column <= kSphereColumns; ++column) {
            const float u = static_cast<float>(column) / kSphereColumns;
            // Centred on the forward axis (+z), from the left (-x) to the right.
            const float longitude = (u - 0.5f) * span;
            vertices.emplace_back(radius * std::cos(latitude) * std::sin(longitude), radius * std::sin(latitude),
                                  radius * std::cos(latitude) * std::cos(longitude));
            uv.emplace_back(u, v);
        }
    }
    std::vector<int> triangles;
    const int stride = kSphereColumns + 1;
    for (int row = 0; row < kSphereRows; ++row)
        for (int column = 0; column < kSphereColumns; ++column) {
            // The corners of a cell: a and b below, c and d above. Row 1, column 2 gives 67, 68,
            // 132 and 133.
            const int a = row * stride + column;
            const int b = a + 1;
            const int c = a + stride;
            const int d = c + 1;
            // Both triangles run clockwise as seen from the centre; another order would turn their
            // faces outward.
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Nimbo
