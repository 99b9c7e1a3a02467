#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Help → About: the program's name, version, what it does and its licence.
class AboutBox {
    Q_DECLARE_TR_FUNCTIONS(AboutBox)

public:
    // The box's text, as rich text.
    static QString Text();
    // Shows the box over Parent until it is closed.
    static void Show(QWidget* parent);
};
