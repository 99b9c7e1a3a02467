#include "InfoOptions.h"
#include "Language.h"
#include "Program.h"
#include "SetupCommands.h"
#include "StartArguments.h"
#include "ViewWindow.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTimer>

#include <iostream>

int main(int argc, char* argv[])
{
    // Answered before the application object exists, which needs a display.
    if (const std::optional<int> status = HandleInfoOption(argc, argv, std::cout, std::cerr))
        return *status;
    QApplication application(argc, argv);
    const StartRequest request = ReadStartArguments(QApplication::arguments());
    if (!request.UsageError.isEmpty()) {
        std::cerr << "helicoid: " << request.UsageError.toStdString()
                  << "\nusage: helicoid [--help | --version] [--lang cs|en] [FILE]\n";
        return 2;
    }
    // One language for the whole run, chosen before any window exists.
    QSettings settings(QStringLiteral("helicoid"), QStringLiteral("helicoid"));
    UseLanguage(application, StartLanguage(request.ChosenLanguage, settings, QLocale::system()));
    Program program(&settings);
    // helicoid FILE (and the desktop's Open With) opens the setup once the
    // windows are up, so that a file that cannot be read is reported over
    // them; the panel then keeps its start-up contents.
    if (!request.SetupFile.isEmpty())
        QTimer::singleShot(0, &program.View(),
                           [&] { program.Setups().OpenFile(request.SetupFile); });
    // Runs until the view window is closed or Exit ends the program.
    const int status = application.exec();
    program.Remember(settings);
    return status;
}
