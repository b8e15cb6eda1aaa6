/*
 * Sets up the Qt application, shows the launcher's window with the web addresses of the build and
 * runs the event loop.
 */
#include <QApplication>

#include "common/qt/qt_platform.h"
#include "launcher/qt/opening_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quiralto::qt::SetUpApplication(app, "Quiralto", /*decimalPoint=*/false);
    quiralto::launcher::OpeningWindow window(
        {QUIRALTO_UPDATE_SERVER_URL, QUIRALTO_PROJECT_URL, QUIRALTO_INSTITUTION_URL});
    window.show();
    return app.exec();
}
