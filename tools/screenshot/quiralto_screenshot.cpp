// Shows the launcher, with its window "Cursos e-MEC" holding the course list
// of the settings beside it, and saves the whole screen as a PNG: the
// launcher's own window is too small to be pictured alone at an officer's
// screen size.
//
//   quiralto-screenshot OUT.png
//
// No dialog waits for a person, so it runs unattended under a virtual display.
#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <cstdio>

#include "common/qt/qt_platform.h"
#include "launcher/qt/emec_editor_window.h"
#include "launcher/qt/opening_window.h"
#include "launcher/qt/qt_launcher_platform.h"
#include "tools/screenshot/unattended.h"

using namespace quiralto;
using screenshot::UnattendedUi;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Uso: quiralto-screenshot SAIDA.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    qt::SetUpApplication(app, "Quiralto", /*decimalPoint=*/false);
    qt::TakeFileGivenAtStart();  // the picture's name is no file to open

    UnattendedUi ui(nullptr, "");
    // The module programs beside this one: their buttons are enabled as in an installation.
    launcher::QtLauncherPlatform platform(qPrintable(QCoreApplication::applicationDirPath()));
    launcher::OpeningWindow window({}, &ui, nullptr, &platform);
    window.show();
    screenshot::Settle(300);
    if (std::getenv("SCREENSHOT_AJUDA")) return screenshot::SaveShot(window, argv[1]);

    // Shown without waiting for it to close, as the menu item shows it; the launcher stays in front.
    window.EmecEditor()->show();
    const QRect screen = window.screen()->geometry();
    window.EmecEditor()->move(screen.right() - window.EmecEditor()->width() - 40, screen.top() + 60);
    window.move(screen.left() + 40, screen.top() + 60);
    window.raise();
    screenshot::Settle(500);
    if (!window.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "Não foi possível gravar %s.\n", argv[1]);
        return 1;
    }
    return 0;
}
