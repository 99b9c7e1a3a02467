#include "ImageView.h"

#include "PictureImage.h"

#include <QPaintEvent>
#include <QPainter>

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
}
