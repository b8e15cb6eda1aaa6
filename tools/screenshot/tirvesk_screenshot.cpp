// Shows Tirvesk's window with a teacher file opened and one row selected, and
// saves the window as a PNG; the tab "INEP" pictures the INEP window instead.
//
//   tirvesk-screenshot FILE.txt OUT.png [ROW [TAB]]
//
// The open dialog is answered with FILE.txt and no dialog waits for a
// person, so it runs unattended under a virtual display.
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/qt/qt_platform.h"
#include "teacher/qt/inep_window.h"
#include "teacher/qt/teacher_window.h"
#include "tools/screenshot/unattended.h"

using namespace quiralto;
using screenshot::UnattendedUi;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Uso: tirvesk-screenshot ARQUIVO.txt SAIDA.png [LINHA [ABA|INEP]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    qt::SetUpApplication(app, "Tirvesk", /*decimalPoint=*/false);
    const int row = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const bool inep = argc > 4 && std::strcmp(argv[4], "INEP") == 0;

    UnattendedUi ui(nullptr, argv[1]);
    teacher::TeacherWindow window(&ui);
    QPushButton* open = window.findChild<QPushButton*>("BtLerCursos");
    const int status = screenshot::ShootWindow(window, open, row, argc > 4 && !inep ? argv[4] : nullptr, argv[2]);
    if (status != 0 || !inep) return status;
    // Shown without waiting for it to close, as "Docentes - Detalhes" shows it; its picture replaces the window's.
    window.Inep()->show();
    screenshot::Settle(300);
    if (window.Inep()->grab().save(QString::fromLocal8Bit(argv[2]))) return 0;
    std::fprintf(stderr, "Não foi possível gravar %s.\n", argv[2]);
    return 1;
}
