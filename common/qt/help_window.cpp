/*
 * Shows the guide's Markdown pages in a window of their own and ties it to the programs' menu and
 * F1. A request goes from AddHelpMenu or AddHelpKey to ShowGuide, which finds or makes the
 * HelpWindow and calls Open; that loads the page into GuideBrowser and has ShowSection scroll to
 * the heading. Links come in through doSetSource and end in the same ShowSection. The text cursor
 * is shared state: ShowSection sets it, FindNext searches from it and SectionOnShow reads it.
 */
#include "common/qt/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/qt/text_conv.h"
#include "common/settings.h"
#include "common/ui_port.h"

namespace quiralto::qt {

namespace {

// The window's first size: a page's text and a picture side by side with
// the program's window on a 1366 x 768 screen.
constexpr QSize kHelpSize(900, 680);

// The heading's own words, as the page writes them.
QString HeadingText(const QTextBlock& block) { return block.text().trimmed(); }

// Addresses that differ only after the "#" compare equal once it is gone; doSetSource uses this to
// tell a jump within the page from a new page.
QUrl WithoutFragment(const QUrl& url) {
    QUrl page = url;
    page.setFragment({});
    return page;
}

}  // namespace

QString GuideFolder(const PlatformFolders& folders) {
    return QDir::cleanPath(ToQString(folders.CommonSuiteFolder()) + "/guia");
}

// Blanks and hyphens map one to one and runs are not merged: "Passo 2 - Salvar" gives
// "passo-2---salvar". Accented letters count as letters and stay, so "Índice" gives "índice".
QString HeadingAnchor(const QString& heading) {
    QString anchor;
    for (const QChar c : heading.trimmed()) {
        if (c.isLetterOrNumber()) anchor += c.toLower();
        else if (c == ' ' || c == '-') anchor += '-';
        else if (c == '_') anchor += c;
    }
    return anchor;
}

GuideBrowser::GuideBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Links between the guide's pages open here; nothing starts a web browser.
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

// Stops at the first heading that matches, in page order, so a later heading with the same words
// is not reached. Each heading is compared by its words, in any letter case, and then by its
// anchor: "Aba Busca Est." and "aba-busca-est" find the same place.
bool GuideBrowser::ShowSection(const QString& section) {
    const QString wanted = section.trimmed();
    if (wanted.isEmpty()) return false;
    const QString anchor = HeadingAnchor(wanted);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) continue;
        const QString text = HeadingText(block);
        if (text.compare(wanted, Qt::CaseInsensitive) != 0 && HeadingAnchor(text) != anchor) continue;
        // The heading goes to the top of the view (as near as the page's end
        // allows), once the whole page is laid out and the scroll bar knows its length.
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        layout->blockBoundingRect(document()->lastBlock());
        // setTextCursor may scroll by itself to bring the cursor into view, so the scroll bar is
        // set after it. The next search starts from this cursor.
        setTextCursor(QTextCursor(block));
        const QRectF place = layout->blockBoundingRect(block);
        verticalScrollBar()->setValue(static_cast<int>(place.top()));
        return true;
    }
    return false;
}

QString GuideBrowser::SectionOnShow() const {
    // The heading the cursor is under, when the cursor is on show; else the one above the view's top.
    const QTextCursor cursor = viewport()->rect().intersects(cursorRect()) ? textCursor() : cursorForPosition({});
    // Text above the page's first heading has none to report and gives an empty string.
    for (QTextBlock block = cursor.block(); block.isValid(); block = block.previous())
        if (block.blockFormat().headingLevel() > 0) return HeadingText(block);
    return {};
}

QVariant GuideBrowser::loadResource(int type, const QUrl& name) {
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource || !resource.isValid()) return resource;
    // A picture of a whole window is wider than the page: shown at the
    // view's width, sharp enough to read its captions.
    QImage image;
    // The resource may be a decoded image or the file's bytes. Bytes that do not decode leave
    // `image` null, and the resource then goes back unchanged.
    if (resource.canConvert<QImage>() && resource.userType() == QMetaType::QImage) image = resource.value<QImage>();
    else image.loadFromData(resource.toByteArray());
    // With a viewport 900 wide and a margin of 4, room is 900 - 8 - 8 = 884: a picture 1366 wide
    // is shrunk to 884, one 800 wide is left as it is. The floor of 200 holds when the view is
    // very narrow.
    const int room = std::max(200, viewport()->width() - 2 * int(document()->documentMargin()) - 8);
    if (image.isNull() || image.width() <= room) return resource;
    return image.scaledToWidth(room, Qt::SmoothTransformation);
}

