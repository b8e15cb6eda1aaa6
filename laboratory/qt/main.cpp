/*
 * Sets up the application before building the window, then returns the event loop's exit code.
 */
#include <QApplication>

#include "common/qt/qt_platform.h"
#include "laboratory/qt/laboratory_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quiralto::qt::SetUpApplication(app, "Osmirane", /*decimalPoint=*/false);
    quiralto::laboratory::LaboratoryWindow window;
    window.show();
    return app.exec();
}
