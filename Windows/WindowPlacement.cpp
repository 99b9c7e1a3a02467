#include "WindowPlacement.h"

#include "PictureViewCommands.h"
#include "ViewWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace {

const QString GeometryKey = QStringLiteral("viewWindow/geometry");
const QString FitKey = QStringLiteral("viewWindow/fitPictureToWindow");

// Between the panel's frame and the view window's, in pixels.
constexpr int Gap = 8;
// The panel's place, and the view window's top, as the program always had
// them, within the screen's available area.
constexpr QPoint PanelCorner(21, 9);
constexpr int ViewTop = 40;

QRect AvailableArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

void PlaceWindows(QWidget& panel, ViewWindow& view, int pictureWidth, int pictureHeight)
{
    const QRect area = AvailableArea(panel);
    panel.move(area.topLeft() + PanelCorner);
    panel.show();
    // The panel's frame is known once it is shown.
    const QPoint corner(panel.frameGeometry().right() + 1 + Gap, area.top() + ViewTop);
    view.SetClientSize(pictureWidth, pictureHeight);
    view.move(corner);
    view.show();
    // What the frame and the menu bar add, now that they are there.
    const QRect frame = view.frameGeometry();
    const int tooWide = std::max(frame.right() - area.right(), 0);
    const int tooHigh = std::max(frame.bottom() - area.bottom(), 0);
    if (tooWide > 0 || tooHigh > 0)
        view.resize(std::max(view.width() - tooWide, 1), std::max(view.height() - tooHigh, 1));
}

void RestoreViewWindow(ViewWindow& view, PictureViewCommands& sizing, const QSettings& settings)
{
    if (settings.contains(GeometryKey))
        view.restoreGeometry(settings.value(GeometryKey).toByteArray());
    if (settings.value(FitKey, false).toBool())
        sizing.SetFitting(true);
}

void RememberViewWindow(const ViewWindow& view, const PictureViewCommands& sizing,
                        QSettings& settings)
{
    settings.setValue(GeometryKey, view.saveGeometry());
    settings.setValue(FitKey, sizing.Fitting());
}
