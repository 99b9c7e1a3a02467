/*
 * Builds the Language menu as an exclusive action group with one checkable choice per language,
 * each carrying its language code as data. Triggering a choice stores it in the settings. It does
 * not switch the running interface, and the notice appears only when the stored choice differs
 * from the language in use. The menu action and the choices carry AvailableDuringPass, so they
 * stay usable during a pass.
 */
#include "LanguageMenu.h"

#include "InputLock.h"
#include "Language.h"
#include "WindowAction.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>

LanguageMenu::LanguageMenu(QWidget& window)
    : QObject(&window), Menu(new QMenu(&window)), LanguageActions(new QActionGroup(this)),
      window_(window)
{
    setObjectName(QStringLiteral("LanguageMenu"));
    Menu->setTitle(tr("&Language"));
    Menu->menuAction()->setObjectName(QStringLiteral("LanguageMenuAction"));
    // The menu's own action is flagged as well, or InputLock would disable the whole menu.
    Menu->menuAction()->setProperty(InputLock::AvailableDuringPass, true);
    LanguageActions->setExclusive(true);
    // Each language by its own name, so that it can be found from the other.
    const std::optional<Language> current = CurrentLanguage(*QCoreApplication::instance());
    for (const auto& [language, name] :
         {std::pair{Language::Czech, tr("Čeština")}, std::pair{Language::English, tr("English")}}) {
        QAction* action = AddMenuChoice(LanguageActions, Menu, name,
                                        QStringLiteral("Language_") + LanguageCode(language),
                                        LanguageCode(language));
        // The checked choice is the language installed for this run, not the remembered one. When
        // nothing was installed, no choice is checked.
        action->setChecked(current == language);
        action->setProperty(InputLock::AvailableDuringPass, true);
    }
    // The default notice is a message box; a test can replace the function.
    ShowChangeNotice = [this] {
        QMessageBox::information(&window_, tr("Language"),
                                 tr("The language changes when Helicoid starts again."));
    };
    connect(LanguageActions, &QActionGroup::triggered, this,
            [this](QAction* action) { Choose(action->data().toString()); });
}

void LanguageMenu::Choose(const QString& code)
{
    QSettings settings(QStringLiteral("helicoid"), QStringLiteral("helicoid"));
    const std::optional<Language> chosen = LanguageOfCode(code);
    // An unknown code, or a choice already remembered, writes nothing and shows no notice.
    if (!chosen || RememberedLanguage(settings) == chosen)
        return;
    RememberLanguage(settings, *chosen);
    // For example, when running in Czech with English remembered, picking Czech stores Czech but
    // shows no notice, since Czech is already in use.
    if (CurrentLanguage(*QCoreApplication::instance()) != chosen && ShowChangeNotice)
        ShowChangeNotice();
}
