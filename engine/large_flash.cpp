#include "engine/large_flash.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kFieldWidthDegrees = 10;
constexpr double kFieldHeightDegrees = 7.5;
constexpr double kLargeFraction = 0.25;

struct Span {
    double low;
    double high;
    double length() const { return std::max(0.0, high - low); }
};

Span intersect(Span a, Span b) { return {std::max(a.low, b.low), std::min(a.high, b.high)}; }

// The area of the disc (centre cx, cy, radius r) inside the rectangle x by y, by the midpoint rule on at most 256
// columns of at most a pixel each: within a few square pixels of the exact area, far finer than any threshold needs.
double discAreaIn(double cx, double cy, double r, Span x, Span y) {
    const Span columns = intersect(x, {cx - r, cx + r});
    if (columns.length() <= 0 || y.length() <= 0) return 0;
    const int count = std::clamp(static_cast<int>(std::ceil(columns.length())), 1, 256);
    const double step = columns.length() / count;
    double area = 0;
    for (int i = 0; i < count; ++i) {
        const double dx = columns.low + (i + 0.5) * step - cx;
        const double halfChord = std::sqrt(std::max(0.0, r * r - dx * dx));
        area += intersect(y, {cy - halfChord, cy + halfChord}).length() * step;
    }
    return area;
}

// The best of f over [low, high], f being log-concave there: rising then falling, flat only at its top or where it
// is 0. A scan of 32 steps finds the step holding the top; a golden-section search within it narrows the place to a
// tenth of a pixel.
template <typename F>
double maximise(F f, double low, double high) {
    constexpr int kSteps = 32;
    const double step = (high - low) / kSteps;
    if (step <= 0) return f(low);
    double best = f(low);
    int bestStep = 0;
    for (int i = 1; i <= kSteps; ++i) {
        const double value = f(low + i * step);
        if (value > best) {
            best = value;
            bestStep = i;
        }
    }
    constexpr double ratio = 0.6180339887498949;
    double a = std::max(low, low + (bestStep - 1) * step);
    double b = std::min(high, low + (bestStep + 1) * step);
    double c = b - ratio * (b - a);
    double d = a + ratio * (b - a);
    double fc = f(c);
    double fd = f(d);
    while (b - a > 0.1) {
        if (fc < fd) {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        } else {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        }
    }
    return std::max({best, fc, fd});
}

// The field's positions along one axis worth trying: those where it lies over the lit span. A field wider than the
// span sees all of it from any such place, so one place will do.
Span fieldPlaces(Span lit, double field) {
    if (field >= lit.length()) return {lit.low, lit.low};
    return {lit.low, lit.high - field};
}

}  // namespace

double pixelsPerDegree(int widthPixels, int heightPixels, double widthMm, double heightMm) {
    // A real screen is between a phone's few centimetres and a wall's few metres, at 1 to 25 pixels a millimetre.
    auto plausible = [](int pixels, double mm) {
        return pixels > 0 && mm >= 40 && mm <= 5000 && pixels / mm >= 1 && pixels / mm <= 25;
    };
    if (!plausible(widthPixels, widthMm) || !plausible(heightPixels, heightMm)) return kReferencePixelsPerDegree;
    // The denser axis would make the field larger: take the sparser, so no flash is judged smaller than it is.
    const double pixelsPerMm = std::min(widthPixels / widthMm, heightPixels / heightMm);
    return pixelsPerMm * kViewingDistanceMm * std::tan(std::numbers::pi / 180);
}

double largeFlashThreshold(double pixelsPerDegree) {
    return kLargeFraction * (kFieldWidthDegrees * pixelsPerDegree) * (kFieldHeightDegrees * pixelsPerDegree);
}

double largestLitAreaInField(const LampView& view) {
    const double ppd = view.pixelsPerDegree > 0 ? view.pixelsPerDegree : kReferencePixelsPerDegree;
    const double fieldWidth = kFieldWidthDegrees * ppd;
    const double fieldHeight = kFieldHeightDegrees * ppd;
    const Span areaX{view.area.left, view.area.left + view.area.width};
    const Span areaY{view.area.top, view.area.top + view.area.height};
    if (view.wholeArea) return std::min(fieldWidth, areaX.length()) * std::min(fieldHeight, areaY.length());

    const double r = std::min(view.circle.width, view.circle.height) / 2;
    const double cx = view.circle.left + view.circle.width / 2;
    const double cy = view.circle.top + view.circle.height / 2;
    const Span litX = intersect(areaX, {cx - r, cx + r});
    const Span litY = intersect(areaY, {cy - r, cy + r});
    if (r <= 0 || litX.length() <= 0 || litY.length() <= 0) return 0;

    // What the field sees is the overlap of two convex shapes, a log-concave function of where the field is, and
    // so is its best over one axis as a function of the other: a search along each axis in turn finds the best.
    auto seenAt = [&](double x, double y) {
        return discAreaIn(cx, cy, r, intersect(litX, {x, x + fieldWidth}), intersect(litY, {y, y + fieldHeight}));
    };
    const Span placesX = fieldPlaces(litX, fieldWidth);
    const Span placesY = fieldPlaces(litY, fieldHeight);
    return maximise(
        [&](double x) { return maximise([&](double y) { return seenAt(x, y); }, placesY.low, placesY.high); },
        placesX.low, placesX.high);
}

bool flashesAreLarge(const LampView& view) {
    const double ppd = view.pixelsPerDegree > 0 ? view.pixelsPerDegree : kReferencePixelsPerDegree;
    return largestLitAreaInField(view) > largeFlashThreshold(ppd);
}

}  // namespace engine
