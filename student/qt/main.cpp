/*
 * Sets up the Qt application before the student window is built, then runs the event loop until it
 * ends.
 */
#include <QApplication>

#include "common/qt/qt_platform.h"
#include "student/qt/student_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quiralto::qt::SetUpApplication(app, "Pelmora", /*decimalPoint=*/true);
    quiralto::student::StudentWindow window;
    window.show();
    return app.exec();
}
