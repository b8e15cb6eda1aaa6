// Shows Vandrel's window with a course file opened and one course selected,
// and saves the window as a PNG; then shows the window "Vagas & Inscritos"
// over it and saves that one beside it (OUT.png gives OUT-vagas.png).
//
//   vandrel-screenshot FILE.txt OUT.png [ROW [TAB]]
//
// The open dialog is answered with FILE.txt and no dialog waits for a
// person, so it runs unattended under a virtual display.
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <string>

#include "common/qt/qt_platform.h"
#include "course/qt/course_window.h"
#include "course/qt/vacancy_window.h"
#include "tools/screenshot/unattended.h"

using namespace quiralto;
using screenshot::UnattendedUi;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Uso: vandrel-screenshot ARQUIVO.txt SAIDA.png [LINHA [ABA]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    qt::SetUpApplication(app, "Vandrel", /*decimalPoint=*/false);
    const int row = argc > 3 ? std::max(1, std::atoi(argv[3])) : 2;

    UnattendedUi ui(nullptr, argv[1]);
    course::CourseWindow window(&ui);
    QPushButton* open = window.findChild<QPushButton*>("BtLerCursos");
    if (const int status = screenshot::ShootWindow(window, open, row, argc > 4 ? argv[4] : nullptr, argv[2]))
        return status;

    course::VacancyWindow vacancies(window.Form().FormVagas, &ui, &window);
    vacancies.show();
    screenshot::Settle(300);
    QString out = QString::fromLocal8Bit(argv[2]);
    out = (out.endsWith(".png") ? out.chopped(4) : out) + "-vagas.png";
    if (!vacancies.grab().save(out)) {
        std::fprintf(stderr, "Não foi possível gravar %s.\n", qPrintable(out));
        return 1;
    }
    return 0;
}
