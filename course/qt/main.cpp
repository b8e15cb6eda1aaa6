#include <QApplication>

#include "common/qt/qt_platform.h"
#include "course/qt/vacancy_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quiralto::qt::SetUpApplication(app, "Vandrel", /*decimalPoint=*/false);
    quiralto::qt::QtUiPort ui(nullptr);
    quiralto::course::VacancyForm form(ui);
    quiralto::course::VacancyWindow window(form);
    window.show();
    return app.exec();
}
