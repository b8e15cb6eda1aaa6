// The officers' guide kept true to the programs: every button, box, tab and
// menu item of every window is named on its program's page (in bold or as a
// heading, as the guide names them), F1 opens the page at the section of each tab and each
// secondary window, and every picture and link of a page leads somewhere.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBlock>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "common/qt/help_window.h"
#include "course/qt/course_window.h"
#include "course/qt/vacancy_window.h"
#include "laboratory/qt/laboratory_window.h"
#include "launcher/qt/emec_editor_window.h"
#include "launcher/qt/opening_window.h"
#include "launcher/qt/qt_launcher_platform.h"
#include "student/qt/student_window.h"
#include "teacher/qt/inep_window.h"
#include "teacher/qt/teacher_window.h"
#include "tests/support/module_fixture.h"

namespace quiralto::testing {
namespace {

namespace fs = std::filesystem;

// An unreadable page gives an empty string, the same as an empty file, so a caller that needs the
// text checks for that first.
QString Page(const QString& file) {
    QFile page(QDir(QUIRALTO_GUIDE_SOURCE_DIR).filePath(file));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

// Puts a caption in the form the guide writes: no accelerator mark, no padding, blanks inside run
// together, so "Vagas " becomes "Vagas". A caption that begins with "Desfazer" or "Refazer" is cut
// to that word.
QString Caption(QString text) {
    text.remove('&');
    text = text.simplified();
    // The undo items name the step: the guide names the item.
    for (const char* item : {"Desfazer", "Refazer"})
        if (text.startsWith(item)) return item;
    return text;
}

// Every caption an officer reads on a button, a box, a tab or a menu of `root`.
QStringList CaptionsOf(QWidget* root) {
    QStringList captions;
    // The search goes to every depth below root, Qt's own helper buttons included; those without
    // text give empty strings, which are dropped at the end.
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) captions << Caption(button->text());
    for (QGroupBox* box : root->findChildren<QGroupBox*>()) captions << Caption(box->title());
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) captions << Caption(tabs->tabText(i));
    for (QMenuBar* bar : root->findChildren<QMenuBar*>()) {
        // Goes one level down: a menu's own items are read, but not those of a submenu among them.
        for (QAction* menu : bar->actions()) {
            captions << Caption(menu->text());
            if (menu->menu())
                for (QAction* item : menu->menu()->actions())
                    if (!item->isSeparator()) captions << Caption(item->text());
        }
    }
    captions.removeAll(QString());
    // Several controls may share a caption, as the two "Salvar" buttons of the course window do;
    // one mention in the guide serves them all.
    captions.removeDuplicates();
    return captions;
}

// The guide names a caption in bold, or as the end of a heading ("## Aba Busca").
bool NamesCaption(const QString& page, const QString& caption) {
    // A caption in bold may run over a line's end.
    if (page.simplified().contains("**" + caption + "**")) return true;
    // Works on the page as written, since a heading ends with its line and simplified() would join
    // the lines. The caption is escaped because "Ap. Vagas" holds a dot, which would otherwise
    // match any character.
    const QRegularExpression heading("^#+ .*" + QRegularExpression::escape(caption) + "$",
                                     QRegularExpression::MultilineOption);
    return heading.match(page).hasMatch();
}

class GuideTest : public ModuleTest {
protected:
    GuideTest() {
        WriteSettings();
        // The installed data as the programs find it: the layouts and tables, and the guide beside them.
        fs::create_directories(home.File("dados"));
        // Each entry is linked by itself, not the folder as a whole, so that "guia" can be added
        // beside them without writing into the source folder.
        for (const fs::directory_entry& entry : fs::directory_iterator(QUIRALTO_DATA_SOURCE_DIR))
            fs::create_symlink(entry.path(), fs::path(home.File("dados")) / entry.path().filename());
        fs::create_directory_symlink(QUIRALTO_GUIDE_SOURCE_DIR, home.File("dados/guia"));
    }

