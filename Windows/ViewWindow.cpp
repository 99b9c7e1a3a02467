#include "ViewWindow.h"

#include "AnimationSpeedMenu.h"
#include "DrawingMenu.h"
#include "FloatFault.h"
#include "ImageView.h"
#include "MessageTexts.h"
#include "PassProgress.h"
#include "PictureFile.h"
#include "RememberedPaths.h"
#include "ViewExport.h"
#include "ViewHandout.h"

#include <QAction>
#include <QFileDialog>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QScrollArea>

#include <algorithm>

namespace {

QString DefaultAskSaveFileName(QWidget* parent, QString& chosenFilter)
{
    return QFileDialog::getSaveFileName(
        parent, ViewWindow::tr("Save picture"),
        DialogStartPath(FileDialogKind::Picture, QStringLiteral("helicoid.png")),
        PictureFileFilters(), &chosenFilter);
}

}  // namespace

ViewWindow::ViewWindow(QWidget* parent)
    : QMainWindow(parent), PictureArea(new QScrollArea(this)),
      ImageControl(new ImageView(image_, PictureArea)),
      SavePictureAction(new QAction(tr("Save picture…"), this)),
      FileMenu(menuBar()->addMenu(tr("&File"))), EditMenu(menuBar()->addMenu(tr("&Edit"))),
      ViewMenu(menuBar()->addMenu(tr("&View"))), HelpMenu(menuBar()->addMenu(tr("&Help")))
{
    // The picture fills the client area up to the scroll bars; the area
    // has no frame of its own inside the window's border.
    PictureArea->setObjectName(QStringLiteral("PictureArea"));
    PictureArea->setFrameShape(QFrame::NoFrame);
    PictureArea->setWidgetResizable(false);
    PictureArea->setWidget(ImageControl);
    setCentralWidget(PictureArea);
    // The window may be made as small as the user likes, as a window
    // without a menu bar could.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    ImageControl->setObjectName(QStringLiteral("Image"));
    // White where the client area is larger than the picture.
    QWidget* viewport = PictureArea->viewport();
    QPalette palette = viewport->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport->setPalette(palette);
    viewport->setAutoFillBackground(true);
    CreateSavePictureAction();
    Export = new ViewExport(*this);
    Handout = new ViewHandout(*this);
    Speed = new AnimationSpeedMenu(*this);
    Drawing = new DrawingMenu(*this);
    Progress = new PassProgress(*PictureArea);

    AskSaveFileName = [this](QString& chosenFilter) {
        return DefaultAskSaveFileName(this, chosenFilter);
    };
    ShowSaveError = [this](const QString& message) {
        QMessageBox::warning(this, tr("Save picture"), message);
    };
}

void ViewWindow::CreateSavePictureAction()
{
    SavePictureAction->setObjectName(QStringLiteral("SavePictureAction"));
    // Ctrl+S saves the setup; the picture is exported with Ctrl+E.
    SavePictureAction->setShortcut(Qt::CTRL | Qt::Key_E);
    SavePictureAction->setShortcutContext(Qt::WindowShortcut);
    connect(SavePictureAction, &QAction::triggered, this, [this] { SavePicture(); });
    // The window holds the shortcut; the picture offers the context menu.
    addAction(SavePictureAction);
    ImageControl->setContextMenuPolicy(Qt::ActionsContextMenu);
    ImageControl->addAction(SavePictureAction);
}

void ViewWindow::SetImageSize(std::int32_t width, std::int32_t height)
{
    image_ = Picture(width, height);
    ImageControl->FollowPictureSize();
    ImageControl->setVisible(true);
}

void ViewWindow::RepaintImage()
{
    // Synchronous: the passes run on the user-interface thread and handle
    // events only between rows and frames, so an update() would show
    // nothing before then.
    ImageControl->repaint();
}

void ViewWindow::SetClientSize(int width, int height)
{
    // A menu bar the platform shows apart from the window takes no room.
    const QMenuBar* bar = menuBar();
    const int barHeight = bar->isNativeMenuBar() ? 0 : std::max(bar->heightForWidth(width), 0);
    resize(width, height + barHeight);
}

int ViewWindow::ClientWidth() const
{
    return PictureArea->viewport()->width();
}

int ViewWindow::ClientHeight() const
{
    return PictureArea->viewport()->height();
}

void ViewWindow::SavePicture()
{
    QString chosenFilter;
    const QString answer = AskSaveFileName(chosenFilter);
    if (answer.isEmpty())
        return;
    RememberDialogFolder(FileDialogKind::Picture, answer);
    const ImageFormat format = PictureFileFormat(answer, chosenFilter);
    const QString fileName = PictureFileName(answer, format);
    const int scale = PictureFileScale(answer, chosenFilter);
    // A drawing is made from the faces of the last pass; after a fault, or
    // before the first pass, those are not what the picture shows.
    if ((format == ImageFormat::Svg || format == ImageFormat::Pdf || scale > 1) &&
        !scene_.Complete) {
        ShowSaveError(
            tr("The picture is not a finished drawing (nothing has been drawn yet, or the "
               "drawing stopped at a fault), so it cannot be saved as SVG, PDF or a larger "
               "PNG. Redraw it (F5) first, or save it as PNG or BMP as it is."));
        return;
    }
    try {
        WritePictureFile(scene_, image_, fileName, format, scale);
    } catch (const FileWriteError& error) {
        ShowSaveError(
            tr("The picture could not be saved: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (const FloatFault& fault) {
        ShowSaveError(MessageTexts::Fault(fault));
    }
}
