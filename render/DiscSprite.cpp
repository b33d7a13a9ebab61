// SPDX-License-Identifier: MIT
#include "render/DiscSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "render/GL.h"

void DiscSprite::cover(double pixelRadius)
{
    if (radius_ == pixelRadius)
        return;
    // The part of each texel inside the circle, from 4 × 4 samples, on the
    // smallest square of whole texels around it: every texel of the square
    // is a fragment to shade, for each of thousands of markers.
    constexpr int kSamples = 4;
    const int side = 2 * int(std::ceil(pixelRadius));
    const double middle = side / 2.0, r2 = pixelRadius * pixelRadius;
    coverage_.assign(size_t(side) * side, 0);
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            int inside = 0;
            for (int sj = 0; sj < kSamples; ++sj)
                for (int si = 0; si < kSamples; ++si) {
                    const double x = i + (si + 0.5) / kSamples - middle;
                    const double y = j + (sj + 0.5) / kSamples - middle;
                    inside += x * x + y * y <= r2;
                }
            coverage_[size_t(j) * side + i] =
                (unsigned char)((inside * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
    side_ = side;
    radius_ = pixelRadius;
}

bool DiscSprite::draw(std::span<const PointF> centres, double rx, double ry, double pixelRadius, const RectF& inner)
{
    // Past these a disc is drawn as a polygon: a large one is as cheap either
    // way, and a dot of a pixel or two keeps the weight multisampling gives it
    // (a sprite's coverage would leave it pale).
    constexpr double kSmallestSprite = 2.0, kLargestSprite = 48.0;
    if (!(pixelRadius >= kSmallestSprite && pixelRadius <= kLargestSprite))
        return false;
    // Point sprites and textures of any side came with OpenGL 2.0.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::atoi(version) < 2)
        return false;
    if (centres.empty())
        return true;
    cover(pixelRadius);
    // The square reaches the sprite's edge: half its side in pixels.
    const double reach = side_ / 2.0 / pixelRadius;
    const float hx = float(rx * reach), hy = float(ry * reach);

    // A disc larger than the driver's largest point is a square.
    GLfloat aliased[2] = {1, 1}, smooth[2] = {1, 1};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, aliased);
    glGetFloatv(GL_SMOOTH_POINT_SIZE_RANGE, smooth);
    const bool points = side_ <= std::min(aliased[1], smooth[1]);
    points_.clear();
    squares_.clear();
    corners_.clear();
    for (const PointF& c : centres) {
        if (points && c.x - hx >= inner.left && c.x + hx <= inner.right && c.y - hy >= inner.bottom &&
            c.y + hy <= inner.top) {
            points_.push_back(c);
            continue;
        }
        const PointF corners[4] = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
        const PointF uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k : {0, 1, 2, 0, 2, 3}) {
            squares_.push_back(corners[k]);
            corners_.push_back(uv[k]);
        }
    }

    const bool blended = glIsEnabled(GL_BLEND);
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_POINT_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT | GL_CLIENT_VERTEX_ARRAY_BIT);
    // A texture of the context drawn in, made and let go here: the sprite
    // outlives contexts (the view's, each picture's), a texture would not.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, side_, side_, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 coverage_.data());
    // One texel a pixel, taken whole: the disc stays sharp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, blended ? 0.0f : 0.5f);
    glEnableClientState(GL_VERTEX_ARRAY);
    if (!points_.empty()) {
        // A point sprite is the square around its centre with the texture
        // across it: one vertex a disc.
        glEnable(GL_POINT_SPRITE);
        glDisable(GL_POINT_SMOOTH);
        glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_TRUE);
        glPointSize(float(side_));
        glVertexPointer(2, GL_FLOAT, sizeof(PointF), points_.data());
        glDrawArrays(GL_POINTS, 0, GLsizei(points_.size()));
        glDisable(GL_POINT_SPRITE);
    }
    if (!squares_.empty()) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(2, GL_FLOAT, sizeof(PointF), squares_.data());
        glTexCoordPointer(2, GL_FLOAT, sizeof(PointF), corners_.data());
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(squares_.size()));
    }
    glPopClientAttrib();
    glPopAttrib();
    glDeleteTextures(1, &texture);
    return true;
}

