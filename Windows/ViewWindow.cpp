#include "ViewWindow.h"

#include "FloatFault.h"
#include "ImageView.h"
#include "MessageTexts.h"
#include "PassProgress.h"
#include "PictureFile.h"
#include "RememberedPaths.h"
#include "Workbench.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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

ViewWindow::ViewWindow(Workbench& workbench, QWidget* parent)
    : QMainWindow(parent), workbench_(workbench), pictureArea_(new QScrollArea(this)),
      imageControl_(new ImageView(
          [&workbench]() -> const Picture& { return workbench.ShownPicture(); }, pictureArea_)),
      savePictureAction_(new QAction(tr("Save picture…"), this)),
      fileMenu_(menuBar()->addMenu(tr("&File"))), editMenu_(menuBar()->addMenu(tr("&Edit"))),
      viewMenu_(menuBar()->addMenu(tr("&View"))), helpMenu_(menuBar()->addMenu(tr("&Help"))),
      progress_(new PassProgress(*pictureArea_))
{
    setObjectName(QStringLiteral("ViewWindow"));
    // The picture fills the client area up to the scroll bars; the area
    // has no frame of its own inside the window's border.
    pictureArea_->setObjectName(QStringLiteral("PictureArea"));
    pictureArea_->setFrameShape(QFrame::NoFrame);
    pictureArea_->setWidgetResizable(false);
    pictureArea_->setWidget(imageControl_);
    setCentralWidget(pictureArea_);
    // The window may be made as small as the user likes, as a window
    // without a menu bar could.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    imageControl_->setObjectName(QStringLiteral("Image"));
    // White where the client area is larger than the picture.
    QWidget* viewport = pictureArea_->viewport();
    QPalette palette = viewport->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport->setPalette(palette);
    viewport->setAutoFillBackground(true);
    CreateSavePictureAction();
    ShowTitle();

    AskSaveFileName = [this](QString& chosenFilter) {
        return DefaultAskSaveFileName(this, chosenFilter);
    };
    ShowSaveError = [this](const QString& message) {
        QMessageBox::warning(this, tr("Save picture"), message);
    };
    workbench_.AddView(*this);
}

ViewWindow::~ViewWindow()
{
    workbench_.RemoveView(*this);
}

void ViewWindow::CreateSavePictureAction()
{
    savePictureAction_->setObjectName(QStringLiteral("SavePictureAction"));
    // Ctrl+S saves the setup; the picture is exported with Ctrl+E.
    savePictureAction_->setShortcut(Qt::CTRL | Qt::Key_E);
    savePictureAction_->setShortcutContext(Qt::WindowShortcut);
    connect(savePictureAction_, &QAction::triggered, this, [this] { SavePicture(); });
    // The window holds the shortcut; the picture offers the context menu.
    addAction(savePictureAction_);
    imageControl_->setContextMenuPolicy(Qt::ActionsContextMenu);
    AddPictureAction(*savePictureAction_);
}

void ViewWindow::AddPictureAction(QAction& action)
{
    imageControl_->addAction(&action);
}

void ViewWindow::RepaintImage()
{
    // Synchronous: the passes run on the user-interface thread and handle
    // events only between rows and frames, so an update() would show
    // nothing before then.
    imageControl_->repaint();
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
    return pictureArea_->viewport()->width();
}

int ViewWindow::ClientHeight() const
{
    return pictureArea_->viewport()->height();
}

// The window's own caption, which follows the file's name: what the
// picture shown was drawn as, the projection (unless central, the
// program's own) and the style.
QString ViewWindow::Caption() const
{
    const ViewOptions& drawn = workbench_.Drawn().View;
    QString style = tr("Constant Shading");
    if (drawn.Style == SurfaceStyle::ShadedLines)
        style = tr("Shading with Lines");
    else if (drawn.Style == SurfaceStyle::Lines)
        style = tr("Line Drawing");
    switch (drawn.Projection) {
    case ProjectionKind::Parallel:
        return tr("Param Plane - %1 - %2").arg(tr("Parallel Projection"), style);
    case ProjectionKind::Monge: return tr("Param Plane - %1 - %2").arg(tr("Monge Sheet"), style);
    case ProjectionKind::Central: break;
    }
    return tr("Param Plane - %1").arg(style);
}

void ViewWindow::ShowTitle()
{
    const QString caption = Caption();
    const SetupDocument& document = workbench_.Document();
    const QString name =
        document.HasFile()
            ? QFileInfo(QFile::decodeName(QByteArray::fromStdString(document.FileName())))
                  .fileName()
            : QString();
    setWindowTitle(name.isEmpty() ? tr("%1[*]").arg(caption) : tr("%1[*] - %2").arg(name, caption));
    setWindowModified(workbench_.Modified());
}

void ViewWindow::DocumentChanged()
{
    ShowTitle();
}

// A pass that ends as it should has shown its picture; after a fault or a
// stop the picture it left, or the one restored, is put on the screen.
void ViewWindow::PassEnded(PassKind, PassEnd end)
{
    if (end != PassEnd::Finished)
        RepaintImage();
    // What the picture was drawn as may have changed.
    ShowTitle();
}

void ViewWindow::PictureChanged()
{
    imageControl_->FollowPictureSize();
    imageControl_->setVisible(true);
    imageControl_->update();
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
        !workbench_.CurrentScene().Complete) {
        ShowSaveError(
            tr("The picture is not a finished drawing (nothing has been drawn yet, or the "
               "drawing stopped at a fault), so it cannot be saved as SVG, PDF or a larger "
               "PNG. Redraw it (F5) first, or save it as PNG or BMP as it is."));
        return;
    }
    try {
        WritePictureFile(workbench_.Drawing(), workbench_.Image(), fileName, format, scale);
    } catch (const FileWriteError& error) {
        ShowSaveError(
            tr("The picture could not be saved: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (const FloatFault& fault) {
        ShowSaveError(MessageTexts::Fault(fault));
    }
}
