/*
 * Drives the launcher's Qt window against a temporary home folder and checks what a user sees and
 * which processes get started. The fixture writes the settings, and a test may put small shell
 * scripts in the place of the module programs, before it makes the platform and the window. Clicks
 * and given files then start real processes, which leave their trace as lines in starts.log, so
 * the tests wait for that file and compare its text. Messages to the user go to the scripted ui,
 * where a test can read them.
 */
#include "launcher/qt/opening_window.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "tests/support/module_fixture.h"

namespace quiralto::launcher {
namespace {

using quiralto::testing::ReadAll;
using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;

class OpeningWindowTest : public quiralto::testing::ModuleTest {
protected:
    OpeningWindowTest() {
        // The institution label shows these two values, so the file has to exist before a test
        // makes its window.
        home.Write("Documentos/Quiralto/config.ini", "[IES]\nName=Universidade Exemplo\nCodigo=12345\n");
    }

    // A module program that notes each start, how many arguments it got and the first.
    void InstallModule(const char* program) {
        // The shell fills in $# and $1 at each start. Without an argument $1 is empty and the line
        // ends in a space, as in "Pelmora 0 ". The log has no folder in its name, so it lands
        // wherever the process runs.
        const std::string path = home.Write("programas/" + ProgramFileName(program),
                                            "#!/bin/sh\necho \"" + std::string(program) + " $# $1\" >> starts.log\n");
        // The script can be started only with its execute bit set; add keeps the permissions it
        // already has.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    }
};

TEST_F(OpeningWindowTest, WindowShowsItsMenusButtonsAndLabelUncut) {
    QtLauncherPlatform platform(home.File("programas"));
    OpeningWindow window({"", "https://projeto.exemplo.br/", ""}, &ui, &folders, &platform);
    window.show();

    EXPECT_EQ(window.windowTitle(), "Quiralto");
    EXPECT_EQ(window.size(), QSize(338, 258));
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    QStringList menus;
    for (QAction* menu : window.menuBar()->actions()) {
        QStringList items;
        // A disabled item would get " (off)" after its text, so the expected string below also
        // proves that each item is enabled.
        for (QAction* item : menu->menu()->actions()) items << item->text() + (item->isEnabled() ? "" : " (off)");
        menus << menu->text() + ": " + items.join(", ");
    }
    EXPECT_EQ(menus.join(" | ").toStdString(), "Inicialização: Cursos e-MEC, Fechar | Ajuda: Guia do Quiralto, Sobre");

    for (int m = 0; m < kModuleCount; ++m) {
        QPushButton* button = window.ModuleButton(ModuleIndex(m));
        SCOPED_TRACE(kModules[m].program);
        EXPECT_EQ(button->text().toStdString(), kModules[m].caption);
        EXPECT_FALSE(button->icon().isNull());
        // A button narrower than its size hint would cut its caption.
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_FALSE(button->isEnabled());  // nothing installed
    }
    EXPECT_FALSE(window.Logo()->pixmap().isNull());
    QLabel* lb = window.InstitutionLabel();
    EXPECT_EQ(lb->text().toStdString(), "IES: Universidade Exemplo  -  Código: 12345");
    // heightForWidth gives the height the wrapped text needs at the label's present width.
    EXPECT_GE(lb->height(), lb->heightForWidth(lb->width()));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(OpeningWindowTest, InstalledModulesStartAsProcessesWithoutArguments) {
    InstallModule("Pelmora");
    InstallModule("Tirvesk");
    QtLauncherPlatform platform(home.File("programas"));
    OpeningWindow window({}, &ui, &folders, &platform);
    window.show();

    EXPECT_TRUE(window.ModuleButton(kAluno)->isEnabled());
    EXPECT_FALSE(window.ModuleButton(kCurso)->isEnabled());
    EXPECT_TRUE(window.ModuleButton(kDocente)->isEnabled());
    EXPECT_FALSE(window.ModuleButton(kLab)->isEnabled());

    // Two clicks on the same button must give two processes: a running module does not block a
    // second start.
    QTest::mouseClick(window.ModuleButton(kAluno), Qt::LeftButton);
    QTest::mouseClick(window.ModuleButton(kAluno), Qt::LeftButton);
    QTest::mouseClick(window.ModuleButton(kDocente), Qt::LeftButton);
    // The programs run in their own folder; each start adds one line.
    std::string starts;
    // qWaitFor keeps the event loop running for up to ten seconds. The lambda leaves its last
    // reading in starts, which the checks below use.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            starts = ReadAll(home.File("programas/starts.log"));
            return std::count(starts.begin(), starts.end(), '\n') == 3;
        },
        10000));
    std::sort(starts.begin(), starts.end());  // the processes race; compare what was written, not the order
    // The space before each line break is the empty $1 of a start without arguments.
    std::string expected = "Pelmora 0 \nPelmora 0 \nTirvesk 0 \n";
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(starts, expected);
    EXPECT_TRUE(ui.shown.empty());
}

// A file the desktop gives the launcher starts the module of its first
// record with that file; a file that is not a migration file is told.
TEST_F(OpeningWindowTest, AGivenFileStartsItsModuleWithIt) {
    InstallModule("Tirvesk");
    QtLauncherPlatform platform(home.File("programas"));
    OpeningWindow window({}, &ui, &folders, &platform);
    window.show();

    // The first record is a 30, which selects the teachers' module. The path has a space and
    // accents, so a count of 1 in the log shows that it arrived as one argument.
    const std::string teachers = home.Write("Migração/docentes 2024.txt", "30|12345\r\n31|1|ANA\r\n");
    window.OpenGivenFile(teachers);
    std::string starts;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            starts = ReadAll(home.File("programas/starts.log"));
            return !starts.empty();
        },
        10000));
    EXPECT_EQ(starts, "Tirvesk 1 " + teachers + "\n");
    EXPECT_TRUE(ui.shown.empty());

    const std::string report = home.Write("Migração/Relatorio_erros.txt", "Relatório de erros\n");
    window.OpenGivenFile(report);
    EXPECT_EQ(ui.LastText(), "O arquivo " + report +
                                 " não é um arquivo de migração do Censo: o primeiro registro deve ser 40 (alunos), "
                                 "30 (docentes), 20 (cursos) ou 10 (laboratórios).");
}

}  // namespace
}  // namespace quiralto::launcher
