#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QWidget;

// The progress line of a long pass: a strip along the bottom of the view
// window's picture area with what the pass is doing, a bar, and a button
// that stops it ("Cancel" for a drawing, "Stop" for the animation). It lies
// over the picture without changing the window's client area, and is shown
// only while a pass takes long.
class PassProgress : public QFrame {
    Q_OBJECT

public:
    explicit PassProgress(QScrollArea& view);

    // Shows the strip with the button's text; Stop runs on a click.
    void Start(const QString& buttonText, std::function<void()> stop);
    void SetProgress(const QString& text, int value, int maximum);
    void Finish();

    QLabel* Text;
    QProgressBar* Bar;
    QPushButton* StopButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    // The scroll area's viewport, kept apart from it: the viewport's events
    // still pass by while the scroll area is being destroyed.
    QWidget* const viewport_;
    std::function<void()> stop_;
};
