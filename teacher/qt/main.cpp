/*
 * Sets up the Qt application, shows the main window and returns the event loop's exit code.
 */
#include <QApplication>

#include "common/qt/qt_platform.h"
#include "teacher/qt/teacher_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quiralto::qt::SetUpApplication(app, "Tirvesk", /*decimalPoint=*/false);
    quiralto::teacher::TeacherWindow window;
    window.show();
    return app.exec();
}
