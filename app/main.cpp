#include "InfoOptions.h"
#include "StartUp.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    // Answered before the application object exists, which needs a display.
    if (const std::optional<int> status = HandleInfoOption(argc, argv, std::cout))
        return *status;
    QApplication application(argc, argv);
    const HelicoidForms forms;
    // Runs until the view window is closed or Exit ends the program.
    return application.exec();
}
