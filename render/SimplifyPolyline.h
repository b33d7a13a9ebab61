// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <vector>

#include "core/PointF.h"

// Where a point of the graph lands in device pixels: x' = xx·x + xy·y + x0,
// y' = yx·x + yy·y + y0.
struct PixelMapping {
    double xx = 1, xy = 0, x0 = 0;
    double yx = 0, yy = 1, y0 = 0;
};

// The points of `line` a rasteriser needs: a subsequence that keeps the first
// and the last point and leaves every dropped point within `tolerance`
// pixels of the segment that replaces it. A curve sampled finely for its
// bends is mostly straight runs a pixel or less apart, and a software
// rasteriser pays for every vertex. A line with a point that is not finite
// is copied whole.
void SimplifyPolyline(std::span<const PointF> line, const PixelMapping& mapping, double tolerance,
                      std::vector<PointF>& out);
