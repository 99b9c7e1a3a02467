#pragma once

#include "Camera.h"
#include "PixelMapping.h"
#include "Point3D.h"
#include "QuadStore.h"

struct Scene;

// A Monge sheet as descriptive-geometry courses draw it: the front view
// (the projection onto the vertical plane, seen from the front) above the
// plan (the projection onto the horizontal plane, seen from above), at one
// scale, sharing the x axis, which points to the left, and separated by the
// ground line x12. The plan's y grows downwards from the ground line, the
// front view's z upwards. The surface is moved so that both views keep a
// gap from the ground line: only the distances of the planes change, not
// the views. A side view may stand to the right of the front view, at its
// height and scale, as Czech courses place it: the projection onto the
// profile plane seen from the left (from +x), turned about the ground line
// x23 between the two, so that y grows to the right of x23 as it grows
// below x12 in the plan.
//
// The views are painted by the one painter as one store: each record of
// the surface becomes two (or three), its corners turned into the sheet's space,
// where u runs along the ground line, v upwards on the sheet and w towards
// the one who looks at that view. A parallel projection along w then gives
// the sheet, and the depth along w the painter's order within each view;
// the two views never overlap, so their order against each other shows
// nowhere. The turns keep lengths, angles and the side a face shows, so
// that a face turned with the light turned alike is shaded as seen.

// The least and the greatest model-space coordinates of a surface.
struct ModelBox {
    Point3D Least;
    Point3D Most;
};

// Where the surface lands on the sheet: the shifts that keep each view off
// the ground lines (v = 0, and u = SideLine for the side view), and the
// window of the sheet the picture shows.
struct MongeLayout {
    double FrontShift = 0;  // v of the front and side views is z + FrontShift
    double PlanShift = 0;   // v of the plan is PlanShift - y
    bool SideView = false;  // whether the sheet has a side view
    double SideLine = 0;    // u of the ground line x23 between front and side view
    double SideShift = 0;   // u of the side view is y + SideShift
    ModelBox Surface;       // what the views were laid out for
    double Gap = 0;         // between a view and its ground line, sheet units
    PlaneWindow Window;     // the sheet's window, in the picture's proportions

    // The views the sheet has: two, or three with the side view.
    int Views() const { return SideView ? 3 : 2; }
};

// The layout for the model-space corners of the store's surface records
// (the axis strip takes no part: it would decide the sheet's extent): the
// views at one scale, as large as the picture of width x height allows
// with a margin, centred. Corners that are not finite, or beyond 1e15
// (where a formula could not be computed), take no part either.
MongeLayout LayOutMongeSheet(const QuadStore& quads, int width, int height, bool sideView);

// A model-space point turned into the space of a view.
Point3D IntoView(const Point3D& p, MongeView view, const MongeLayout& layout);

// The parallel view frame that looks at the sheet along w.
Camera SheetCamera();

// Makes the store a Monge sheet: gives the points that have none yet their
// places in every view, turns the records from the place first on (in the
// order built) into their front-view records, and adds a plan record (and
// a side-view record) for each, as long as the store has room; each with
// its depth along the view's w.
void SplitIntoViews(Scene& scene, const MongeLayout& layout, int first);

// Lays the scene's store out as a Monge sheet on its picture: the layout
// of all its records (kept as the scene's Sheet), the pixel mapping of the
// layout's window, and the records split into the views, the store given
// the room for all of them.
void MakeMongeSheet(Scene& scene);
