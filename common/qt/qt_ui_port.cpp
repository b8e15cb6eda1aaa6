#include "common/qt/qt_ui_port.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "common/qt/text_conv.h"
#include "common/settings.h"
#include "common/text_utils.h"

namespace quiralto::qt {

namespace {

QString Text(std::string_view s) { return ToQString(DialogText(s)); }

// Messages quote names and values from files: never read as markup.
void PlainText(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

// Places a dialog over the centre of the window once it has its size.
void PlaceOverCentre(QDialog& dialog, QWidget* window) {
    if (!window) return;
    const QRect frame = window->frameGeometry();
    dialog.move(frame.left() + frame.width() / 2 - dialog.width() / 2,
                frame.top() + frame.height() / 2 - dialog.height() / 2);
}

// Places a dialog of its natural size over the centre of the window.
void CentreOver(QDialog& dialog, QWidget* window) {
    if (!window) return;
    dialog.adjustSize();
    PlaceOverCentre(dialog, window);
}

// A message box whose Esc key and close button answer nothing (0). The
// toolkit would take Esc for "No" in a Yes/No box: a question that guards the
// officer's work must not be answered by a key that means "leave me alone".
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            done(0);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        done(0);
    }
};

// A message box grows with its text: past this many lines its buttons would
// leave a small screen.
constexpr int kLongMessageLines = 20;

bool IsLong(const QString& text) { return text.count('\n') >= kLongMessageLines; }

// Shows a message and returns the standard button pressed (0 when the
// dialog was closed). A long text (a list of codes or students) comes in a
// scrolling box of the screen's height at most, the buttons always in reach.
int ExecMessage(QWidget* window, QMessageBox::Icon icon, const QString& caption, const QString& text,
                QMessageBox::StandardButtons buttons, bool centred) {
    if (!IsLong(text)) {
        MessageBox box(icon, caption, text, buttons, window);
        PlainText(box);
        if (centred) CentreOver(box, window);
        return box.exec();
    }
    QDialog dialog(window);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QPlainTextEdit(text, &dialog);
    view->setObjectName("longMessage");
    view->setReadOnly(true);
    layout->addWidget(view);
    auto* box = new QDialogButtonBox(QDialogButtonBox::StandardButtons(buttons.toInt()), &dialog);
    layout->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::clicked, &dialog,
                     [&dialog, box](QAbstractButton* b) { dialog.done(box->standardButton(b)); });
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() * 3 / 4 : 480;
    dialog.resize(520, std::min(room, view->fontMetrics().lineSpacing() * (static_cast<int>(text.count('\n')) + 4) +
                                          box->sizeHint().height() + 40));
    if (centred) PlaceOverCentre(dialog, window);
    return dialog.exec();
}

// The folder the dialog opens in, with the proposed name when there is one.
std::string WithFolder(const FileDialogRequest& request) {
    if (request.fileName.empty()) return request.initialFolder;
    if (request.initialFolder.empty()) return request.fileName;
    return WithTrailingDelimiter(request.initialFolder) + FileNameOf(request.fileName);
}

}  // namespace

QString DialogFilter(std::string_view filter) {
    QStringList parts;
    const auto pieces = Split(filter, "|");
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        QString masks = ToQString(pieces[i + 1]);
        masks.replace(';', ' ');
        parts << ToQString(pieces[i]) + " (" + masks + ")";
    }
    return parts.join(";;");
}

QString FilterExtension(std::string_view filter, int index) {
    const auto pieces = Split(filter, "|");
    const std::size_t masks = static_cast<std::size_t>(index) * 2 + 1;
    if (index < 0 || masks >= pieces.size()) return {};
    // The first mask of the filter names the extension: "*.txt;*.csv" gives "txt", "*.*" none.
    const std::string first(Split(pieces[masks], ";").front());
    const std::size_t dot = first.rfind('.');
    if (first.rfind("*.", 0) != 0 || dot + 1 >= first.size()) return {};
    const std::string extension = first.substr(dot + 1);
    if (extension.find_first_of("*?") != std::string::npos) return {};
    return ToQString(extension);
}

