#include "FontSubstitutions.h"
#include "GlobalRecord.h"
#include "MessageBoxDialogs.h"
#include "QtSettingsStore.h"
#include "SeededRandom.h"
#include "SystemClock.h"
#include "WindowManager.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(quorvane::productName());
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_FILE_VERSION));
    // Lets a Wayland desktop match the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    // Hiding the main window for a test, or closing the splash, never ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/quorvane-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    quorvane::installFontSubstitutions();

    quorvane::SystemClock clock;
    quorvane::SeededRandom random;
    quorvane::QtSettingsStore settings;
    quorvane::MessageBoxDialogs dialogs;
    quorvane::WindowManager windows(settings, dialogs, clock, random);
    QObject::connect(&windows, &quorvane::WindowManager::programEnded, &app, &QApplication::quit);
    windows.start();
    return QApplication::exec();
}
