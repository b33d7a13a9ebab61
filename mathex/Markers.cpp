// SPDX-License-Identifier: MIT
#include "mathex/Markers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "mathex/SmartNumber.h"

namespace MathEx {

double QuadrantAngle(double dx, double dy) {
    const double r = std::sqrt(dx * dx + dy * dy);
    if (dx > 0 && dy > 0) return std::acos(dx / r);
    if (dx < 0 && dy > 0) return std::acos(dy / r) + kHalfPi;
    if (dx < 0 && dy < 0) return std::acos(-dx / r) + kPi;
    if (dx > 0 && dy < 0) return kTwoPi - std::acos(dx / r);
    if (dx == 0 && dy > 0) return kHalfPi;
    if (dx < 0 && dy == 0) return kPi;
    if (dx == 0 && dy < 0) return kThreeHalfPi;
    return 0.0;
}

void DrawDiscMarkers(Painter& painter, std::span<const PointF> centres, double radius, float lineWidth,
                     const ColorF& fill, const ColorF& outline, bool filled) {
    // A filled marker's outline pass covers its fill exactly: the fill is
    // drawn only where it shows (under a rim, or under a see-through top).
    if (!filled || outline.a < 1.0f) {
        painter.setPen(Pen(fill, lineWidth));
        painter.discs(centres, radius, true);
    }
    painter.setPen(Pen(outline, lineWidth));
    painter.discs(centres, radius, filled);
}

std::vector<PointF> ShownDiscs(std::span<const PointF> centres, double rx, double ry) {
    std::vector<PointF> all(centres.begin(), centres.end());
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (!(rx > 0) || !(ry > 0) || !std::isfinite(rx) || !std::isfinite(ry)) return all;
    // The box of all but about the outlying hundredth on each side (a
    // tangent's crossings can lie far up its branches), judged from a
    // thousand of them: a disc outside it is shown, so it need not be exact.
    constexpr size_t kFewest = 64, kSamples = 1024;  // fewer markers than kFewest are drawn as they come
    const size_t n = centres.size();
    if (n < kFewest) return all;
    std::vector<float> xs, ys;
    for (size_t k = 0, step = std::max<size_t>(1, n / kSamples); k < n; k += step)
        if (std::isfinite(centres[k].x) && std::isfinite(centres[k].y)) {
            xs.push_back(centres[k].x);
            ys.push_back(centres[k].y);
        }
    if (xs.size() < kFewest / 2) return all;
    const size_t low = xs.size() / 100, high = xs.size() - 1 - xs.size() / 100;
    auto rank = [&](std::vector<float>& v, size_t k) {
        std::nth_element(v.begin(), v.begin() + ptrdiff_t(k), v.end());
        return double(v[k]);
    };
    const double left = rank(xs, low) - rx, right = rank(xs, high) + rx;
    const double bottom = rank(ys, low) - ry, top = rank(ys, high) + ry;
    // Markers that do not cover their box twice over seldom hide one another
    // wholly: not worth the search.
    if (double(n) * kPi * rx * ry < 2 * (right - left) * (top - bottom)) return all;
    // A grid of cells a quarter of a radius wide, each marked once it lies
    // inside a kept disc. Spread too wide for that, the cells grow: they then
    // fit inside fewer discs and fewer are left out, never one that shows.
    constexpr double kCellsPerRadius = 4, kMaxCells = 1 << 24;
    double cx = rx / kCellsPerRadius, cy = ry / kCellsPerRadius;
    double columns = std::ceil((right - left) / cx), rows = std::ceil((top - bottom) / cy);
    if (!(columns * rows <= kMaxCells)) {
        const double grow = std::sqrt(columns * rows / kMaxCells);
        if (!std::isfinite(grow)) return all;
        cx *= grow;
        cy *= grow;
        columns = std::ceil((right - left) / cx);
        rows = std::ceil((top - bottom) / cy);
        if (!(columns * rows <= 2 * kMaxCells)) return all;  // a box far longer than it is high
    }
    const int nx = int(columns), ny = int(rows);
    std::vector<uint8_t> solid(size_t(nx) * size_t(ny), 0);
    // In cell units a disc is an ellipse of half-axes a and b; the part of it
    // that counts as covering is the disc shrunk a little (a 12-gon reaches
    // cos 15° ≈ 0.966 of the way to its circle).
    const double a = rx / cx, b = ry / cy, inner = 0.95;
    std::vector<PointF> shown;
    for (const PointF& c : centres) {
        const double u = (c.x - left) / cx, v = (c.y - bottom) / cy;
        const double j0 = std::floor(v - b), j1 = std::floor(v + b);
        // Off the grid, even in part: shown.
        bool covered = j0 >= 0 && j1 < ny && u - a >= 0 && u + a < nx;
        for (int j = covered ? int(j0) : 0; covered && j <= int(j1); ++j) {
            // The cells of row j that meet the disc: those within its width
            // at the row's edge nearest the centre.
            const double dy = (std::clamp(v, double(j), double(j + 1)) - v) / b;
            if (dy * dy > 1) continue;
            const double w = a * std::sqrt(1 - dy * dy);
            const int i0 = int(std::floor(u - w)), i1 = int(std::floor(u + w));
            covered = !std::memchr(&solid[size_t(j) * nx + i0], 0, size_t(i1 - i0 + 1));
        }
        if (covered) continue;
        shown.push_back(c);
        if (!(v + b >= 0 && v - b < ny && u + a >= 0 && u - a < nx)) continue;  // misses the grid (or is no number)
        const int k0 = std::max(0, int(std::floor(v - b))), k1 = std::min(ny - 1, int(std::floor(v + b)));
        for (int j = k0; j <= k1; ++j) {
            // The cells wholly inside the shrunk disc: both corners at the
            // row's edge farthest from the centre are.
            const double dy = std::fmax(std::fabs(j - v), std::fabs(j + 1 - v)) / (inner * b);
            if (dy * dy > 1) continue;
            const double w = inner * a * std::sqrt(1 - dy * dy);
            const int i0 = std::max(0, int(std::ceil(u - w))), i1 = std::min(nx, int(std::floor(u + w)));
            if (i1 > i0) std::memset(&solid[size_t(j) * nx + i0], 1, size_t(i1 - i0));
        }
    }
    return shown;
}

void DrawAngleArc(Painter& painter, PointF centre, PointF first, PointF second) {
    const double dx1 = first.x - centre.x, dy1 = first.y - centre.y;
    const double a1 = QuadrantAngle(dx1, dy1);
    const double a2 = QuadrantAngle(second.x - centre.x, second.y - centre.y);
    const double radius = std::sqrt(dx1 * dx1 + dy1 * dy1);
    if (painter.isVector()) {
        // Counter-clockwise from start to end must be the short way round.
        double start = std::fmin(a1, a2), end = std::fmax(a1, a2);
        if (std::fabs(a2 - a1) > kPi) std::swap(start, end);
        painter.arc(centre, radius, start * 180 / kPi, end * 180 / kPi);
        return;
    }
    double sweep = a2 - a1;
    if (sweep > kPi) sweep -= kTwoPi;
    if (sweep < -kPi) sweep += kTwoPi;
    std::vector<PointF> path;
    path.reserve(100);
    for (int k = 0; k < 100; ++k) {
        const double a = a1 + k * sweep / 100;
        path.emplace_back(float(centre.x + radius * std::cos(a)), float(centre.y + radius * std::sin(a)));
    }
    painter.polyline(path);
}

}  // namespace MathEx