    FixedFolders installed{home.File("Documentos"), home.File("dados"), home.File("local"), home.File("bin")};
    launcher::QtLauncherPlatform platform{home.File("programas")};
};

// make builds a fresh window at each call. tabs is null for the launcher, and the tests use that
// to treat it apart. label must be the program's name as its guide item and its about box show it.
struct ProgramCase {
    const char* label;
    const char* page;
    std::function<std::unique_ptr<qt::ModuleWindow>(UiPort&, const PlatformFolders&, launcher::LauncherPlatform&)> make;
    QTabWidget* (*tabs)(qt::ModuleWindow&);
};

// The cast is not checked at run time, so Window has to be the type that make of the same row
// builds.
template <typename Window> QTabWidget* TabsOf(qt::ModuleWindow& window) { return static_cast<Window&>(window).Tabs(); }

const ProgramCase kPrograms[] = {
    {"Quiralto", "quiralto.md",
     [](UiPort& ui, const PlatformFolders& folders, launcher::LauncherPlatform& platform) {
         return std::make_unique<launcher::OpeningWindow>(launcher::WebAddresses{}, &ui, &folders, &platform);
     },
     nullptr},
    {"Pelmora", "pelmora.md",
     [](UiPort& ui, const PlatformFolders& folders, launcher::LauncherPlatform&) {
         return std::make_unique<student::StudentWindow>(&ui, &folders);
     },
     &TabsOf<student::StudentWindow>},
    {"Tirvesk", "tirvesk.md",
     [](UiPort& ui, const PlatformFolders& folders, launcher::LauncherPlatform&) {
         return std::make_unique<teacher::TeacherWindow>(&ui, &folders);
     },
     &TabsOf<teacher::TeacherWindow>},
    {"Vandrel", "vandrel.md",
     [](UiPort& ui, const PlatformFolders& folders, launcher::LauncherPlatform&) {
         return std::make_unique<course::CourseWindow>(&ui, &folders);
     },
     &TabsOf<course::CourseWindow>},
    {"Osmirane", "osmirane.md",
     [](UiPort& ui, const PlatformFolders& folders, launcher::LauncherPlatform&) {
         return std::make_unique<laboratory::LaboratoryWindow>(&ui, &folders);
     },
     &TabsOf<laboratory::LaboratoryWindow>},
};

TEST_F(GuideTest, EveryCaptionOfEveryWindowIsNamedOnItsPage) {
    for (const ProgramCase& program : kPrograms) {
        SCOPED_TRACE(program.label);
        const std::unique_ptr<qt::ModuleWindow> window = program.make(ui, installed, platform);
        QStringList captions = CaptionsOf(window.get());
        // The vacancy window exists only while it is being shown, so a search below the main
        // window cannot reach it and its captions are added here.
        if (std::string_view(program.label) == "Vandrel") {
            course::VacancyForm vacancies(ui);
            course::VacancyWindow vacancyWindow(vacancies, &ui);
            captions << CaptionsOf(&vacancyWindow);
        }
        const QString page = Page(program.page);
        ASSERT_FALSE(page.isEmpty()) << program.page;
        QStringList missing;
        for (const QString& caption : captions)
            if (!NamesCaption(page, caption)) missing << caption;
        EXPECT_TRUE(missing.isEmpty()) << program.page << " does not name: " << missing.join(" | ").toStdString();
    }
}

// The heading F1 put at the top of the help window of `window`.
QString SectionShown(QWidget* window) {
    // The search starts from the window itself, so each window answers for its own help window. A
    // missing or hidden one gives a text that no section has, and the caller's comparison fails
    // with it in the message.
    auto* help = window->findChild<qt::HelpWindow*>("HelpWindow");
    if (!help || !help->isVisible()) return "(no help window)";
    return help->Browser()->SectionOnShow();
}

TEST_F(GuideTest, GuideKeyOpensTheProgramsPageAtTheTabOnShow) {
    for (const ProgramCase& program : kPrograms) {
        SCOPED_TRACE(program.label);
        const std::unique_ptr<qt::ModuleWindow> window = program.make(ui, installed, platform);
        auto* guide = window->findChild<QAction*>("MenuGuia");
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->text(), QString("Guia do ") + program.label);
        EXPECT_EQ(guide->shortcut(), QKeySequence(Qt::Key_F1));
        if (!program.tabs) {
            guide->trigger();
            EXPECT_TRUE(SectionShown(window.get()).startsWith("Quiralto")) << SectionShown(window.get()).toStdString();
            continue;
        }
        QTabWidget* tabs = program.tabs(*window);
        for (int i = 0; i < tabs->count(); ++i) {
            // The tab changes first, as the action goes by the one on show when triggered. "Busca"
            // with its trailing blanks must lead to "Aba Busca".
            tabs->setCurrentIndex(i);
            guide->trigger();
            EXPECT_EQ(SectionShown(window.get()), "Aba " + Caption(tabs->tabText(i)));
        }
    }
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{});
}

// Emits the shortcut's signal itself, so the window needs neither to be shown nor to have the
// focus. The ASSERT leaves only this function when no F1 shortcut is found; the caller goes on to
// its own check.
void PressGuideKey(QWidget* window) {
    QShortcut* key = nullptr;
    for (QShortcut* shortcut : window->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) key = shortcut;
    ASSERT_NE(key, nullptr) << window->windowTitle().toStdString();
    emit key->activated();
}

