// Window tests: GoogleTest cases with a QApplication around them, so QTest's
// mouse and key helpers and the offscreen platform work inside each case.
// The offscreen screen is the officers' usual one, 1366 x 768, so windows
// are placed and laid out as they will be.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/qt/qt_platform.h"

int main(int argc, char** argv) {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QString config = QDir::temp().filePath(QString("quiralto-test-screen-%1.json").arg(getpid()));
    if (platform.isEmpty() || platform == "offscreen") {
        QFile file(config);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            platform = "offscreen:configfile=" + config.toLocal8Bit();
        } else {
            platform = "offscreen";
        }
    }
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    QFile::remove(config);  // read by the platform as the application started
    quiralto::qt::TranslateToolkitTexts(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
