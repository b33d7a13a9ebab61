// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <vector>

#include "core/PointF.h"
#include "core/RectF.h"

// Filled discs of one size drawn through OpenGL as a texture of the disc's
// coverage, one texel a device pixel: a point sprite each (one vertex where a
// twelve-sided polygon takes thirteen; markers come by the thousand) or, for
// a disc that reaches past the view or the clip, a textured square of two
// triangles, which both cut exactly. Blended, the coverage smooths the edge;
// unblended, a texel half covered or more is ink, as a polygon inks a pixel
// by its centre.
class DiscSprite {
public:
    // Discs of `rx` by `ry` graph units, `pixelRadius` device pixels round,
    // in the current colour; `inner` is where a point sprite may lie whole
    // (the view and the clip, in graph units). False, drawing nothing, when a
    // sprite cannot serve: a disc too small (a dot keeps the weight a polygon
    // gives it) or too large, or OpenGL before 2.0.
    bool draw(std::span<const PointF> centres, double rx, double ry, double pixelRadius, const RectF& inner);

private:
    // The part of each texel inside the circle, worked out again only when
    // the radius changes.
    void cover(double pixelRadius);

    double radius_ = -1;
    int side_ = 0;
    std::vector<unsigned char> coverage_;
    std::vector<PointF> points_, squares_, corners_;
};
