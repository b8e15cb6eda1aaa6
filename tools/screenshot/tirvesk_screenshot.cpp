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
using screenshot::Settle;
using screenshot::UnattendedUi;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Uso: tirvesk-screenshot ARQUIVO.txt SAIDA.png [LINHA [ABA|INEP]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    qt::SetUpApplication(app, "Tirvesk", /*decimalPoint=*/false);
    const int row = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;

    UnattendedUi ui(nullptr, argv[1]);
    teacher::TeacherWindow window(&ui);
    window.show();
    Settle(300);
    window.findChild<QPushButton*>("BtLerCursos")->click();
    Settle(300);

    qt::GridView* grid = window.MainGrid();
    const QModelIndex cell = grid->model()->index(row - 1, 2);
    if (!cell.isValid()) {
        std::fprintf(stderr, "O arquivo não tem a linha %d.\n", row);
        return 1;
    }
    grid->setCurrentIndex(cell);
    Settle(300);
    if (argc > 4 && std::strcmp(argv[4], "INEP") == 0) {
        // Shown without waiting for it to close, as "Docentes - Detalhes" shows it.
        teacher::InepWindow& inep = *window.Inep();
        inep.show();
        Settle(300);
        return screenshot::SavePicture(inep, argv[2]) ? 0 : 1;
    }
    if (argc > 4 && !screenshot::ShowTab(window.Tabs(), argv[4])) return 1;
    return screenshot::SavePicture(window, argv[2]) ? 0 : 1;
}
