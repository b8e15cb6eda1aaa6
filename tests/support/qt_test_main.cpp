// Window tests: GoogleTest cases with a QApplication around them, so QTest's
// mouse and key helpers and the offscreen platform work inside each case.
#include <QApplication>
#include <gtest/gtest.h>

#include "common/qt/qt_platform.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    quiralto::qt::TranslateToolkitTexts(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