// The fragment is taken off before the base class sees the address, so source() holds the bare
// page, which Open compares with its own. The heading can be looked for only after the page is
// loaded.
void GuideBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    const QUrl page = WithoutFragment(name);
    const bool markdown = QFileInfo(page.path()).suffix().compare("md", Qt::CaseInsensitive) == 0;
    // With pelmora.md on show, a link to "pelmora.md#aba-busca-est" only scrolls; the page is not
    // loaded again.
    if (page.isEmpty() || page == WithoutFragment(source())) {
        if (!name.fragment().isEmpty()) ShowSection(name.fragment());
        return;
    }
    QTextBrowser::doSetSource(page, markdown ? QTextDocument::MarkdownResource : type);
    if (!name.fragment().isEmpty()) ShowSection(name.fragment());
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // ShowGuide finds the window by this name; if the two differ, each call makes another window.
    setObjectName("HelpWindow");
    setWindowTitle("Guia do Quiralto");
    resize(kHelpSize);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* back = new QPushButton("Voltar", this);
    back->setObjectName("BtVoltar");
    back->setEnabled(false);
    auto* contents = new QPushButton("Índice", this);
    contents->setObjectName("BtIndice");
    search_ = new QLineEdit(this);
    search_->setObjectName("EditProcurar");
    search_->setPlaceholderText("Procurar no guia");
    search_->setClearButtonEnabled(true);
    auto* previous = new QPushButton("Anterior", this);
    previous->setObjectName("BtAnterior");
    auto* next = new QPushButton("Próximo", this);
    next->setObjectName("BtProximo");
    note_ = new QLabel(this);
    note_->setObjectName("LbProcurar");
    bar->addWidget(back);
    bar->addWidget(contents);
    bar->addSpacing(12);
    bar->addWidget(new QLabel("Procurar:", this));
    bar->addWidget(search_, 1);
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addWidget(note_);
    layout->addLayout(bar);

    browser_ = new GuideBrowser(this);
    browser_->setObjectName("GuiaTexto");
    layout->addWidget(browser_, 1);

    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, this, [this] {
        // The index is looked for in the folder of the page on show; when it is not there, the
        // click does nothing.
        const QString index = QFileInfo(browser_->source().toLocalFile()).dir().filePath("indice.md");
        if (QFileInfo::exists(index)) browser_->setSource(QUrl::fromLocalFile(index));
    });
    connect(search_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    connect(search_, &QLineEdit::textChanged, note_, &QLabel::clear);
    // The lambda drops the bool that clicked carries, which would otherwise be taken as
    // `backwards`.
    connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(previous, &QPushButton::clicked, this, [this] { FindNext(true); });
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    auto* nextKey = new QShortcut(QKeySequence::FindNext, this);
    connect(nextKey, &QShortcut::activated, this, [this] { FindNext(); });
    auto* previousKey = new QShortcut(QKeySequence::FindPrevious, this);
    connect(previousKey, &QShortcut::activated, this, [this] { FindNext(true); });
    // Closing only hides the window, as it is not set to be deleted on close: the next ShowGuide
    // finds it again with its page and search text.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

bool HelpWindow::Open(const QString& path, const QString& section) {
    if (!QFileInfo(path).isReadable()) return false;
    // Shown first: the page is laid out at the width it is read at, so the
    // section stays where it was put.
    show();
    const QUrl page = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (page != browser_->source()) browser_->setSource(page, QTextDocument::MarkdownResource);
    // A load that failed is noticed by the empty document, so a page without content counts as a
    // failure too.
    if (browser_->document()->isEmpty()) {
        hide();
        return false;
    }
    // An empty section and one the page does not have both end at the top, and Open still returns
    // true.
    if (!browser_->ShowSection(section)) {
        // The page's top, with the cursor there: a search starts from it.
        browser_->setTextCursor(QTextCursor(browser_->document()));
        browser_->verticalScrollBar()->setValue(0);
    }
    raise();
    activateWindow();
    return true;
}

// Searches from the cursor, in any letter case, then once more from the other end. When the only
// match is already selected, a forward search fails, restarts at the top, selects the same place
// again and returns true with the note "Recomeçou do início.".
bool HelpWindow::FindNext(bool backwards) {
    const QString text = search_->text();
    note_->clear();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags)) return true;
    // Round the page's end, from the other side.
    const QTextCursor before = browser_->textCursor();
    QTextCursor from(browser_->document());
    from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(from);
    if (browser_->find(text, flags)) {
        note_->setText(backwards ? "Recomeçou do fim." : "Recomeçou do início.");
        return true;
    }
    // The second search moved the cursor to the page's end or start; putting it back keeps the
    // reader's place.
    browser_->setTextCursor(before);
    note_->setText("Não encontrado.");
    return false;
}

