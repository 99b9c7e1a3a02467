#pragma once

// A point of the picture in pixels: column X from the left, row Y from the
// top, as a mouse reports it over the picture.
struct PicturePoint {
    double X = 0;
    double Y = 0;
};

// The two view angles, in whole degrees.
struct ViewAngles {
    int Alpha = 0;  // horizontal
    int Beta = 0;   // vertical
    bool operator==(const ViewAngles&) const = default;
};

// Turning the view by dragging the picture. The angles follow the mouse in
// whole degrees, one degree for every PixelsPerDegree pixels it has moved
// since the press, counted toward zero so that a hand that shakes by a few
// pixels turns nothing. The picture turns the way the hand moves it: a drag
// to the right brings the eye round to the left (the horizontal angle falls),
// a drag downwards lifts the eye (the vertical angle rises).
//
// The angles are held between Min and Max, as the spin edits' arrows hold
// them. At a limit the drag starts again from where the mouse is, so that
// moving back turns back at once.
class DragTurn {
public:
    static constexpr int PixelsPerDegree = 4;

    // Pixel positions are whole pixels, as the mouse gives them.
    DragTurn(int pressX, int pressY, ViewAngles angles, int min, int max);

    // The angles with the mouse at (X, Y).
    ViewAngles AnglesAt(int x, int y);

private:
    // One angle and the pixel coordinate that moves it. Direction is +1 when
    // a growing coordinate raises the angle, -1 when it lowers it.
    struct Axis {
        int AnchorPixel;
        int AnchorAngle;
        int Direction;
        int At(int pixel, int min, int max);
    };

    Axis horizontal_;
    Axis vertical_;
    int min_;
    int max_;
};
