#include "ImageView.h"

#include "PictureImage.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

ImageView::ImageView(const Picture& image, QWidget* parent) : QWidget(parent), image_(image)
{
    // Every pixel of the control is painted from the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FollowPictureSize();
}

void ImageView::FollowPictureSize()
{
    setFixedSize(image_.Width(), image_.Height());
}

void ImageView::paintEvent(QPaintEvent* event)
{
    if (image_.Width() == 0 || image_.Height() == 0)
        return;
    // Only the exposed rectangle is copied to the screen; control pixels and
    // picture pixels coincide.
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), PictureImage(instead_ ? *instead_ : image_), area);
    if (!hint_.isEmpty())
        PaintHint(painter);
}

void ImageView::ShowInstead(const Picture* other)
{
    instead_ = other;
}

void ImageView::SetHint(const QString& text)
{
    hint_ = text;
}

void ImageView::PaintHint(QPainter& painter)
{
    // Centred in the square at the top, the part of the picture the view
    // window shows before it is scrolled. Drawn at the same place in every
    // paint, so a partly exposed area joins up with what is on screen.
    const QRect square(0, 0, width(), std::min(width(), height()));
    painter.setPen(QColor(200, 200, 200));
    painter.drawText(square, Qt::AlignCenter | Qt::TextWordWrap, hint_);
}
