// The window "Vagas & Inscritos" on an offscreen display: its controls, a
// report pasted with Ctrl+V, a tally and a cleaning through its buttons.
#include "course/qt/vacancy_window.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "tests/support/scripted_ui.h"

namespace quiralto::course {
namespace {

using quiralto::testing::ScriptedUi;

QPushButton* Button(QWidget& window, const char* objectName) { return window.findChild<QPushButton*>(objectName); }

TEST(VacancyWindow, PastedReportsAreTalliedAndTheTablesOutliveTheWindow) {
    ScriptedUi ui;
    VacancyForm form(ui);
    VacancyData data;
    data.offers.offers = {{"1001", "Administração - Bacharelado", "Matutino", "Centro"},
                          {"1002", "Direito - Bacharelado", "Noturno", "Centro"}};
    form.SetInstallationData(std::move(data));
    {
        VacancyWindow window(form, &ui);
        window.show();
        EXPECT_EQ(window.windowTitle(), "Vagas & Inscritos");
        // It fits the screen, at most at its designed size.
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(window.width(), std::min(1276, room.width()));
        EXPECT_LE(window.height(), std::min(737, room.height()));

        QTabWidget* tabs = window.Tabs();
        ASSERT_EQ(tabs->count(), 7);
        EXPECT_EQ(tabs->tabText(0), "SISU         ");
        EXPECT_EQ(tabs->tabText(6), "TOTAL     ");
        for (const char* name : {"Button1", "BtSISU", "Button5", "BtTReman", "Button3", "BtDepVestiba", "BtDepAprova",
                                 "BtCDEMEC_PR", "BtDepReman", "BtCDEMEC"})
            EXPECT_NE(Button(window, name), nullptr) << name;
        EXPECT_EQ(Button(window, "Button5")->text(), "Vestibular + Selvo");

        // The SISU report copied from a spreadsheet, pasted from the first cell with Ctrl+V.
        qt::GridView* sisu = window.ViewOf(form.SGSisu);
        ui.clipboard =
            "1001\tAdministração\tMatutino\tBacharelado\t40\t400\r\n1002\tDireito\tNoturno\tBacharelado\t30\t300\r\n";
        sisu->setFocus();
        QTest::keyClick(sisu, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(form.SGSisu.RowCount(), 3);
        EXPECT_EQ(sisu->model()->rowCount(), 2);

        QTest::mouseClick(Button(window, "BtSISU"), Qt::LeftButton);
        EXPECT_TRUE(ui.shown.empty());
        EXPECT_EQ(form.SGTotal.RowStrings(2)[TotalTV], "30");
        EXPECT_EQ(window.ViewOf(form.SGTotal)->model()->data(window.ViewOf(form.SGTotal)->model()->index(1, TotalTC)),
                  "300");

        QPushButton* clean = Button(window, "BtDepVestiba");
        EXPECT_TRUE(clean->isEnabled());
        QTest::mouseClick(clean, Qt::LeftButton);
        EXPECT_FALSE(clean->isEnabled());
        window.close();
    }
    // Shown again: the tables and the spent cleaning are as they were.
    VacancyWindow again(form, &ui);
    again.show();
    EXPECT_EQ(again.ViewOf(form.SGSisu)->model()->rowCount(), 2);
    EXPECT_FALSE(Button(again, "BtDepVestiba")->isEnabled());
}

}  // namespace
}  // namespace quiralto::course
