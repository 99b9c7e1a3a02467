#include "ImageView.h"

#include "PictureImage.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TImageView::TImageView(const Picture& Image, QWidget* Parent) : QWidget(Parent), Image_(Image)
{
    // Every pixel of the control is painted from the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FollowPictureSize();
}

void TImageView::FollowPictureSize()
{
    setFixedSize(Image_.Width(), Image_.Height());
}

void TImageView::paintEvent(QPaintEvent* Event)
{
    if (Image_.Width() == 0 || Image_.Height() == 0)
        return;
    // Only the exposed rectangle is copied to the screen; control pixels and
    // picture pixels coincide.
    QPainter painter(this);
    const QRect area = Event->rect();
    painter.drawImage(area.topLeft(), PictureImage(Image_), area);
    if (!Hint_.isEmpty())
        PaintHint(painter);
}

void TImageView::SetHint(const QString& Text)
{
    Hint_ = Text;
}

void TImageView::PaintHint(QPainter& Painter)
{
    // Centred in the square at the top, the part of the picture the view
    // window shows before it is scrolled. Drawn at the same place in every
    // paint, so a partly exposed area joins up with what is on screen.
    const QRect square(0, 0, width(), std::min(width(), height()));
    Painter.setPen(QColor(200, 200, 200));
    Painter.drawText(square, Qt::AlignCenter | Qt::TextWordWrap, Hint_);
}
