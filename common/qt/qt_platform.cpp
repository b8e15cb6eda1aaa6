/*
 * Answers the folder questions from Qt's standard paths and the program's own location, and
 * prepares the application before its windows exist. SetUpApplication ends by noting the first
 * command-line argument in a variable of this file, where it waits until TakeFileGivenAtStart
 * collects it. The program's folder is known only once the application object has been made.
 */
#include "common/qt/qt_platform.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <utility>

#include "common/qt/text_conv.h"

namespace quiralto::qt {

std::string QtPlatformFolders::DocumentsFolder() const {
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    return ToStd(QDir::toNativeSeparators(docs));
}

std::string QtPlatformFolders::CommonSuiteFolder() const {
    // A program in /usr/bin gives /usr/share/quiralto. cleanPath resolves the ".." in the text
    // alone and does not check that the folder exists.
    return ToStd(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quiralto"));
}

std::string QtPlatformFolders::LocalAppDataFolder() const {
    return ToStd(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::string QtPlatformFolders::ProgramFolder() const { return ToStd(QCoreApplication::applicationDirPath()); }

void TranslateToolkitTexts(QApplication& app) {
    // The application owns the translator, which must outlive its installation; one that loaded
    // nothing is deleted at once.
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_", folder))
        QApplication::installTranslator(translator);
    else delete translator;
}

namespace {

QString fileGivenAtStart;

}  // namespace

void NoteFileGivenAtStart(const QStringList& arguments) {
    // Cleared first, so a call without a file forgets an earlier one. A relative argument is
    // resolved now, against the current folder: dados/a.txt started from /srv becomes
    // /srv/dados/a.txt, whatever the folder is later.
    fileGivenAtStart.clear();
    if (arguments.size() > 1 && !arguments[1].isEmpty())
        fileGivenAtStart = QDir::toNativeSeparators(QFileInfo(arguments[1]).absoluteFilePath());
}

std::string TakeFileGivenAtStart() { return ToStd(std::exchange(fileGivenAtStart, QString())); }

void SetUpApplication(QApplication& app, const char* programName, bool decimalPoint) {
    QApplication::setApplicationName(programName);
    QApplication::setOrganizationName("Quiralto");
    QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    if (decimalPoint) {
        // Brazilian conventions but a full stop as decimal separator.
        locale = QLocale::c();
    }
    // Set before widgets are made, since they take up the default locale at creation.
    QLocale::setDefault(locale);
    TranslateToolkitTexts(app);
    NoteFileGivenAtStart(QCoreApplication::arguments());
}

}  // namespace quiralto::qt
