// What the screenshot programs share: dialogs that wait for nobody (every
// message goes to standard error, the open dialog answers with the given
// file, questions are answered No), a pause that lets the window settle, and
// the two settings of screenshot.sh: SCREENSHOT_TELA=1366x768 pictures the
// window at that size, SCREENSHOT_AJUDA=1 pictures the screen with the guide
// opened by F1 beside the window.
#pragma once

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/qt/grid_view.h"
#include "common/qt/help_window.h"

#include "common/qt/qt_ui_port.h"

namespace quiralto::screenshot {

class UnattendedUi : public qt::QtUiPort {
public:
    UnattendedUi(QWidget* window, std::string file) : QtUiPort(window), file_(std::move(file)) {}

    Answer CenteredMessage(std::string_view text, std::string_view, Buttons buttons) override {
        Report(text);
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    void ShowMessage(std::string_view text) override { Report(text); }
    int AskWithButtons(std::string_view text, std::string_view, const std::vector<std::string>&) override {
        Report(text);
        return -1;
    }
    std::optional<std::string> AskText(std::string_view prompt, std::string_view, std::string_view) override {
        Report(prompt);
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return file_; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }

private:
    static void Report(std::string_view text) {
        std::fprintf(stderr, "mensagem: %.*s\n", int(text.size()), text.data());
    }
    std::string file_;
};

inline void Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The size SCREENSHOT_TELA asks for ("1366x768"); invalid when unset.
inline QSize ScreenSize() {
    const char* asked = std::getenv("SCREENSHOT_TELA");
    int width = 0, height = 0;
    if (!asked || std::sscanf(asked, "%dx%d", &width, &height) != 2) return {};
    return {width, height};
}

// Saves `window` as `out`; with SCREENSHOT_AJUDA, first opens the guide as
// F1 does and saves the whole screen, the guide over the window's right side.
inline int SaveShot(QWidget& window, const char* out) {
    QPixmap picture;
    if (std::getenv("SCREENSHOT_AJUDA")) {
        auto* guide = window.findChild<QAction*>("MenuGuia");
        if (!guide) {
            std::fprintf(stderr, "A janela não tem o menu Ajuda.\n");
            return 1;
        }
        guide->trigger();
        Settle(300);
        auto* help = window.findChild<qt::HelpWindow*>("HelpWindow");
        if (!help || !help->isVisible()) {
            std::fprintf(stderr, "O guia não abriu.\n");
            return 1;
        }
        const QRect screen = window.screen()->geometry();
        help->move(screen.right() - help->width() - 20, screen.top() + 40);
        Settle(500);
        picture = window.screen()->grabWindow(0);
    } else {
        picture = window.grab();
    }
    if (!picture.save(QString::fromLocal8Bit(out))) {
        std::fprintf(stderr, "Não foi possível gravar %s.\n", out);
        return 1;
    }
    return 0;
}

// What every screenshot program does with its window: shows it, presses the
// open button (the dialog answers with the file), puts the cursor on `row`
// of the main grid, shows the tab captioned `tab` (null: the one on show)
// and saves the window as `out`. Returns the exit status.
template <typename Window>
int ShootWindow(Window& window, QPushButton* open, int row, const char* tab, const char* out) {
    window.show();
    Settle(300);
    if (const QSize size = ScreenSize(); size.isValid()) {
        window.setGeometry(QRect(QPoint(0, 0), size));
        Settle(300);
    }
    open->click();
    Settle(300);

    qt::GridView* grid = window.MainGrid();
    const QModelIndex cell = grid->model()->index(row - 1, 2);
    if (!cell.isValid()) {
        std::fprintf(stderr, "O arquivo não tem a linha %d.\n", row);
        return 1;
    }
    grid->setCurrentIndex(cell);
    Settle(300);
    if (tab) {
        QTabWidget* tabs = window.Tabs();
        const QString caption = QString::fromUtf8(tab);
        int index = 0;
        while (index < tabs->count() && tabs->tabText(index) != caption) ++index;
        if (index == tabs->count()) {
            std::fprintf(stderr, "A janela não tem a aba %s.\n", tab);
            return 1;
        }
        // The check's tab pictures a check: "Verificar" is pressed first.
        if (caption == QString::fromUtf8("Verificação"))
            if (auto* check = window.template findChild<QPushButton*>("BtVerificar")) {
                check->click();
                Settle(300);
            }
        tabs->setCurrentIndex(index);
        Settle(300);
    }

    return SaveShot(window, out);
}

}  // namespace quiralto::screenshot
