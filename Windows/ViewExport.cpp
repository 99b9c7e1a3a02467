#include "ViewExport.h"

#include "FloatFault.h"
#include "FrameRecorder.h"
#include "GifAnimation.h"
#include "ImageFile.h"
#include "MediaModule.h"
#include "MessageTexts.h"
#include "PassHost.h"
#include "PictureImage.h"
#include "RememberedPaths.h"
#include "ScrewFrames.h"
#include "ViewWindow.h"
#include "Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include <exception>

namespace {

// Shows each frame in the view window as Start does and adds it to the
// animation; the hold after the first frame becomes that frame's delay
// instead of a wait. Between frames the progress dialog is updated and
// events are handled, so that it can be seen and cancelled: a cancel stops
// the animation at the frame shown.
class RecordingHost : public PassHost {
public:
    RecordingHost(ViewWindow& view, Workbench& workbench, GifAnimation& animation,
                  QProgressDialog& progress)
        : view_(view), workbench_(workbench),
          // The scene holds the animation's steps from its first frame on.
          recorder_(workbench.Image(),
                    [&workbench] { return ScrewFrameCount(workbench.CurrentScene().Grid); }),
          progress_(progress)
    {
        recorder_.RecordInto(animation);
    }

    void ShowViewWindow() override { view_.show(); }

    void RepaintImage() override
    {
        view_.RepaintImage();
        recorder_.AddFrame();
        const int frames = recorder_.Frames();
        progress_.setMaximum(recorder_.ExpectedFrames());
        progress_.setLabelText(
            ViewExport::tr("Frame %1 of %2").arg(frames).arg(recorder_.ExpectedFrames()));
        progress_.setValue(frames);
        QApplication::processEvents();
        if (progress_.wasCanceled())
            workbench_.Cancel();
    }

    void Pause(int milliseconds) override { recorder_.Hold(milliseconds); }

private:
    ViewWindow& view_;
    Workbench& workbench_;
    FrameRecorder recorder_;
    QProgressDialog& progress_;
};

QString WithGifExtension(const QString& fileName)
{
    if (ImageFormatOf(fileName.toStdString()) == ImageFormat::Gif)
        return fileName;
    return fileName + QStringLiteral(".gif");
}

}  // namespace

ViewExport::ViewExport(ViewWindow& view, Workbench& workbench)
    : QObject(&view), SaveAnimationAction(new QAction(tr("Save animation…"), this)),
      CopyPictureAction(new QAction(tr("Copy picture"), this)), view_(view),
      workbench_(workbench)
{
    CreateActions();
    AskAnimationFileName = [this] {
        return QFileDialog::getSaveFileName(
            &view_, tr("Save animation"),
            DialogStartPath(FileDialogKind::Animation, QStringLiteral("helicoid.gif")),
            tr("GIF animation (*.gif)"));
    };
    ShowError = [this](const QString& message) {
        QMessageBox::warning(&view_, tr("Save animation"), message);
    };
}

void ViewExport::CreateActions()
{
    SaveAnimationAction->setObjectName(QStringLiteral("SaveAnimationAction"));
    connect(SaveAnimationAction, &QAction::triggered, this, [this] { SaveAnimation(); });
    CopyPictureAction->setObjectName(QStringLiteral("CopyPictureAction"));
    CopyPictureAction->setShortcut(QKeySequence::Copy);
    CopyPictureAction->setShortcutContext(Qt::WindowShortcut);
    connect(CopyPictureAction, &QAction::triggered, this, [this] { CopyPicture(); });
    // The window holds the shortcut; the picture offers the context menu.
    view_.addAction(CopyPictureAction);
    view_.AddPictureAction(*SaveAnimationAction);
    view_.AddPictureAction(*CopyPictureAction);
}

void ViewExport::SaveAnimation()
{
    const QString answer = AskAnimationFileName();
    if (answer.isEmpty() || workbench_.Running())
        return;
    RememberDialogFolder(FileDialogKind::Animation, answer);
    const QString fileName = WithGifExtension(answer);
    // Modal, so that no other handler runs on the view state and the quad
    // store while the animation plays.
    QProgressDialog progress(tr("Starting the animation…"), tr("Cancel"), 0, 0, &view_);
    progress.setWindowTitle(tr("Save animation"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    GifAnimation animation(FrameDelay);
    RecordingHost host(view_, workbench_, animation, progress);
    try {
        // A missing export module is said now, not after the animation.
        LoadGifMedia();
        std::optional<FloatFault> fault;
        const PassEnd end = workbench_.Animate(host, fault);
        if (fault) {
            ShowError(MessageTexts::Fault(*fault));
            return;
        }
        // A cancelled recording writes nothing.
        if (end != PassEnd::Finished)
            return;
        animation.HoldLastFrameAtLeast(EndHold);
        progress.setLabelText(tr("Writing %1…").arg(fileName));
        QApplication::processEvents();
        WriteFileBytes(QFile::encodeName(fileName).toStdString(),
                       [&animation] { return animation.Encode(); });
    } catch (const FileWriteError& error) {
        ShowError(
            tr("The animation could not be saved: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (const std::exception& error) {
        // Running out of memory for the frames, say: nothing was written.
        ShowError(
            tr("The animation could not be saved: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

void ViewExport::CopyPicture()
{
    // A copy: the clipboard keeps its picture after the next pass.
    QApplication::clipboard()->setImage(PictureImage(workbench_.Image()).copy());
}
