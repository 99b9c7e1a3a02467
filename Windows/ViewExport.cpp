#include "ViewExport.h"

#include "Draw3D.h"
#include "FloatFault.h"
#include "GifAnimation.h"
#include "ImageFile.h"
#include "ImageView.h"
#include "PassHost.h"
#include "PictureImage.h"
#include "ScrewFrames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include <exception>

namespace {

// Thrown by the recording host when the user cancels; caught in
// SaveAnimation, so it never leaves the handler.
struct AnimationCancelled {};

// Shows each frame in the view window as Start does and adds it to the
// animation; the hold after the first frame becomes that frame's delay
// instead of a wait. Between frames the progress dialog is updated and
// events are handled, so that it can be seen and cancelled.
class RecordingHost : public PassHost {
public:
    RecordingHost(TDraw3D& Draw3D, GifAnimation& Animation, QProgressDialog& Progress)
        : draw3D_(Draw3D), animation_(Animation), progress_(Progress)
    {
    }

    void ShowViewWindow() override { draw3D_.show(); }

    void RepaintImage() override
    {
        draw3D_.RepaintImage();
        animation_.AddFrame(draw3D_.Image);
        ++frames_;
        // The view state holds the animation's steps from its first frame on.
        if (frames_ == 1)
            expected_ = ScrewFrameCount(draw3D_);
        progress_.setMaximum(expected_);
        progress_.setLabelText(QStringLiteral("Frame %1 of %2").arg(frames_).arg(expected_));
        progress_.setValue(frames_);
        QApplication::processEvents();
        if (progress_.wasCanceled())
            throw AnimationCancelled();
    }

    void Pause(int Milliseconds) override { animation_.HoldLastFrame(Milliseconds); }

private:
    TDraw3D& draw3D_;
    GifAnimation& animation_;
    QProgressDialog& progress_;
    int frames_ = 0;
    int expected_ = 0;
};

QString WithGifExtension(const QString& FileName)
{
    if (ImageFormatOf(FileName.toStdString()) == ImageFormat::Gif)
        return FileName;
    return FileName + QStringLiteral(".gif");
}

}  // namespace

TViewExport::TViewExport(TDraw3D& Draw3D)
    : QObject(&Draw3D),
      SaveAnimationAction(new QAction(QString::fromUtf8("Save animation…"), this)),
      CopyPictureAction(new QAction(QStringLiteral("Copy picture"), this)), Draw3D_(Draw3D)
{
    CreateActions();
    AskAnimationFileName = [this] {
        return QFileDialog::getSaveFileName(&Draw3D_, QStringLiteral("Save animation"),
                                            QStringLiteral("helicoid.gif"),
                                            QStringLiteral("GIF animation (*.gif)"));
    };
    ShowError = [this](const QString& Message) {
        QMessageBox::warning(&Draw3D_, QStringLiteral("Save animation"), Message);
    };
}

void TViewExport::CreateActions()
{
    SaveAnimationAction->setObjectName(QStringLiteral("SaveAnimationAction"));
    connect(SaveAnimationAction, &QAction::triggered, this, [this] { SaveAnimation(); });
    CopyPictureAction->setObjectName(QStringLiteral("CopyPictureAction"));
    CopyPictureAction->setShortcut(QKeySequence::Copy);
    CopyPictureAction->setShortcutContext(Qt::WindowShortcut);
    connect(CopyPictureAction, &QAction::triggered, this, [this] { CopyPicture(); });
    // The window holds the shortcut; the picture offers the context menu.
    Draw3D_.addAction(CopyPictureAction);
    Draw3D_.ImageControl->addAction(SaveAnimationAction);
    Draw3D_.ImageControl->addAction(CopyPictureAction);
}

void TViewExport::SaveAnimation()
{
    const QString answer = AskAnimationFileName();
    if (answer.isEmpty() || !PlayAnimation)
        return;
    const QString fileName = WithGifExtension(answer);
    // Modal, so that no other handler runs on the view state and the quad
    // store while the animation plays.
    QProgressDialog progress(QStringLiteral("Starting the animation…"), QStringLiteral("Cancel"), 0,
                             0, &Draw3D_);
    progress.setWindowTitle(QStringLiteral("Save animation"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    GifAnimation animation(FrameDelay);
    RecordingHost host(Draw3D_, animation, progress);
    try {
        PlayAnimation(host);
        progress.setLabelText(QStringLiteral("Writing %1…").arg(fileName));
        QApplication::processEvents();
        WriteFileBytes(QFile::encodeName(fileName).toStdString(),
                       [&animation] { return animation.Encode(); });
    } catch (const AnimationCancelled&) {
    } catch (const FloatFault& fault) {
        ShowError(QString::fromLatin1(fault.what()));
    } catch (const FileWriteError& error) {
        ShowError(QStringLiteral("The animation could not be saved: %1")
                      .arg(QString::fromLocal8Bit(error.what())));
    } catch (const std::exception& error) {
        // Running out of memory for the frames, say: nothing was written.
        ShowError(QStringLiteral("The animation could not be saved: %1")
                      .arg(QString::fromLocal8Bit(error.what())));
    }
}

void TViewExport::CopyPicture()
{
    // A copy: the clipboard keeps its picture after the next pass.
    QApplication::clipboard()->setImage(PictureImage(Draw3D_.Image).copy());
}
