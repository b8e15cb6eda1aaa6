// What the screenshot programs share: dialogs that wait for nobody (every
// message goes to standard error, the open dialog answers with the given
// file, questions are answered No) and a pause that lets the window settle.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>
#include <string>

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
    static void Report(std::string_view text) { std::fprintf(stderr, "mensagem: %.*s\n", int(text.size()), text.data()); }
    std::string file_;
};

inline void Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Brings the tab with this caption to front; false (with a message) when there is none.
inline bool ShowTab(QTabWidget* tabs, const char* caption) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) != QString::fromUtf8(caption)) continue;
        tabs->setCurrentIndex(tab);
        Settle(300);
        return true;
    }
    std::fprintf(stderr, "A janela não tem a aba %s.\n", caption);
    return false;
}

// The widget as it shows, saved as a PNG; false (with a message) when it cannot be written.
inline bool SavePicture(QWidget& widget, const char* file) {
    if (widget.grab().save(QString::fromLocal8Bit(file))) return true;
    std::fprintf(stderr, "Não foi possível gravar %s.\n", file);
    return false;
}

}  // namespace quiralto::screenshot
