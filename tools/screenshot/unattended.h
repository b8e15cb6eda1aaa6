// What the screenshot programs share: dialogs that wait for nobody (every
// message goes to standard error, the open dialog answers with the given
// file, questions are answered No) and a pause that lets the window settle.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <string>

#include "common/qt/grid_view.h"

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

// What every screenshot program does with its window: shows it, presses the
// open button (the dialog answers with the file), puts the cursor on `row`
// of the main grid, shows the tab captioned `tab` (null: the one on show)
// and saves the window as `out`. Returns the exit status.
template <typename Window>
int ShootWindow(Window& window, QPushButton* open, int row, const char* tab, const char* out) {
    window.show();
    Settle(300);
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

    if (!window.grab().save(QString::fromLocal8Bit(out))) {
        std::fprintf(stderr, "Não foi possível gravar %s.\n", out);
        return 1;
    }
    return 0;
}

}  // namespace quiralto::screenshot
