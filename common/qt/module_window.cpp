#include "common/qt/module_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "common/form/module_frame.h"
#include "common/qt/edit_menu.h"
#include "common/qt/text_conv.h"

namespace quiralto::qt {

QRect FitInto(const QRect& wanted, const QRect& available) {
    const QSize size = wanted.size().boundedTo(available.size());
    const int left = std::clamp(wanted.left(), available.left(), available.right() - size.width() + 1);
    const int top = std::clamp(wanted.top(), available.top(), available.bottom() - size.height() + 1);
    return {QPoint(left, top), size};
}

WindowForm FrameWindowForm(ModuleFrame& frame) {
    return {
        .show = [&frame] { frame.FormShow(); },
        .close = [&frame] { return frame.FormClose(); },
        .position = &frame.Position,
        .closeRequested = &frame.CloseRequested,
        .openFile = [&frame](const std::string& path) { frame.OpenGivenFile(path); },
        .history = &frame.History,
        .undo = [&frame] { frame.Undo(); },
        .redo = [&frame] { frame.Redo(); },
    };
}

namespace {

// How long a note stays in the status bar.
constexpr int kNoteMs = 15000;

// The first local file a drag carries; empty for anything else (text, web addresses).
QString DraggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    return !urls.isEmpty() && urls.first().isLocalFile() ? QDir::toNativeSeparators(urls.first().toLocalFile())
                                                         : QString();
}

// Seen before any widget of the window: a file dragged over an edit or a
// memo opens like one dragged over the window, instead of pasting its name.
class FileDropFilter : public QObject {
public:
    explicit FileDropFilter(ModuleWindow* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_) return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = DraggedFile(drop->mimeData());
        if (file.isEmpty()) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) {
            // After the drop has ended: the program that dragged it is not kept waiting.
            QTimer::singleShot(0, window_, [window = window_, path = ToStd(file)] { window->OpenGivenFile(path); });
        }
        return true;
    }

private:
    ModuleWindow* window_;
};

}  // namespace

ModuleWindow::ModuleWindow(UiPort* ui, const PlatformFolders* folders, QWidget* parent) : QMainWindow(parent) {
    if (!ui) {
        qtUi_ = std::make_unique<QtUiPort>(this);
        ui = qtUi_.get();
    }
    if (!folders) {
        qtFolders_ = std::make_unique<QtPlatformFolders>();
        folders = qtFolders_.get();
    }
    ui_ = ui;
    folders_ = folders;
    bindings_ = new Bindings(this);
    run_ = std::make_unique<HandlerRunner>(*bindings_, *ui_);
    if (qtUi_) qtUi_->BeforeEvents = [this] { bindings_->Flush(); };
}

ModuleWindow::~ModuleWindow() {
    // The widgets and bindings show the form's models: they go first.
    delete takeCentralWidget();
    delete bindings_;
    form_.reset();
}

QSplitter* ModuleWindow::SplitWindow(QSize designed, int leftWidth, QWidget* left, QWidget* right) {
    resize(designed);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setSizes({leftWidth, designed.width() - leftWidth});
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);
    return splitter;
}

void ModuleWindow::AttachForm(WindowForm form) {
    attached_ = std::move(form);
    if (attached_.openFile) {
        // Drags over widgets that take none reach the window.
        setAcceptDrops(true);
        qApp->installEventFilter(new FileDropFilter(this));
    }
    if (attached_.history) {
        QMenu* edit = NewEditMenu(
            *attached_.history,
            {attached_.undo, attached_.redo, [this](const QString& note) { statusBar()->showMessage(note, kNoteMs); }},
            *bindings_, *run_, this);
        // First in the bar, before the program's own menus.
        const QList<QAction*> menus = menuBar()->actions();
        menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.first(), edit);
    }
    MoveToPosition();
    if (FlagProperty* requested = attached_.closeRequested) {
        // Asked from inside a handler: close once it has returned.
        requested->Subscribe([this, requested] {
            if (requested->Get()) QTimer::singleShot(0, this, &QWidget::close);
        });
    }
}

void ModuleWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (attached_.position) *attached_.position = {x(), y()};
    if (attached_.show) run_->Run(attached_.show);
    MoveToPosition();
    if (attached_.openFile) {
        // Once the window is on the screen: a big file is read under the hourglass.
        const std::string given = TakeFileGivenAtStart();
        if (!given.empty()) QTimer::singleShot(0, this, [this, given] { OpenGivenFile(given); });
    }
}

void ModuleWindow::MoveToPosition() {
    if (!attached_.position) return;
    const QPoint wanted(attached_.position->left, attached_.position->top);
    QScreen* screen = QGuiApplication::screenAt(wanted);
    if (!screen) screen = this->screen();
    if (!screen) {
        move(wanted);
        return;
    }
    // The frame (title bar, borders) must fit too, once the window has one.
    const QSize decorations = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    const QRect placed = FitInto(QRect(wanted, size() + decorations), screen->availableGeometry());
    resize(placed.size() - decorations);
    move(placed.topLeft());
}

void ModuleWindow::OpenGivenFile(const std::string& path) {
    if (!attached_.openFile || (attached_.closeRequested && attached_.closeRequested->Get())) return;
    run_->Run([&] { attached_.openFile(path); });
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
    if (attached_.position) *attached_.position = {x(), y()};
    bool mayClose = true;
    if (attached_.close && !run_->Run([&] { mayClose = attached_.close(); })) mayClose = false;
    if (mayClose) event->accept();
    else event->ignore();
}

}  // namespace quiralto::qt
