#include "PanelLayout.h"

#include "ReadInteger.h"
#include "SpinEdit.h"
#include "ViewOptions.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int LabelFontHeight = 15;

// A caption as the interface's language has it.
QString Caption(const char* text)
{
    return QCoreApplication::translate("PanelLayout", text);
}

struct LabelPlace {
    const char* Name;
    const char* Text;  // the source text, shown in the interface's language
    Bounds Place;
};

const LabelPlace Labels[] = {
    {"PerspectiveCaption", QT_TRANSLATE_NOOP("PanelLayout", "Perspective"), {61, 7, 76, 20}},
    {"LightCaption", QT_TRANSLATE_NOOP("PanelLayout", "Light"), {168, 8, 32, 20}},
    {"AlphaCaption", QT_TRANSLATE_NOOP("PanelLayout", "Horizont. angle"), {13, 33, 93, 20}},
    {"BetaCaption", QT_TRANSLATE_NOOP("PanelLayout", "Vertical angle"), {13, 59, 86, 20}},
    {"EyeDistanceCaption", QT_TRANSLATE_NOOP("PanelLayout", "Center Dist"), {13, 85, 69, 20}},
    {"ScaleCaption", QT_TRANSLATE_NOOP("PanelLayout", "Scale"), {279, 33, 39, 20}},
    {"WindowXCaption", QT_TRANSLATE_NOOP("PanelLayout", "x ="), {233, 59, 20, 20}},
    {"WindowYCaption", QT_TRANSLATE_NOOP("PanelLayout", "y ="), {233, 85, 21, 20}},
    {"PresetCaption", QT_TRANSLATE_NOOP("PanelLayout", "Typ"), {13, 117, 28, 20}},
    {"FormulaXCaption", QT_TRANSLATE_NOOP("PanelLayout", "x(r,s)="), {13, 144, 39, 20}},
    {"FormulaYCaption", QT_TRANSLATE_NOOP("PanelLayout", "y(r,s)="), {13, 170, 40, 20}},
    {"FormulaZCaption", QT_TRANSLATE_NOOP("PanelLayout", "z(r,s)="), {13, 196, 39, 20}},
    {"LimitsCaption", QT_TRANSLATE_NOOP("PanelLayout", "Parameters Limits"), {233, 144, 111, 20}},
    {"RLimitsCaption", QT_TRANSLATE_NOOP("PanelLayout", "r="), {233, 170, 15, 20}},
    {"SLimitsCaption", QT_TRANSLATE_NOOP("PanelLayout", "s="), {233, 196, 18, 20}},
};

// The labels' font: the given height where the font standing in for the
// original draws every caption inside the caption's place, otherwise the
// largest height that does (the places are the original texts' extents, and
// a wider substitute, or a longer translation, would be cut off). What
// counts is the ink of the text, not its advance, which includes the last
// glyph's side bearing.
QFont LabelFont()
{
    for (int height = LabelFontHeight; height > ControlFontHeight; --height) {
        const QFont font = PanelFont(height);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const LabelPlace& place : Labels)
            fits = fits && CaptionInk(metrics, Caption(place.Text)) <= place.Place.Width;
        if (fits)
            return font;
    }
    return PanelFont(ControlFontHeight);
}

}  // namespace

int CaptionInk(const QFontMetrics& metrics, const QString& caption)
{
    return metrics.boundingRect(caption).right() + 1;
}

// The controls' font, asked for by name; another sans-serif font stands in
// where this one is not installed.
QFont PanelFont(int pixelHeight)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

void CreatePanelLabels(QWidget* panel)
{
    const QFont font = LabelFont();
    for (const LabelPlace& place : Labels) {
        auto* label = new QLabel(Caption(place.Text), panel);
        label->setObjectName(QString::fromUtf8(place.Name));
        label->setFont(font);
        label->setGeometry(place.Place.Rect());
    }
}

QPushButton* CreateButton(QWidget* panel, const char* name, const QString& caption, Bounds place)
{
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(place.Rect());
    return button;
}

SpinEdit* CreateSpinEdit(QWidget* panel, const char* name, const std::string& text, Bounds place)
{
    auto* spinEdit = new SpinEdit(panel);
    spinEdit->setObjectName(QString::fromUtf8(name));
    spinEdit->setGeometry(place.Rect());
    spinEdit->MinValue = ViewAngleRange.Least;
    spinEdit->MaxValue = ViewAngleRange.Most;
    spinEdit->Increment = 5;
    spinEdit->SetValue(ReadInteger(text).value_or(ViewAngleRange.Least));
    return spinEdit;
}

