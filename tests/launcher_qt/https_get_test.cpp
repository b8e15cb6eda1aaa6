// The update request over real TLS: a server in this process on 127.0.0.1
// with a certificate made for the test, trusted or not.
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>
#include <gtest/gtest.h>

#include "launcher/qt/qt_launcher_platform.h"
#include "launcher/update_check.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace quiralto::launcher {
namespace {

using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;

// What a server needs to present itself. A test that wants the server trusted adds the
// certificate, without the key, to the client's authorities.
struct Identity {
    QSslCertificate certificate;
    QSslKey key;
};

// A self-signed certificate for 127.0.0.1, made now; the key never leaves the temporary folder.
Identity MakeIdentity() {
    TempFolder folder;
    const QString key = QString::fromStdString(folder.File("key.pem"));
    const QString cert = QString::fromStdString(folder.File("cert.pem"));
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so QSslKey can read it with none given. The
    // subjectAltName entry carries the address the client connects to, which is compared with the
    // certificate. One day is enough, as each run makes its own.
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1"});
    EXPECT_TRUE(openssl.waitForFinished(30000));
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    QFile keyFile(key), certFile(cert);
    EXPECT_TRUE(keyFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(certFile.open(QIODevice::ReadOnly));
    // Both objects are built from the bytes read, so they do not need the files afterwards. The
    // algorithm given to QSslKey must match the "ec" asked of openssl above.
    return {QSslCertificate(certFile.readAll(), QSsl::Pem), QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem)};
}

// Answers every request with one status and body, and notes the request lines.
class LocalHttpsServer {
public:
    LocalHttpsServer(const Identity& identity, QByteArray status, QByteArray body)
        : status_(std::move(status)), body_(std::move(body)) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(identity.certificate);
        tls.setPrivateKey(identity.key);
        // The server asks the client for no certificate. This does not touch the client's check of
        // the server, which is what the tests are about.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server_.setSslConfiguration(tls);
        // For a QSslServer this signal comes when the encrypted socket is queued, after the
        // handshake; newConnection could come before there is a socket to take.
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] { Accept(); });
        // Port 0 lets the system pick a free one, which Base() reads back, so two servers can run
        // side by side.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    }

    std::string Base() const { return "https://127.0.0.1:" + std::to_string(server_.serverPort()) + "/quiralto/"; }
    QList<QByteArray> requests;

private:
    void Accept() {
        // Empties the queue, since several connections may be waiting by the time the slot runs.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                received_ += socket->readAll();
                // A request may arrive in pieces; the blank line that ends its headers tells that
                // it is complete. The buffer belongs to the server and not to the socket, which
                // fits tests that send one request at a time.
                if (!received_.contains("\r\n\r\n")) return;
                requests << received_.left(received_.indexOf("\r\n"));
                received_.clear();
                // The length is in bytes, not characters: "12<br/>Correções<br/>Melhorias" has 30
                // characters but 32 bytes in UTF-8, as ç and õ take two each.
                socket->write("HTTP/1.1 " + status_ + "\r\nContent-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
                // Closes once the pending bytes have been written, so the reply is not cut.
                socket->disconnectFromHost();
            });
        }
    }

    QSslServer server_;
    QByteArray status_;
    QByteArray body_;
    QByteArray received_;
};

// Runs the request of the update check and waits for its end.
HttpResult Get(QtLauncherPlatform& platform, const std::string& url) {
    HttpResult result;
    bool done = false;
    platform.HttpsGet(url, [&](const HttpResult& r) {
        result = r;
        done = true;
    });
    // Waiting runs the event loop, which the server needs as well, since it lives in the same
    // thread. The callback writes to this function's locals, so the function has to stay until it
    // has run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    return result;
}

TEST(HttpsGet, UpdateCheckReadsTheAnswerOfATrustedServer) {
    const Identity identity = MakeIdentity();
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(identity.certificate);
    // The default configuration is shared by the whole process, so it is set before the request is
    // made.
    QSslConfiguration::setDefaultConfiguration(trusting);
    LocalHttpsServer server(identity, "200 OK", "12<br/>Correções<br/>Melhorias");

    ScriptedUi ui;
    QtLauncherPlatform platform("");
    UpdateCheck check(ui, platform, server.Base(), "https://projeto.exemplo.br/");
    check.Timer1Timer();
    EXPECT_EQ(check.AnswerText, "11");  // the request does not hold the window
    // The starting text "11" marks that no answer has come; on a timeout the message shown by the
    // check is printed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return check.AnswerText != "11"; }, 20000)) << ui.LastText();
    EXPECT_EQ(check.AnswerText, "12<br/>Correções<br/>Melhorias");
    EXPECT_EQ(server.requests, QList<QByteArray>{"GET /quiralto/versao.php HTTP/1.1"});

    ui.answers = {Answer::No};
    check.TimerVersaoTimer();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{std::string(kUpdateQuestion)});
}

TEST(HttpsGet, FailsForAnUntrustedCertificateAndAnUnsuccessfulStatus) {
    const Identity trusted = MakeIdentity();
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(trusted.certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    QtLauncherPlatform platform("");

    // This certificate carries the same address as the trusted one but is not among the
    // authorities, so missing trust is the one thing that sets it apart.
    LocalHttpsServer stranger(MakeIdentity(), "200 OK", "12<br/>a<br/>b");
    const HttpResult untrusted = Get(platform, stranger.Base() + "versao.php");
    EXPECT_FALSE(untrusted.ok);
    EXPECT_FALSE(untrusted.error.empty());
    EXPECT_TRUE(stranger.requests.isEmpty());  // nothing was sent before the certificate was checked

    // Uses the trusted certificate and a body that would announce a release, so the status alone
    // makes the request fail.
    LocalHttpsServer missing(trusted, "404 Not Found", "12<br/>a<br/>b");
    const HttpResult notFound = Get(platform, missing.Base() + "versao.php");
    EXPECT_FALSE(notFound.ok);
    // Here the request did arrive, unlike the one to the stranger.
    EXPECT_EQ(missing.requests.size(), 1);

    const HttpResult plain = Get(platform, "http://127.0.0.1:1/quiralto/versao.php");
    EXPECT_FALSE(plain.ok);
    // The error names HTTPS, so the address was refused for its scheme and not for a connection
    // that failed.
    EXPECT_NE(plain.error.find("HTTPS"), std::string::npos) << plain.error;
}

}  // namespace
}  // namespace quiralto::launcher
