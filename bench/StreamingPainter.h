// SPDX-License-Identifier: MIT
#pragma once
// A painter that hands every point on, as a back-end hands vertices to its
// driver: mapped through the transform into one buffer reused from shape to
// shape, then dropped. The redraw benchmarks draw into it, so that what they
// time is the drawing code's work, not the keeping of every shape a test's
// recording painter does (whose allocations grow with the picture).
#include <span>
#include <string>
#include <vector>

#include "core/Painter.h"

class StreamingPainter : public Painter {
public:
    bool isVector() const override { return false; }
    void setPen(const Pen& pen) override { pen_ = pen; }
    void polyline(std::span<const PointF> points, bool) override { stream(points); }
    void segments(std::span<const PointF> ends) override { stream(ends); }
    void arrows(std::span<const PointF> ends) override { stream(ends); }
    void fillPolygon(std::span<const PointF> corners) override { stream(corners); }
    void fillRegion(const std::vector<std::vector<PointF>>& rings) override {
        for (const auto& ring : rings) stream(ring);
    }
    void dots(std::span<const PointF> points, float) override { stream(points); }
    void discs(std::span<const PointF> centres, double, bool) override { stream(centres); }
    void circle(PointF centre, double, bool) override { stream({&centre, 1}); }
    void arc(PointF centre, double, double, double) override { stream({&centre, 1}); }
    void setClipRect(const RectF&) override {}
    void clearClip() override {}
    void pushTransform(double dx, double dy, double sx, double sy) override {
        const Affine& t = stack_.back();
        stack_.push_back(Affine{t.dx + t.sx * dx, t.dy + t.sy * dy, t.sx * sx, t.sy * sy});
    }
    void popTransform() override {
        if (stack_.size() > 1) stack_.pop_back();
    }
    float text(const std::string& text, PointF origin, double, double, TextStyle) override {
        stream({&origin, 1});
        return strokeTextWidth(text);
    }
    float strokeTextWidth(const std::string& text) const override { return 100.0f * float(text.size()); }
    PixelSize equationImage(const std::string& latex, PointF corner) override {
        stream({&corner, 1});
        return equationImageSize(latex);
    }
    PixelSize equationImageSize(const std::string& latex) override {
        return latex.empty() ? PixelSize{} : PixelSize{int(8 * latex.size()), 20};
    }

    long points = 0, shapes = 0;  // what went through
    double sum = 0;               // of the mapped points, so that none of it is optimised away

private:
    struct Affine {
        double dx = 0, dy = 0, sx = 1, sy = 1;
    };
    void stream(std::span<const PointF> in) {
        const Affine& t = stack_.back();
        buffer_.resize(in.size());
        for (size_t k = 0; k < in.size(); ++k)
            buffer_[k] = PointF(float(t.dx + t.sx * in[k].x), float(t.dy + t.sy * in[k].y));
        if (!buffer_.empty()) sum += buffer_.front().x + buffer_.back().y;
        points += long(in.size());
        ++shapes;
    }

    Pen pen_;
    std::vector<Affine> stack_{Affine{}};
    std::vector<PointF> buffer_;
};
