#pragma once

#include "Picture.h"

#include <QString>
#include <QWidget>

class QPainter;

// The image control of the view window: shows a picture owned elsewhere,
// pixel for pixel, at its own top-left corner. It paints only when asked to;
// a drawing pass decides when the new picture is shown.
class ImageView : public QWidget {
    Q_OBJECT

public:
    ImageView(const Picture& image, QWidget* parent);

    // Takes the picture's current size as the control's fixed size.
    void FollowPictureSize();

    // A short text shown over the picture, never written into it; empty
    // for none. Shown from the next paint on.
    void SetHint(const QString& text);
    QString Hint() const { return hint_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintHint(QPainter& painter);

    const Picture& image_;
    QString hint_;
};
