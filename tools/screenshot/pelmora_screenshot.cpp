// Shows Pelmora's window with a migration file opened and one student
// selected, and saves the window as a PNG.
//
//   pelmora-screenshot FILE.txt OUT.png [ROW [TAB]]
//
// The open dialog is answered with FILE.txt and no dialog waits for a
// person, so it runs unattended under a virtual display.
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <string>

#include "common/qt/qt_platform.h"
#include "student/qt/student_window.h"
#include "tools/screenshot/unattended.h"

using namespace quiralto;
using screenshot::Settle;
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
    window.show();
    Settle(300);
    window.OpenButton()->click();
    Settle(300);

    qt::GridView* grid = window.MainGrid();
    const QModelIndex cell = grid->model()->index(row - 1, 2);
    if (!cell.isValid()) {
        std::fprintf(stderr, "O arquivo não tem a linha %d.\n", row);
        return 1;
    }
    grid->setCurrentIndex(cell);
    Settle(300);
    if (argc > 4 && !screenshot::ShowTab(window.Tabs(), argv[4])) return 1;
    return screenshot::SavePicture(window, argv[2]) ? 0 : 1;
}
