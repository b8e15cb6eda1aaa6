/*
 * Sets up the Qt application, shows the course window and runs the event loop until exit.
 */
#include <QApplication>

#include "common/qt/qt_platform.h"
#include "course/qt/course_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quiralto::qt::SetUpApplication(app, "Vandrel", /*decimalPoint=*/false);
    quiralto::course::CourseWindow window;
    window.show();
    return app.exec();
}
