// Shows Pelmora's window with a migration file opened and one student
// selected, and saves the window as a PNG.
//
//   pelmora-screenshot FILE.txt OUT.png [ROW [TAB]]
//
// The open dialog is answered with FILE.txt and no dialog waits for a
// person, so it runs unattended under a virtual display.
#include <QApplication>
#include <cstdio>
#include <string>

#include "common/qt/qt_platform.h"
#include "student/qt/student_window.h"
#include "tools/screenshot/unattended.h"

using namespace quiralto;
using screenshot::UnattendedUi;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Uso: pelmora-screenshot ARQUIVO.txt SAIDA.png [LINHA [ABA]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    qt::SetUpApplication(app, "Pelmora", /*decimalPoint=*/true);
    const int row = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;

    UnattendedUi ui(nullptr, argv[1]);
    student::StudentWindow window(&ui);
    return screenshot::ShootWindow(window, window.OpenButton(), row, argc > 4 ? argv[4] : nullptr, argv[2]);
}
