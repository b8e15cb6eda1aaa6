// The launcher's platform on the desktop: program files started with
// QProcess (no shell in between), HTTPS requests with Qt Network.
#pragma once

#include <QObject>
#include <string>

#include "launcher/launcher_platform.h"

class QNetworkAccessManager;

namespace quiralto::launcher {

// Where the module programs are: on Windows the install location of the
// suite's entry among the installed programs; elsewhere, and when Windows
// lists no such entry, the launcher's own folder.
std::string FindInstallFolder();

class QtLauncherPlatform : public QObject, public LauncherPlatform {
    Q_OBJECT
public:
    explicit QtLauncherPlatform(std::string installFolder, QObject* parent = nullptr);

    std::string InstallFolder() override { return installFolder_; }
    bool FileExists(const std::string& path) override;
    bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) override;
    void HttpsGet(const std::string& url, std::function<void(const HttpResult&)> done) override;

private:
    std::string installFolder_;
    QNetworkAccessManager* network_;
};

}  // namespace quiralto::launcher
