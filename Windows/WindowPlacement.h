#pragma once

class QSettings;
class QWidget;
class PictureViewCommands;
class ViewWindow;

// Where the two windows open. The control panel sits at the top left of
// the screen; the view window beside it, clear of it, with room for the
// whole picture below its menu bar where the screen allows (scroll bars
// show the rest where it does not). Shows both windows.
void PlaceWindows(QWidget& panel, ViewWindow& view, int pictureWidth, int pictureHeight);

// The view window's place and size and "Fit picture to window", as
// Remember left them in Settings; nothing when it holds none.
void RestoreViewWindow(ViewWindow& view, PictureViewCommands& sizing, const QSettings& settings);
void RememberViewWindow(const ViewWindow& view, const PictureViewCommands& sizing,
                        QSettings& settings);
