#pragma once

#include "DrawingStyle.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-number limits of an option, both included.
struct WholeRange {
    int Least;
    int Most;
};

// The view angles, in whole degrees, as the spin edits' arrows and a drag
// hold them (typing may go beyond until the field is left).
inline constexpr WholeRange ViewAngleRange{0, 90};
inline constexpr WholeRange LineEveryRange{1, 1000};
inline constexpr WholeRange MeshStepsRange{1, 1000};
inline constexpr WholeRange PictureSideRange{16, 8000};
// Frames a second of the screw animation; 0 (AsFastAsPossible) shows each
// frame as soon as it is drawn.
inline constexpr WholeRange AnimationSpeedRange{0, 100};
inline constexpr int AsFastAsPossible = 0;
// Marked points are labelled A to Z.
inline constexpr int MostMarks = 26;

// The choices of the view beside the panel's fields that decide the picture.
// The defaults are the program's own picture: central perspective, shaded,
// a grid of 80 by 20 cells, 500 by 600 pixels, the animation as fast as
// it can be drawn, the axis strip, no side view and no marked points.
struct ViewOptions {
    ProjectionKind Projection = ProjectionKind::Central;
    SurfaceStyle Style = SurfaceStyle::Shaded;
    int LineEvery = 1;        // a mesh line along every K-th grid line
    int StepsR = 80;          // cells of the grid along r
    int StepsS = 20;          // cells of the grid along s
    int Width = 500;          // the picture, pixels
    int Height = 600;         // the picture, pixels
    int AnimationSpeed = AsFastAsPossible;  // frames a second of the screw animation
    AxisKind Axis = AxisKind::Strip;
    bool SideView = false;             // a Monge sheet's side view
    std::vector<MarkedPoint> Marks{};  // at most MostMarks

    bool operator==(const ViewOptions&) const = default;
};

// The options that decide how the painter draws a scene.
inline DrawingStyle DrawingOf(const ViewOptions& options)
{
    return {options.Projection, options.Style,    options.LineEvery,
            options.Axis,       options.SideView, options.Marks};
}

// The time from one frame of the animation to the next at Speed frames a
// second, in whole milliseconds (40 at 25); 0 for AsFastAsPossible.
int FrameInterval(int speed);

// One view option as a setup file (and the command line) names and writes
// it: "projection", "style", "line-every", "mesh" (R,S), "size" (WxH),
// "speed", "axis", "side-view" (yes or no) and "marks" (R,S; R,S or none).
struct ViewOptionField {
    const char* Name;
    // The value as text, such as "80,20" for the mesh.
    std::string (*Write)(const ViewOptions& options);
    // Reads Text into Options. Returns an English reason naming what the
    // option takes when Text is not such a value (Options then unchanged),
    // or an empty string.
    std::string (*Read)(std::string_view text, ViewOptions& options);
};

// Every view option, in the order a setup file writes them.
std::span<const ViewOptionField> ViewOptionFields();

// The field named Name, or nullptr.
const ViewOptionField* FindViewOptionField(std::string_view name);

// One marked point as the command line's --mark and the setup file write
// it, "R,S", each a number as the panel reads one. Returns the English
// reason when Text is not such a pair, or an empty string.
std::string ReadMarkedPoint(std::string_view text, MarkedPoint& point);
std::string MarkedPointText(const MarkedPoint& point);
