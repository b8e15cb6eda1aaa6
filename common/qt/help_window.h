// The officers' guide inside the programs: the "Ajuda" menu ("Guia do
// <programa>" on F1, "Sobre") and the window that shows a page of the guide
// (Markdown, rendered by Qt itself: text, headings, tables, pictures) at the
// section of what is on show, with a search box. The pages lie with the
// installed data, in the folder "guia" beside the layout files.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QTabWidget;

namespace quiralto {
class PlatformFolders;
class UiPort;
}  // namespace quiralto

namespace quiralto::qt {

// The folder of the guide's pages among the installed data.
QString GuideFolder(const PlatformFolders& folders);

// The anchor of a heading as the guide's own links write it: lower case,
// blanks as hyphens, punctuation left out ("Aba Busca Est." -> "aba-busca-est").
QString HeadingAnchor(const QString& heading);

// Shows Markdown pages; a link "pagina.md#secao" opens the page at the
// heading whose anchor is "secao", and pictures wider than the view are
// shown at the view's width.
class GuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit GuideBrowser(QWidget* parent = nullptr);

    // Puts the heading `section` (its text, or its anchor) at the top of
    // the view; false when the page has no such heading.
    bool ShowSection(const QString& section);
    // The heading of the part on show (the one the cursor is under), or empty.
    QString SectionOnShow() const;

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at `path` at the heading `section` (empty: the top) and
    // brings the window forward. False when the page cannot be read.
    bool Open(const QString& path, const QString& section);

    GuideBrowser* Browser() { return browser_; }
    QLineEdit* SearchBox() { return search_; }
    QLabel* SearchNote() { return note_; }
    // Selects the next place (or the one before) holding the search box's
    // text, going round the page's end; false when the page holds none.
    bool FindNext(bool backwards = false);

private:
    GuideBrowser* browser_;
    QLineEdit* search_;
    QLabel* note_;
};

// What the "Ajuda" menu of a program shows.
struct GuidePage {
    QString program;  // "Pelmora": the item reads "Guia do Pelmora"
    QString file;     // the page in the guide's folder: "pelmora.md"
    QString about;    // the program's line in "Sobre"
    // The section of what is on show (a tab's caption); null or empty: the top.
    std::function<QString()> section;
};

// The section of the tab on show in `tabs`: "Aba <its caption>".
std::function<QString()> TabSection(QTabWidget* tabs);

// Opens `page` at `section` in the help window of `owner`'s window (one a
// window, made at the first call); a page that cannot be found is told
// through `ui`, naming where it was looked for.
void ShowGuide(QWidget* owner, UiPort& ui, const PlatformFolders& folders, const QString& file, const QString& section);

// Adds "Ajuda" to the window's menu bar with "Guia do <programa>" (F1) and
// "Sobre"; returns the menu. `about`, when given, answers "Sobre" instead of
// the program's name, release and line.
QMenu* AddHelpMenu(QMainWindow* window, UiPort& ui, const PlatformFolders& folders, GuidePage page,
                   std::function<void()> about = nullptr);

// F1 in a secondary window (a dialog): opens `file` at `section` over it.
void AddHelpKey(QWidget* window, UiPort& ui, const PlatformFolders& folders, const QString& file,
                std::function<QString()> section);

}  // namespace quiralto::qt
