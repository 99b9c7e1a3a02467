#include "ViewWindow.h"

#include "FloatFault.h"
#include "ImageView.h"
#include "PictureFile.h"
#include "ViewExport.h"
#include "ViewHandout.h"
#include "AnimationSpeedMenu.h"
#include "PassProgress.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPalette>

namespace {

QString DefaultAskSaveFileName(QWidget* parent, QString& chosenFilter)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save picture"),
                                        QStringLiteral("helicoid.png"), PictureFileFilters(),
                                        &chosenFilter);
}

}  // namespace

ViewWindow::ViewWindow(QWidget* parent)
    : QScrollArea(parent), ImageControl(new ImageView(image_, this)),
      SavePictureAction(new QAction(QString::fromUtf8("Save picture…"), this))
{
    // The picture fills the client area up to the scroll bars; the window
    // itself has no frame of its own inside its border.
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setWidget(ImageControl);
    ImageControl->setObjectName(QStringLiteral("Image"));
    // White where the client area is larger than the picture.
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    CreateSavePictureAction();
    Export = new ViewExport(*this);
    Handout = new ViewHandout(*this);
    Speed = new AnimationSpeedMenu(*this);
    Progress = new PassProgress(*this);

    AskSaveFileName = [this](QString& chosenFilter) {
        return DefaultAskSaveFileName(this, chosenFilter);
    };
    ShowSaveError = [this](const QString& message) {
        QMessageBox::warning(this, QStringLiteral("Save picture"), message);
    };
}

void ViewWindow::CreateSavePictureAction()
{
    SavePictureAction->setObjectName(QStringLiteral("SavePictureAction"));
    SavePictureAction->setShortcut(QKeySequence::Save);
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

int ViewWindow::ClientWidth() const
{
    return viewport()->width();
}

int ViewWindow::ClientHeight() const
{
    return viewport()->height();
}

void ViewWindow::SavePicture()
{
    QString chosenFilter;
    const QString answer = AskSaveFileName(chosenFilter);
    if (answer.isEmpty())
        return;
    const ImageFormat format = PictureFileFormat(answer, chosenFilter);
    const QString fileName = PictureFileName(answer, format);
    const int scale = PictureFileScale(answer, chosenFilter);
    // A drawing is made from the faces of the last pass; after a fault, or
    // before the first pass, those are not what the picture shows.
    if ((format == ImageFormat::Svg || format == ImageFormat::Pdf || scale > 1) &&
        !scene_.Complete) {
        ShowSaveError(QStringLiteral(
            "The picture is not a finished drawing (nothing has been drawn yet, or the "
            "drawing stopped at a fault), so it cannot be saved as SVG, PDF or a larger "
            "PNG. Redraw it (F5) first, or save it as PNG or BMP as it is."));
        return;
    }
    try {
        WritePictureFile(scene_, image_, fileName, format, scale);
    } catch (const FileWriteError& error) {
        ShowSaveError(QStringLiteral("The picture could not be saved: %1")
                          .arg(QString::fromLocal8Bit(error.what())));
    } catch (const FloatFault& fault) {
        ShowSaveError(QString::fromLatin1(fault.what()));
    }
}
