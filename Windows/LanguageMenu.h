#pragma once

#include <QObject>

#include <functional>

class QActionGroup;
class QMenu;
class QWidget;

// View → Language: Czech or English, each named in its own language. The
// choice is remembered in the user's settings and takes effect when the
// program starts again; the interface of this run stays in one language.
class LanguageMenu : public QObject {
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget& window);

    QMenu* Menu;
    QActionGroup* LanguageActions;
    // Tells the user the choice applies at the next start; a test replaces
    // the message box.
    std::function<void()> ShowChangeNotice;

private:
    void Choose(const QString& code);

    QWidget& window_;
};
