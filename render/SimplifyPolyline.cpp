// SPDX-License-Identifier: MIT
#include "render/SimplifyPolyline.h"

#include <cmath>

namespace {

struct Vec {
    double x, y;
};

double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void SimplifyPolyline(std::span<const PointF> line, const PixelMapping& m, double tolerance,
                      std::vector<PointF>& out)
{
    out.clear();
    const size_t n = line.size();
    bool finite = true;
    for (const PointF& p : line)
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
    if (n < 3 || !finite || !(tolerance > 0)) {
        out.assign(line.begin(), line.end());
        return;
    }
    auto pixel = [&](const PointF& p) {
        return Vec{m.xx * p.x + m.xy * p.y + m.x0, m.yx * p.x + m.yy * p.y + m.y0};
    };

    // From each kept point (the anchor), the directions a segment may take
    // and still pass within the tolerance of every point since: a wedge
    // between `right` and `left`, narrowed by each point further on (the
    // sleeve of Zhao and Saalfeld). A point whose direction has left the
    // wedge, or that lies nearer the anchor than one before it (the line
    // turned back), ends the run at the last point that fitted.
    out.push_back(line[0]);
    size_t anchor = 0;
    Vec a = pixel(line[0]);
    bool wedge = false;
    Vec left{}, right{};
    double farthest = 0;
    size_t last = 0;  // the last point a segment from the anchor may end at
    for (size_t i = 1; i < n; ++i) {
        const Vec p = pixel(line[i]);
        const Vec v{p.x - a.x, p.y - a.y};
        const double d = std::sqrt(v.x * v.x + v.y * v.y);
        if (d <= tolerance && !wedge)
            continue;  // any segment from the anchor passes close enough
        const bool fits = !wedge || (d >= farthest && Cross(right, v) >= 0 && Cross(v, left) >= 0 &&
                                     v.x * (left.x + right.x) + v.y * (left.y + right.y) > 0);
        if (!fits) {
            out.push_back(line[last]);
            anchor = last;
            a = pixel(line[anchor]);
            wedge = false;
            farthest = 0;
            i = anchor;  // look again at what follows from the new anchor
            continue;
        }
        last = i;
        farthest = d;
        if (d <= tolerance)
            continue;
        // v turned each way by the angle at which it passes `tolerance` from its end.
        const double s = tolerance / d, c = std::sqrt(1 - s * s);
        const Vec l{c * v.x - s * v.y, s * v.x + c * v.y};
        const Vec r{c * v.x + s * v.y, -s * v.x + c * v.y};
        if (!wedge) {
            left = l;
            right = r;
            wedge = true;
        } else {
            if (Cross(l, left) > 0)
                left = l;  // l is the nearer bound on that side
            if (Cross(right, r) > 0)
                right = r;
        }
        if (Cross(right, left) < 0) {
            // No direction serves every point: this one is the run's end.
            out.push_back(line[i]);
            anchor = i;
            a = p;
            wedge = false;
            farthest = 0;
        }
    }
    if (anchor != n - 1)
        out.push_back(line[n - 1]);
}
