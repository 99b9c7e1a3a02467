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

    // Shows Other, a picture of the same size, instead of the picture until
    // called with nullptr: a pass that has cleared the picture keeps the
    // one before it on the screen until it has a picture to show.
    void ShowInstead(const Picture* other);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintHint(QPainter& painter);

    const Picture& image_;
    const Picture* instead_ = nullptr;
    QString hint_;
};
