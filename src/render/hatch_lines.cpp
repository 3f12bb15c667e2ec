#include "render/hatch_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orbicle {

namespace {

/// A family of parallel lines n.p = c, with c on multiples of the spacing. Points on one line
/// are ordered by d.p, d being n turned a quarter.
struct LineFamily {
    double nx;
    double ny;
};

struct Crossing {
    double along;
    int direction;
};

std::vector<LineFamily> familiesOf(Hatch hatch) {
    constexpr LineFamily kHorizontal{0, 1};
    constexpr LineFamily kVertical{1, 0};
    constexpr LineFamily kRising{1, 1};   // x + y = c runs up to the right on a y-down page
    constexpr LineFamily kFalling{1, -1}; // x - y = c
    switch (hatch) {
    case Hatch::RisingDiagonal:
        return {kRising};
    case Hatch::Cross:
        return {kHorizontal, kVertical};
    case Hatch::DiagonalCross:
        return {kRising, kFalling};
    case Hatch::FallingDiagonal:
        return {kFalling};
    case Hatch::Horizontal:
        return {kHorizontal};
    case Hatch::Vertical:
        return {kVertical};
    case Hatch::None:
        break;
    }
    return {};
}

/// The point of line c on the segment from p to q, where the segment crosses it.
QPointF pointOnLine(QPointF p, QPointF q, double vp, double vq, double c) {
    const double t = (c - vp) / (vq - vp);
    return p + (q - p) * t;
}

void addFamily(const QPolygonF& polygon, LineFamily family, bool winding, const QRectF& visible,
               double spacing, std::vector<QLineF>& lines) {
    const auto value = [&](QPointF p) { return family.nx * p.x() + family.ny * p.y(); };
    const auto along = [&](QPointF p) { return -family.ny * p.x() + family.nx * p.y(); };
    double low = value(polygon.first());
    double high = low;
    for (const QPointF& p : polygon) {
        low = std::min(low, value(p));
        high = std::max(high, value(p));
    }
    const QPointF corners[] = {visible.topLeft(), visible.topRight(), visible.bottomLeft(),
                               visible.bottomRight()};
    double visibleLow = value(corners[0]);
    double visibleHigh = visibleLow;
    for (const QPointF& corner : corners) {
        visibleLow = std::min(visibleLow, value(corner));
        visibleHigh = std::max(visibleHigh, value(corner));
    }
    low = std::max(low, visibleLow);
    high = std::min(high, visibleHigh);
    // Lines sit half a unit off the grid so that horizontal and vertical ones cover whole pixels.
    const double nudge = 0.5 * (std::fabs(family.nx) + std::fabs(family.ny));
    const qsizetype n = polygon.size();
    std::vector<Crossing> crossings;
    for (double c = std::ceil((low - nudge) / spacing) * spacing + nudge; c <= high; c += spacing) {
        crossings.clear();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF p = polygon[i];
            const QPointF q = polygon[(i + 1) % n];
            const double vp = value(p);
            const double vq = value(q);
            if ((vp <= c && c < vq) || (vq <= c && c < vp))
                crossings.push_back({along(pointOnLine(p, q, vp, vq, c)), vq > vp ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.along < b.along; });
        // Back from (value, along) to x, y: n and d are orthogonal with equal lengths.
        const double norm = family.nx * family.nx + family.ny * family.ny;
        const auto toPoint = [&](double a) {
            return QPointF((family.nx * c - family.ny * a) / norm,
                           (family.ny * c + family.nx * a) / norm);
        };
        int count = 0;
        double enteredAt = 0;
        for (const Crossing& crossing : crossings) {
            const bool wasInside = winding ? count != 0 : (count % 2) != 0;
            count += winding ? crossing.direction : 1;
            const bool inside = winding ? count != 0 : (count % 2) != 0;
            if (inside && !wasInside)
                enteredAt = crossing.along;
            else if (wasInside && !inside && crossing.along > enteredAt)
                lines.emplace_back(toPoint(enteredAt), toPoint(crossing.along));
        }
    }
}

} // namespace

std::vector<QLineF> hatchLines(const QPolygonF& polygon, Hatch hatch, bool winding,
                               const QRectF& visible, double spacing) {
    std::vector<QLineF> lines;
    if (polygon.size() < 3 || !(spacing > 0))
        return lines;
    for (const LineFamily family : familiesOf(hatch))
        addFamily(polygon, family, winding, visible, spacing, lines);
    return lines;
}

} // namespace orbicle
