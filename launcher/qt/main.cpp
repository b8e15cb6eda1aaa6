#include <QApplication>

#include "common/qt/qt_platform.h"
#include "common/qt/text_conv.h"
#include "launcher/qt/opening_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quiralto::qt::SetUpApplication(app, "Quiralto", /*decimalPoint=*/false);
    quiralto::launcher::OpeningWindow window(
        {QUIRALTO_UPDATE_SERVER_URL, QUIRALTO_PROJECT_URL, QUIRALTO_INSTITUTION_URL});
    window.show();
    // "Abrir com" and a file dropped on the program's icon give it the file.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) window.OpenGivenFile(quiralto::qt::ToStd(args[1]));
    return app.exec();
}
