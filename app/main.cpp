#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const THelicoidForms forms;
    // Runs until the view window is closed or Exit ends the program.
    return application.exec();
}
