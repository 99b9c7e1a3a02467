/*
 * A frame that is a child of the scroll area and is placed over the bottom edge of its viewport;
 * it stays hidden until Start. Start sets the button's text and stop action, places the frame and
 * raises it. SetProgress updates the label and the bar, and Finish hides the frame and drops the
 * action. An event filter on the viewport places the frame again when the viewport resizes while
 * it is shown.
 */
#include "PassProgress.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

PassProgress::PassProgress(QScrollArea& view)
    : QFrame(&view), Text(new QLabel(this)), Bar(new QProgressBar(this)),
      StopButton(new QPushButton(this)), viewport_(view.viewport())
{
    setObjectName(QStringLiteral("PassProgress"));
    StopButton->setObjectName(QStringLiteral("PassProgressButton"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    Bar->setTextVisible(false);
    Bar->setMaximumWidth(160);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->addWidget(Text, 1);
    layout->addWidget(Bar);
    layout->addWidget(StopButton);
    // The check covers a click after Finish, when stop_ is empty.
    connect(StopButton, &QPushButton::clicked, this, [this] {
        if (stop_)
            stop_();
    });
    viewport_->installEventFilter(this);
    hide();
}

void PassProgress::Start(const QString& buttonText, std::function<void()> stop)
{
    StopButton->setText(buttonText);
    stop_ = std::move(stop);
    Place();
    show();
    // The viewport is a sibling under the same scroll area, and raise keeps the strip above it.
    raise();
}

void PassProgress::SetProgress(const QString& text, int value, int maximum)
{
    Text->setText(text);
    // The maximum is set first, so a value above the old maximum is not rejected by the bar.
    Bar->setMaximum(maximum);
    Bar->setValue(value);
}

void PassProgress::Finish()
{
    hide();
    // Releases whatever the stop action captured.
    stop_ = nullptr;
}

bool PassProgress::eventFilter(QObject* watched, QEvent* event)
{
    // Only while shown; Start places the strip anyway.
    if (watched == viewport_ && event->type() == QEvent::Resize && isVisible())
        Place();
    return QFrame::eventFilter(watched, event);
}

// Along the bottom of the viewport, in the scroll area's coordinates.
void PassProgress::Place()
{
    const QRect area = viewport_->geometry();
    const int height = sizeHint().height();
    // QRect::bottom is one less than the lower edge. With the viewport at top 0, height 400, and a
    // hint of 30, the strip sits at y 370.
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}
