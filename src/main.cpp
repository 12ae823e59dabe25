#include "app/FirstRunDialog.h"
#include "app/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // No display name: the desktop would add it to every window's title.
    QApplication::setApplicationName(QStringLiteral("lanlu-store"));
    // Hiding the main window to the tray must not end the program; destroying it does.
    QApplication::setQuitOnLastWindowClosed(false);

    if (!prepareStore())
        return 1;
    auto* mainWindow = new MainWindow;
    QObject::connect(mainWindow, &QObject::destroyed, &application, &QApplication::quit);
    mainWindow->show();
    return application.exec();
}
