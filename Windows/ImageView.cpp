#include "ImageView.h"

#include "PictureImage.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

ImageView::ImageView(std::function<const Picture&()> shown, QWidget* parent)
    : QWidget(parent), shown_(std::move(shown))
{
    // Every pixel of the control is painted from the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FollowPictureSize();
}

void ImageView::FollowPictureSize()
{
    const Picture& image = shown_();
    setFixedSize(image.Width(), image.Height());
}

void ImageView::paintEvent(QPaintEvent* event)
{
    const Picture& image = shown_();
    if (image.Width() == 0 || image.Height() == 0)
        return;
    // Only the exposed rectangle is copied to the screen; control pixels and
    // picture pixels coincide.
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), PictureImage(image), area);
}
