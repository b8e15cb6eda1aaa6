/*
 * Answers the launcher's questions about the desktop with Qt: where the suite is installed,
 * whether a program file exists, how to start it and how to fetch a page. The install folder is
 * found once and handed to the constructor. HttpsGet returns at once and reports through its
 * callback from the event loop, for a refused address as well as for a finished request.
 */
#include "launcher/qt/qt_launcher_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSettings>
#include <QTimer>

#include "common/qt/text_conv.h"

namespace quiralto::launcher {

using qt::ToQString;
using qt::ToStd;

std::string FindInstallFolder() {
#ifdef Q_OS_WIN
    // Entries of the 64-bit view come first in the list, so a match there wins over one in the
    // 32-bit view.
    std::vector<UninstallEntry> entries;
    // A 32-bit installer registers the suite in the 32-bit view of the registry.
    for (const auto format : {QSettings::Registry64Format, QSettings::Registry32Format}) {
        QSettings uninstall("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", format);
        for (const QString& key : uninstall.childGroups()) {
            // Each beginGroup needs its endGroup, otherwise the next key would be looked up inside
            // this one. A missing value reads as empty text, so an entry without a display name
            // never matches.
            uninstall.beginGroup(key);
            entries.push_back({ToStd(uninstall.value("DisplayName").toString()),
                               ToStd(uninstall.value("InstallLocation").toString())});
            uninstall.endGroup();
        }
    }
    const std::string location = FindInstallLocation(entries);
    if (!location.empty()) return location;
#endif
    return ToStd(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

// The network manager is a child of this object and is deleted with it.
QtLauncherPlatform::QtLauncherPlatform(std::string installFolder, QObject* parent)
    : QObject(parent), installFolder_(std::move(installFolder)), network_(new QNetworkAccessManager(this)) {}

// A folder of the same name does not count as a program file.
bool QtLauncherPlatform::FileExists(const std::string& path) { return QFileInfo(ToQString(path)).isFile(); }

bool QtLauncherPlatform::StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    // An absolute path: a bare name would be looked up along the PATH.
    const QFileInfo program(ToQString(path));
    QStringList args;
    for (const auto& a : arguments) args << ToQString(a);
    // The program's own folder becomes its working directory.
    return QProcess::startDetached(program.absoluteFilePath(), args, program.absolutePath());
}

void QtLauncherPlatform::HttpsGet(const std::string& url, std::function<void(const HttpResult&)> done) {
    const QUrl address(ToQString(url));
    if (address.scheme() != "https") {
        // The zero timer makes the refusal arrive after HttpsGet has returned, as a real answer
        // would. With this object as context, the callback is dropped if the object is destroyed
        // first.
        QTimer::singleShot(0, this, [done = std::move(done), url] {
            done({false, {}, "O endereço " + url + " não usa HTTPS."});
        });
        return;
    }
    QNetworkRequest request(address);
    // The certificate is verified as Qt does by default, and a redirect never
    // leaves HTTPS (Qt's default redirect policy).
    request.setTransferTimeout(30000);
    QNetworkReply* reply = network_->get(request);
    // The reply is still emitting its signal here, so it is released with deleteLater instead of
    // delete. Qt also reports HTTP statuses such as 404 as errors, so they end in result.error.
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        HttpResult result;
        if (reply->error() == QNetworkReply::NoError) {
            const QByteArray body = reply->readAll();
            result.ok = true;
            result.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
        } else {
            result.error = ToStd(reply->errorString());
        }
        done(result);
    });
}

}  // namespace quiralto::launcher