// The tab is read when the returned function is called, not here, so F1 follows the tab then on
// show; `tabs` must still exist at that time. The caption "&Busca Est." gives "Aba Busca Est.",
// and with no tab the result is empty, which opens the page's top.
std::function<QString()> TabSection(QTabWidget* tabs) {
    return [tabs] {
        if (tabs->currentIndex() < 0) return QString();
        QString caption = tabs->tabText(tabs->currentIndex());
        caption.remove('&');
        return "Aba " + caption.trimmed();
    };
}

void ShowGuide(QWidget* owner, UiPort& ui, const PlatformFolders& folders, const QString& file,
               const QString& section) {
    QWidget* window = owner->window();
    // Only direct children are searched, so a dialog does not pick up a help window that belongs
    // to another window. The new one is a child of `window` and is deleted with it.
    auto* help = window->findChild<HelpWindow*>("HelpWindow", Qt::FindDirectChildrenOnly);
    if (!help) help = new HelpWindow(window);
    const QString path = QDir(GuideFolder(folders)).filePath(file);
    if (!help->Open(path, section))
        ui.ShowMessage("O guia não foi encontrado: " + ToStd(QDir::toNativeSeparators(path)) +
                       ". Reinstale o Quiralto ou peça ajuda ao suporte de informática.");
}

// The actions keep references to `ui` and `folders`, which must outlive the window, but a copy of
// `page`. The section is asked for at each trigger, so it matches what is on show at that moment.
QMenu* AddHelpMenu(QMainWindow* window, UiPort& ui, const PlatformFolders& folders, GuidePage page,
                   std::function<void()> about) {
    QMenu* menu = window->menuBar()->addMenu("Ajuda");
    QAction* guide = new QAction("Guia do " + page.program, window);
    guide->setObjectName("MenuGuia");
    guide->setShortcut(QKeySequence::HelpContents);
    guide->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(guide, &QAction::triggered, window, [window, &ui, &folders, page] {
        ShowGuide(window, ui, folders, page.file, page.section ? page.section() : QString());
    });
    QAction* aboutItem = new QAction("Sobre", window);
    aboutItem->setObjectName("MenuSobre");
    if (!about) {
        about = [&ui, page] {
            ui.CenteredMessage(ToStd(page.program + " versão " + QUIRALTO_RELEASE + "\r" + page.about), "Sobre",
                               Buttons::Ok);
        };
    }
    QObject::connect(aboutItem, &QAction::triggered, window, std::move(about));
    menu->addAction(guide);
    menu->addAction(aboutItem);
    return menu;
}

// For windows without the "Ajuda" menu: both use the same key with window scope, and two such
// shortcuts in one window would be ambiguous, so neither would open the guide. `ui` and `folders`
// are held by reference here too.
void AddHelpKey(QWidget* window, UiPort& ui, const PlatformFolders& folders, const QString& file,
                std::function<QString()> section) {
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window, &ui, &folders, file, section] {
        ShowGuide(window, ui, folders, file, section ? section() : QString());
    });
}

}  // namespace quiralto::qt