QtUiPort::QtUiPort(QWidget* window) : window_(window) { sinceEvents_.start(); }

Answer QtUiPort::CenteredMessage(std::string_view text, std::string_view caption, Buttons buttons) {
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == Buttons::YesNo) shown = QMessageBox::Yes | QMessageBox::No;
    if (buttons == Buttons::YesNoCancel) shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (ExecMessage(window_, QMessageBox::Information, ToQString(caption), Text(text), shown, /*centred=*/true)) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default: return buttons == Buttons::Ok ? Answer::None : Answer::Cancel;
    }
}

void QtUiPort::ShowMessage(std::string_view text) {
    const QString title = window_ ? window_->windowTitle() : QApplication::applicationDisplayName();
    ExecMessage(window_, QMessageBox::NoIcon, title, Text(text), QMessageBox::Ok, /*centred=*/false);
}

int QtUiPort::AskWithButtons(std::string_view text, std::string_view caption, const std::vector<std::string>& buttons) {
    QMessageBox box(QMessageBox::Question, ToQString(caption), Text(text), QMessageBox::NoButton, window_);
    PlainText(box);
    std::vector<QAbstractButton*> added;
    for (const auto& b : buttons) added.push_back(box.addButton(ToQString(b), QMessageBox::AcceptRole));
    CentreOver(box, window_);
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i]) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> QtUiPort::AskText(std::string_view prompt, std::string_view caption,
                                             std::string_view initial) {
    bool ok = false;
    const QString value = QInputDialog::getText(window_, ToQString(caption), PlainMarkup(DialogText(prompt)),
                                                QLineEdit::Normal, ToQString(initial), &ok);
    if (!ok) return std::nullopt;
    return ToStd(value);
}

std::optional<std::string> QtUiPort::OpenFile(const FileDialogRequest& request) {
    const QString path = QFileDialog::getOpenFileName(window_, ToQString(request.title), ToQString(WithFolder(request)),
                                                      DialogFilter(request.filter));
    if (path.isEmpty()) return std::nullopt;
    return ToStd(path);
}

std::vector<std::string> QtUiPort::OpenFiles(const FileDialogRequest& request) {
    const QStringList paths = QFileDialog::getOpenFileNames(
        window_, ToQString(request.title), ToQString(WithFolder(request)), DialogFilter(request.filter));
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(ToStd(p));
    return out;
}

std::optional<std::string> QtUiPort::SaveFile(const FileDialogRequest& request) {
    QFileDialog dialog(window_, ToQString(request.title), ToQString(WithFolder(request)), DialogFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // "cursos2024" becomes "cursos2024.csv": a name without the filter's
    // extension would be invisible to the dialogs that open it again. Qt's
    // dialog asks before overwriting, with the extension added.
    const auto followFilter = [&dialog, &request](const QString& chosen) {
        const int index = static_cast<int>(dialog.nameFilters().indexOf(chosen));
        dialog.setDefaultSuffix(FilterExtension(request.filter, std::max(index, 0)));
    };
    followFilter(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToStd(dialog.selectedFiles().constFirst());
}

std::optional<std::string> QtUiPort::SelectFolder(std::string_view initialFolder) {
    const QString path = QFileDialog::getExistingDirectory(window_, QString(), ToQString(initialFolder));
    if (path.isEmpty()) return std::nullopt;
    return ToStd(path);
}

std::string QtUiPort::ClipboardText() { return ToStd(QGuiApplication::clipboard()->text()); }

void QtUiPort::SetClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

void QtUiPort::SetBusy(bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void QtUiPort::ProcessEvents() {
    // Loops call this once per row: let the window breathe a few times a
    // second, not two million times.
    if (sinceEvents_.elapsed() < 40) return;
    sinceEvents_.restart();
    if (BeforeEvents) BeforeEvents();
    QCoreApplication::processEvents();
}

void QtUiPort::OpenUrl(std::string_view url) { QDesktopServices::openUrl(QUrl(ToQString(url))); }

}  // namespace quiralto::qt
