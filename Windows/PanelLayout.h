#pragma once

#include <QRect>
#include <QString>

#include <string>

class QFont;
class QFontMetrics;
class QPushButton;
class QWidget;
class SpinEdit;

// Where the control panel's controls sit and how they look: the fixed
// places of the original form, in pixels of the panel's client area.

// Bounds of a control in the panel's client area: left, top, width, height.
struct Bounds {
    int Left, Top, Width, Height;
    QRect Rect() const { return QRect(Left, Top, Width, Height); }
};

// The controls' font at a pixel height.
QFont PanelFont(int pixelHeight);

// The font of the edits, the spin edits and the buttons.
inline constexpr int ControlFontHeight = 10;

// How far a caption's ink reaches from the left edge of its place, in
// pixels: the caption fits where this is at most the place's width.
int CaptionInk(const QFontMetrics& metrics, const QString& caption);

// The panel's captions, each at its place, in the interface's language;
// the font is the largest that fits every caption into its place.
void CreatePanelLabels(QWidget* panel);

QPushButton* CreateButton(QWidget* panel, const char* name, const QString& caption, Bounds place);

// A spin edit of a view angle, 0 to 90 in steps of 5, holding the integer
// text reads as.
SpinEdit* CreateSpinEdit(QWidget* panel, const char* name, const std::string& text, Bounds place);
