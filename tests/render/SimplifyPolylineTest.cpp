// SPDX-License-Identifier: MIT
#include "render/SimplifyPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

double DistanceToSegment(PointF p, PointF a, PointF b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Walks the input along the output: each dropped point must lie within the
// tolerance of the segment that replaced it, and the output must be a
// subsequence of the input with its first and last points.
void ExpectFaithful(const std::vector<PointF>& in, const std::vector<PointF>& out, double tolerance)
{
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out.front(), in.front());
    EXPECT_EQ(out.back(), in.back());
    size_t k = 0;  // the output segment out[k] → out[k + 1]
    for (size_t i = 0; i < in.size(); ++i) {
        if (k + 1 < out.size() && in[i] == out[k + 1] && i > 0) {
            ++k;
            continue;
        }
        ASSERT_LT(k + 1, out.size()) << "point " << i << " after the last kept one";
        EXPECT_LE(DistanceToSegment(in[i], out[k], out[k + 1]), tolerance + 1e-4) << "point " << i;
    }
    EXPECT_EQ(k + 1, out.size()) << "the output is not a subsequence of the input";
}

std::vector<PointF> Sampled(double from, double to, double step, const std::function<double(double)>& f)
{
    std::vector<PointF> points;
    for (double x = from; x <= to + 1e-9; x += step)
        points.emplace_back(float(x), float(f(x)));
    return points;
}

struct ThinCase {
    const char* name;
    std::vector<PointF> line;
    size_t atMost;  // points kept
};

class SimplifyPolylineTable : public ::testing::TestWithParam<ThinCase> {};

// In pixels (the identity mapping), a tolerance of a fifth of a pixel.
TEST_P(SimplifyPolylineTable, KeepsEveryPointWithinTheTolerance)
{
    std::vector<PointF> out;
    SimplifyPolyline(GetParam().line, PixelMapping{}, 0.2, out);
    ExpectFaithful(GetParam().line, out, 0.2);
    EXPECT_LE(out.size(), GetParam().atMost) << "of " << GetParam().line.size();
}

const ThinCase kThinCases[] = {
    {"StraightLine", Sampled(0, 500, 0.5, [](double x) { return 0.3 * x + 2; }), 2},
    {"Vertical", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}, 2},
    {"Parabola", Sampled(-20, 20, 0.05, [](double x) { return x * x; }), 40},
    {"Sine", Sampled(0, 600, 1.5, [](double x) { return 40 * std::sin(x / 20); }), 150},
    // Down a line and back up it: the turn must stay.
    {"BackOnItself", {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {20, 0.05f}, {10, 0.05f}, {0, 0.05f}}, 3},
    // A zig-zag of a pixel keeps its corners.
    {"ZigZag", {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {6, 0}}, 7},
    // A dot: everything within the tolerance of where it starts.
    {"Dot", {{3, 3}, {3.05f, 3}, {3, 3.05f}, {3.02f, 3.02f}, {2.98f, 3}, {3, 2.99f}}, 2},
};

INSTANTIATE_TEST_SUITE_P(Lines, SimplifyPolylineTable, ::testing::ValuesIn(kThinCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tolerance is in pixels: the same graph line is thinned to its ends
// at any zoom, and its bends are kept however small the graph units are.
TEST(SimplifyPolyline, ToleranceIsInPixels)
{
    const std::vector<PointF> wave = Sampled(0, 6.3, 0.01, [](double x) { return std::sin(x); });
    std::vector<PointF> small, large;
    SimplifyPolyline(wave, PixelMapping{2, 0, 100, 0, -2, 100}, 0.2, small);  // 2 px a unit, y down
    SimplifyPolyline(wave, PixelMapping{200, 0, 0, 0, -200, 500}, 0.2, large);
    EXPECT_LT(small.size(), 12u);
    EXPECT_GT(large.size(), 3 * small.size());
    std::vector<PointF> pixels;
    for (const PointF& p : wave) pixels.emplace_back(200 * p.x, 500 - 200 * p.y);
    std::vector<PointF> largeInPixels;
    for (const PointF& p : large) largeInPixels.emplace_back(200 * p.x, 500 - 200 * p.y);
    ExpectFaithful(pixels, largeInPixels, 0.2);
}

// What is not finite, or too short to thin, is drawn as it came.
TEST(SimplifyPolyline, CopiesWhatItCannotThin)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<PointF>> lines = {
        {},
        {{1, 1}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {2, nan}, {3, 0}, {4, 0}},
        {{0, 0}, {1, 0}, {2, INFINITY}, {3, 0}},
    };
    for (const auto& line : lines) {
        std::vector<PointF> out = {{9, 9}};
        SimplifyPolyline(line, PixelMapping{}, 0.2, out);
        ASSERT_EQ(out.size(), line.size());
        for (size_t i = 0; i < line.size(); ++i) {
            EXPECT_TRUE(out[i].x == line[i].x || (std::isnan(out[i].x) && std::isnan(line[i].x)));
            EXPECT_TRUE(out[i].y == line[i].y || (std::isnan(out[i].y) && std::isnan(line[i].y)));
        }
    }
}

}  // namespace
