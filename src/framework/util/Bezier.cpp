/*
 * Evaluates Bézier curves by weighting control points with Bernstein polynomials. CubicLerp writes
 * out the three-point case in floats, while Caculate handles any degree and sums in double before
 * narrowing to float.
 */
#include "framework/util/Bezier.h"

#include <cmath>

namespace VadevFramework {
namespace {

double BinomialCoefficient(int n, int k) {
    double result = 1;
    // Multiplying before dividing keeps every step a whole number: for n = 4, k = 2 the result
    // goes 1, 3, 6.
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
}

}  // namespace

glm::vec3 Bezier::CubicLerp(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

std::vector<glm::vec3> Bezier::Caculate(const std::vector<glm::vec3>& poss, int precision) {
    std::vector<glm::vec3> points;
    if (poss.size() < 2 || precision < 1) return points;
    const int degree = static_cast<int>(poss.size()) - 1;
    std::vector<double> coefficients;
    // The coefficients depend only on the degree, so one set serves all points.
    for (int j = 0; j <= degree; ++j) coefficients.push_back(BinomialCoefficient(degree, j));
    points.reserve(static_cast<size_t>(precision));
    for (int i = 0; i < precision; ++i) {
        const double t = static_cast<double>(i) / precision;
        double x = 0, y = 0, z = 0;
        for (int j = 0; j <= degree; ++j) {
            // At t = 0, std::pow(0, 0) gives 1, so the first point is exactly the first control
            // point.
            const double weight = coefficients[static_cast<size_t>(j)] * std::pow(1 - t, degree - j) * std::pow(t, j);
            const glm::vec3& p = poss[static_cast<size_t>(j)];
            x += weight * p.x;
            y += weight * p.y;
            z += weight * p.z;
        }
        points.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    }
    return points;
}

}  // namespace VadevFramework
