// Which flashes are large. A flash is a risk to people with photosensitive epilepsy when, flashing more than three
// times a second, it lights more than a quarter of any 10-degree field of the viewer's vision. That field is the usual
// estimate's rectangle of 10 by 7.5 degrees (341 x 256 pixels on a 1024 x 768 screen seen from a normal distance).
//
// The decision needs no window: the lamp window describes what a flash lights (the circle, or the whole client area
// in screen mode), where it is clipped, and how many pixels a degree spans on its screen.
#pragma once

namespace engine {

// A rectangle in pixels: the lamp window's client area, or the square a circle is drawn in.
struct PixelRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const PixelRect&) const = default;
};

// What a flash of the lamp lights.
struct LampView {
    bool wholeArea = false;  // screen mode: the whole client area lights
    PixelRect circle;        // otherwise the largest circle in this square, in the client area's coordinates
    PixelRect area;          // the client area: nothing outside it lights
    double pixelsPerDegree = 0;
    bool operator==(const LampView&) const = default;
};

// The viewing distance the pixels per degree assume: about 22 inches, the near end of the usual estimate, so a
// degree spans fewer pixels and more flashes count as large.
inline constexpr double kViewingDistanceMm = 560;
// Pixels per degree when the screen's physical size is unknown: the estimate's 1024 x 768 screen.
inline constexpr double kReferencePixelsPerDegree = 34.1;

// How many pixels one degree of vision spans on a screen of the given pixels and millimetres; the reference figure
// when the millimetres are missing or implausible (as virtual displays report them).
double pixelsPerDegree(int widthPixels, int heightPixels, double widthMm, double heightMm);

// The lit area, in square pixels, above which a flash is large: a quarter of the 10 x 7.5 degree field.
double largeFlashThreshold(double pixelsPerDegree);

// The most that any one field of 10 x 7.5 degrees, placed anywhere, sees lit of the lamp.
double largestLitAreaInField(const LampView& view);

// The lamp's flashes are large flashes.
bool flashesAreLarge(const LampView& view);

}  // namespace engine
