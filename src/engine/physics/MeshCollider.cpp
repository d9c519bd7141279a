#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {
namespace {

// Möller–Trumbore: the distance along the ray to the triangle, or a negative
// value when the ray is parallel to it, misses it or meets it behind the origin.
float IntersectTriangle(const Ray& ray, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 ab = b - a;
    glm::vec3 ac = c - a;
    glm::vec3 p = glm::cross(ray.direction, ac);
    float det = glm::dot(ab, p);
    if (std::abs(det) < 1e-12f) return -1;
    float inverse = 1.0f / det;
    glm::vec3 s = ray.origin - a;
    float u = glm::dot(s, p) * inverse;
    if (u < 0 || u > 1) return -1;
    glm::vec3 q = glm::cross(s, ab);
    float v = glm::dot(ray.direction, q) * inverse;
    if (v < 0 || u + v > 1) return -1;
    return glm::dot(ac, q) * inverse;
}

}  // namespace

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!m_Mesh || glm::dot(ray.direction, ray.direction) == 0) return false;
    const auto& vertices = m_Mesh->vertices();
    const auto& triangles = m_Mesh->triangles();
    glm::mat4 toWorld = transform()->localToWorldMatrix();
    auto world = [&](int index) { return glm::vec3(toWorld * glm::vec4(vertices[static_cast<size_t>(index)], 1.0f)); };
    float best = maxDistance;
    bool found = false;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        glm::vec3 a = world(triangles[i]);
        glm::vec3 b = world(triangles[i + 1]);
        glm::vec3 c = world(triangles[i + 2]);
        float t = IntersectTriangle(ray, a, b, c);
        if (t < 0 || t > best) continue;
        best = t;
        found = true;
        glm::vec3 normal = glm::cross(b - a, c - a);
        // The face turned towards the ray's origin.
        if (glm::dot(normal, ray.direction) > 0) normal = -normal;
        hit.normal = glm::normalize(normal);
    }
    if (!found) return false;
    hit.point = ray.GetPoint(best);
    hit.distance = best;
    hit.collider = const_cast<MeshCollider*>(this);
    return true;
}

}  // namespace Engine
