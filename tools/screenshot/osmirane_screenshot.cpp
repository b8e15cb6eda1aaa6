// Shows Osmirane's window with a migration file opened and one laboratory
// selected, and saves the window as a PNG.
//
//   osmirane-screenshot FILE.txt OUT.png [ROW [TAB]]
//
// The open dialog is answered with FILE.txt and no dialog waits for a
// person, so it runs unattended under a virtual display.
#include <QApplication>
#include <cstdio>
#include <string>

#include "common/qt/qt_platform.h"
#include "laboratory/qt/laboratory_window.h"
#include "tools/screenshot/unattended.h"

using namespace quiralto;
using screenshot::UnattendedUi;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Uso: osmirane-screenshot ARQUIVO.txt SAIDA.png [LINHA [ABA]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    qt::SetUpApplication(app, "Osmirane", /*decimalPoint=*/false);
    const int row = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;

    UnattendedUi ui(nullptr, argv[1]);
    laboratory::LaboratoryWindow window(&ui);
    return screenshot::ShootWindow(window, window.OpenButton(), row, argc > 4 ? argv[4] : nullptr, argv[2]);
}
