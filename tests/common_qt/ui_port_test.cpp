// The desktop's dialogs as the handlers see them through the UiPort.
#include "common/qt/qt_ui_port.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "common/text_utils.h"
#include "tests/support/temp_folder.h"

namespace quiralto::qt {
namespace {

using quiralto::testing::TempFolder;

// A filter is pairs of label and masks split by "|", and the index counts pairs from zero: index 1
// of "Texto|*.txt|Planilha|*.csv" picks "*.csv". Of several masks split by ";" the first one
// counts. An index past the last pair, an empty filter or a mask of "*.*" gives an empty
// extension.
TEST(FilterExtensionTest, TheFirstMaskOfTheChosenFilterNamesTheExtension) {
    const struct {
        const char* filter;
        int index;
        const char* extension;
    } cases[] = {
        {"Arquivo|*.txt", 0, "txt"},
        {"Dados|*.csv;*.txt", 0, "csv"},
        {"Texto|*.txt|Planilha|*.csv", 1, "csv"},
        {"Todos|*.*", 0, ""},
        {"Relatório|*Relatorio_erros*.txt", 0, ""},  // a pattern, not an extension
        {"Arquivo|*.txt", 3, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterExtension(c.filter, c.index).toStdString(), c.extension) << c.filter << " " << c.index;
}

// The officer types a name into the save dialog and presses Save.
std::optional<std::string> SaveAs(const std::string& folder, const char* filter, const QString& typed) {
    QtUiPort ui(nullptr);
    // Queued before SaveFile because that call blocks until the dialog closes; the timer fires
    // inside the dialog's own event loop. A failed ASSERT here leaves only the lambda, not the
    // test.
    QTimer::singleShot(0, [typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(typed);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    return ui.SaveFile({"Salvar", filter, folder, ""});
}

// The extension is added only to a name that has none: "cursos2024" gains ".csv", while
// "alunos.v2.txt" keeps its own and is not doubled. "*.*" has no extension to give, so the name
// stays bare.
TEST(SaveDialogTest, ANameWithoutExtensionGetsTheFiltersOne) {
    TempFolder folder;
    const struct {
        const char* filter;
        const char* typed;
        const char* saved;
    } cases[] = {
        {"CSV|*.csv", "cursos2024", "cursos2024.csv"},
        {"CSV|*.csv", "cursos2024.csv", "cursos2024.csv"},
        {"Arquivo|*.txt", "alunos.v2.txt", "alunos.v2.txt"},
        {"Todos|*.*", "sem_extensao", "sem_extensao"},
    };
    for (const auto& c : cases) {
        const auto path = SaveAs(folder.Path(), c.filter, c.typed);
        // An empty result must stop the test here, as the path is dereferenced next.
        ASSERT_TRUE(path.has_value()) << c.typed;
        EXPECT_EQ(*path, folder.File(c.saved)) << c.typed;
    }
}

TEST(MessageTest, ALongListComesInAScrollingBoxThatFitsTheScreenWithItsButtons) {
    // Lines end in a bare "\r", the break the handlers' texts use; the codes 1000 to 1199 make two
    // hundred lines under the heading.
    std::string list = "Cursos não encontrados na lista do e-MEC: \r";
    for (int code = 1000; code < 1200; ++code) list += std::to_string(code) + "\r";
    const struct {
        const char* what;
        std::string text;
        bool scrolling;
    } cases[] = {
        {"a short notice", "Concluído!\rCasos atualizados: 3", false},
        {"two hundred codes", list, true},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setWindowTitle("Quiralto");
        QtUiPort ui(&window);
        // Shows that the lambda really met a dialog, since its checks would otherwise be skipped
        // unnoticed.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << c.what;
            seen = true;
            // The object name tells the two kinds of box apart: only the scrolling one holds this
            // text view.
            auto* view = dialog->findChild<QPlainTextEdit*>("longMessage");
            EXPECT_EQ(view != nullptr, c.scrolling) << c.what;
            if (view) {
                // The same text, line for line.
                EXPECT_EQ(view->toPlainText(), QString::fromUtf8(DialogText(c.text))) << c.what;
                EXPECT_LE(dialog->height(), dialog->screen()->availableGeometry().height()) << c.what;
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                ASSERT_NE(buttons, nullptr);
                // The click ends the modal loop, letting CenteredMessage below return Yes.
                buttons->button(QDialogButtonBox::Yes)->click();
            } else {
                qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
            }
        });
        EXPECT_EQ(ui.CenteredMessage(c.text, "AVISO", Buttons::YesNo), Answer::Yes) << c.what;
        EXPECT_TRUE(seen) << c.what;
    }
}

// A Yes/No box has no Cancel button, yet Esc and closing must still come back as Cancel, so that a
// handler can tell them from a deliberate No. A notice with only OK gives None.
TEST(MessageTest, EscOrClosingAQuestionIsCancelNeverNo) {
    const struct {
        const char* what;
        Buttons buttons;
        bool escape;  // else the box's close button
        Answer answer;
    } cases[] = {
        {"Esc on Sim/Não", Buttons::YesNo, true, Answer::Cancel},
        {"closing Sim/Não", Buttons::YesNo, false, Answer::Cancel},
        {"Esc on Sim/Não/Cancelar", Buttons::YesNoCancel, true, Answer::Cancel},
        {"closing Sim/Não/Cancelar", Buttons::YesNoCancel, false, Answer::Cancel},
        {"Esc on a notice", Buttons::Ok, true, Answer::None},
    };
    for (const auto& c : cases) {
        QWidget window;
        QtUiPort ui(&window);
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr) << c.what;
            if (c.escape) {
                // sendEvent delivers at once and does not take ownership, so the event can live on
                // the stack.
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &esc);
            } else {
                box->close();
            }
        });
        EXPECT_EQ(ui.CenteredMessage("Tem dados não salvos, deseja salvar?", "AVISO", c.buttons), c.answer) << c.what;
    }
}

}  // namespace
}  // namespace quiralto::qt
