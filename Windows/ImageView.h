#pragma once

#include "Picture.h"

#include <QWidget>

#include <functional>

// The image control of the view window: shows a picture owned elsewhere,
// pixel for pixel, at its own top-left corner. It paints only when asked to;
// a drawing pass decides when the new picture is shown.
class ImageView : public QWidget {
    Q_OBJECT

public:
    // Shown gives the picture to show at each paint.
    ImageView(std::function<const Picture&()> shown, QWidget* parent);

    // Takes the picture's current size as the control's fixed size.
    void FollowPictureSize();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<const Picture&()> shown_;
};
