// Shows Vandrel's window with a course file opened and one course selected,
// and saves the window as a PNG; with a third name, also the window "Vagas &
// Inscritos" over it.
//
//   vandrel-screenshot FILE.txt OUT.png [VAGAS.png [ROW [TAB]]]
//
// The open dialog is answered with FILE.txt and no dialog waits for a
// person, so it runs unattended under a virtual display.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <string>

#include "common/qt/qt_platform.h"
#include "course/qt/course_window.h"
#include "course/qt/vacancy_window.h"
#include "tools/screenshot/unattended.h"

using namespace quiralto;
using screenshot::Settle;

namespace {

bool Save(QWidget& window, const char* path) {
    if (window.grab().save(QString::fromLocal8Bit(path))) return true;
    std::fprintf(stderr, "Não foi possível gravar %s.\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Uso: vandrel-screenshot ARQUIVO.txt SAIDA.png [VAGAS.png [LINHA [ABA]]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    qt::SetUpApplication(app, "Vandrel", /*decimalPoint=*/false);
    const int row = argc > 4 ? std::max(1, std::atoi(argv[4])) : 2;

    screenshot::UnattendedUi ui(nullptr, argv[1]);
    course::CourseWindow window(&ui);
    window.show();
    Settle(300);
    window.findChild<QPushButton*>("BtLerCursos")->click();
    Settle(300);

    qt::GridView* grid = window.MainGrid();
    const QModelIndex cell = grid->model()->index(row - 1, 1);
    if (!cell.isValid()) {
        std::fprintf(stderr, "O arquivo não tem a linha %d.\n", row);
        return 1;
    }
    grid->setCurrentIndex(cell);
    Settle(300);
    if (argc > 5) {
        QTabWidget* tabs = window.Tabs();
        const QString caption = QString::fromUtf8(argv[5]);
        int tab = 0;
        while (tab < tabs->count() && tabs->tabText(tab).trimmed() != caption) ++tab;
        if (tab == tabs->count()) {
            std::fprintf(stderr, "A janela não tem a aba %s.\n", argv[5]);
            return 1;
        }
        tabs->setCurrentIndex(tab);
        Settle(300);
    }
    if (!Save(window, argv[2])) return 1;

    if (argc > 3) {
        course::VacancyWindow vacancies(window.Form().FormVagas, &ui, &window);
        vacancies.show();
        Settle(300);
        if (!Save(vacancies, argv[3])) return 1;
    }
    return 0;
}