TEST_F(GuideTest, GuideKeyOpensTheSectionOfEachSecondaryWindow) {
    launcher::OpeningWindow opening({}, &ui, &installed, &platform);
    PressGuideKey(opening.EmecEditor());
    EXPECT_EQ(SectionShown(opening.EmecEditor()), QString("Janela Cursos e-MEC"));

    teacher::TeacherWindow teachers(&ui, &installed);
    PressGuideKey(teachers.Inep());
    EXPECT_EQ(SectionShown(teachers.Inep()), QString("Janela INEP"));

    // Vandrel's vacancy window (made for each showing) opens at its tab's section.
    course::VacancyForm vacancies(ui);
    course::VacancyWindow vacancyWindow(vacancies, &ui);
    // This help window is opened directly with each section's name, so the loop checks that the
    // page has a heading for every tab, not the vacancy window's own key.
    qt::HelpWindow help;
    QTabWidget* tabs = vacancyWindow.Tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        // The ampersand is added outside Caption, which would take it out.
        const QString section = "Vagas & Inscritos: " + Caption(tabs->tabText(i));
        ASSERT_TRUE(help.Open(QDir(QUIRALTO_GUIDE_SOURCE_DIR).filePath("vandrel.md"), section));
        EXPECT_EQ(help.Browser()->SectionOnShow(), section);
    }
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{});
}

TEST_F(GuideTest, AboutNamesTheProgramAndItsRelease) {
    for (const ProgramCase& program : kPrograms) {
        if (!program.tabs) continue;  // the launcher's own "Sobre" is the launcher's
        SCOPED_TRACE(program.label);
        // ui is shared by all the cases, so the box of the program before would count towards the
        // 1 expected below.
        ui.Clear();
        const std::unique_ptr<qt::ModuleWindow> window = program.make(ui, installed, platform);
        window->findChild<QAction*>("MenuSobre")->trigger();
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].caption, "Sobre");
        // rfind from position 0 can only match at the start, so this asks whether the text begins
        // with the label and " versão ".
        EXPECT_EQ(ui.shown[0].text.rfind(std::string(program.label) + " versão ", 0), 0u) << ui.shown[0].text;
    }
}

TEST_F(GuideTest, AMissingGuideIsToldWhereItWasLookedFor) {
    // The test never creates the data folder vazio, so there is no guide to find below it.
    FixedFolders bare{home.File("Documentos"), home.File("vazio"), home.File("local"), home.File("bin")};
    student::StudentWindow window(&ui, &bare);
    window.findChild<QAction*>("MenuGuia")->trigger();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("O guia não foi encontrado"), std::string::npos) << ui.shown[0].text;
    EXPECT_NE(ui.shown[0].text.find("pelmora.md"), std::string::npos) << ui.shown[0].text;
}

TEST(GuidePages, EveryPictureAndLinkOfAPageLeadsSomewhere) {
    const QDir folder(QUIRALTO_GUIDE_SOURCE_DIR);
    const QStringList pages = folder.entryList({"*.md"}, QDir::Files);
    // A wrong folder would give an empty list and loops that check nothing; the floor on the
    // pages, like the one on pictures below, rules that out.
    ASSERT_GE(pages.size(), 7);
    // The anchors of every page's headings, as the links write them.
    std::map<QString, QStringList> anchors;
    // The headings of all pages are gathered before a link is followed, since a link may lead to a
    // page later in the list.
    const QRegularExpression heading("^#+\\s+(.+?)\\s*$", QRegularExpression::MultilineOption);
    for (const QString& page : pages)
        for (const QRegularExpressionMatch& m : heading.globalMatch(Page(page)))
            anchors[page] << qt::HeadingAnchor(m.captured(1));

    // Group 1 is "!" for a picture and empty for a link; group 2 is the target, up to a blank or
    // the closing bracket.
    const QRegularExpression link("(!?)\\[[^\\]]*\\]\\(([^)\\s]+)\\)");
    int pictures = 0;
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        for (const QRegularExpressionMatch& m : link.globalMatch(Page(page))) {
            const QString target = m.captured(2);
            if (target.startsWith("https://")) continue;
            // "vandrel.md#x" splits into the file "vandrel.md" and the anchor "x"; "#x" has an
            // empty file and means the page it stands on.
            const QString file = target.section('#', 0, 0);
            const QString anchor = target.section('#', 1);
            if (m.captured(1) == "!") {
                ++pictures;
                EXPECT_TRUE(QFileInfo(folder.filePath(file)).isFile()) << "picture " << target.toStdString();
                EXPECT_TRUE(file.endsWith(".png")) << target.toStdString();
                continue;
            }
            const QString linked = file.isEmpty() ? page : file;
            // Stops before anchors[linked], which would add an empty entry for an unknown page. A
            // page without a heading has no entry, so a link to it fails here as well.
            ASSERT_TRUE(anchors.count(linked)) << "link to " << target.toStdString();
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(anchors[linked].contains(anchor)) << "link to " << target.toStdString();
            }
        }
    }
    EXPECT_GE(pictures, 5);
}

}  // namespace
}  // namespace quiralto::testing
