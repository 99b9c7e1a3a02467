#pragma once

#include "Picture.h"

#include <QWidget>

// The image control of the view window: shows a picture owned elsewhere,
// pixel for pixel, at its own top-left corner. It paints only when asked to;
// a drawing pass decides when the new picture is shown.
class TImageView : public QWidget {
    Q_OBJECT

public:
    TImageView(const Picture& Image, QWidget* Parent);

    // Takes the picture's current size as the control's fixed size.
    void FollowPictureSize();

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    const Picture& Image_;
};
