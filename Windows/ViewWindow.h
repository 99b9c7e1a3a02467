#pragma once

#include "WorkbenchView.h"

#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QScrollArea;
class ImageView;
class PassProgress;
class Workbench;

// The view window: shows the workbench's picture below its menu bar, with
// scroll bars for the part that does not fit its client area, and the
// setup's file in its title, with a mark while the setup differs from it.
// It offers "Save picture…" (Ctrl+E); the commands of its menus are added
// by whoever assembles the program.
class ViewWindow : public QMainWindow, private WorkbenchView {
    Q_OBJECT

public:
    explicit ViewWindow(Workbench& workbench, QWidget* parent = nullptr);
    ~ViewWindow() override;

    // Puts the picture as it is now on the screen before returning.
    void RepaintImage();

    // Sizes the window so that the area below the menu bar, where the
    // picture and its scroll bars are, is Width by Height pixels.
    void SetClientSize(int width, int height);
    // The area the picture is shown in, in pixels, scroll bars excluded.
    int ClientWidth() const;
    int ClientHeight() const;

    // "Save picture…": asks for a file name and writes the picture there as
    // PNG (as shown, or larger and smooth), BMP, SVG or PDF. Changes nothing
    // else.
    void SavePicture();

    // The dialogs SavePicture uses. The first returns the chosen file name
    // (empty when cancelled) and sets the chosen filter. Tests replace them.
    std::function<QString(QString& chosenFilter)> AskSaveFileName;
    std::function<void(const QString& message)> ShowSaveError;

    // The window's client area, with the scroll bars, and the picture in it.
    QScrollArea& PictureArea() const { return *pictureArea_; }
    ImageView& ImageControl() const { return *imageControl_; }
    // The progress line of a long pass, over the bottom of the picture.
    PassProgress& Progress() const { return *progress_; }
    // The menu bar's menus.
    QMenu& FileMenu() const { return *fileMenu_; }
    QMenu& EditMenu() const { return *editMenu_; }
    QMenu& ViewMenu() const { return *viewMenu_; }
    QMenu& HelpMenu() const { return *helpMenu_; }
    // Save picture… (Ctrl+E), also on the picture's context menu.
    QAction& SavePictureAction() const { return *savePictureAction_; }
    // Adds Action to the picture's context menu.
    void AddPictureAction(QAction& action);

private:
    void CreateSavePictureAction();
    void ShowTitle();
    QString Caption() const;

    // WorkbenchView
    void DocumentChanged() override;
    void PassEnded(PassKind kind, PassEnd end) override;
    void PictureChanged() override;

    Workbench& workbench_;
    QScrollArea* pictureArea_;
    ImageView* imageControl_;
    QAction* savePictureAction_;
    QMenu* fileMenu_;
    QMenu* editMenu_;
    QMenu* viewMenu_;
    QMenu* helpMenu_;
    PassProgress* progress_;
};
