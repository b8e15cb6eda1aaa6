// Builders of the controls every window and its pages share: named buttons,
// edits with their label on the left, labels that follow a caption of the
// form, read-only memos, and handlers of focus and Enter.
#pragma once

#include <QString>
#include <functional>

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace quiralto::qt {

// A row of a table of buttons: the button's name, caption, handler and hint (may be empty).
struct HandlerButton {
    const char* objectName;
    const char* caption;
    std::function<void()> click;
    const char* hint = "";
};
// The button of the row, its handler run through the runner: the one way a
// button of any window is wired.
QPushButton* NewButton(const HandlerButton& row, HandlerRunner& run);
QPushButton* AddButton(QBoxLayout* layout, const HandlerButton& row, HandlerRunner& run);
// A label ("Campo:") and its edit, bound to the text; width 0 lets the edit
// stretch. The hint shows over both.
QLineEdit* AddLabelledEdit(QBoxLayout* layout, const QString& label, const char* objectName, TextProperty& text,
                           Bindings& bindings, int width = 0, const QString& hint = {});
QLabel* AddBoundLabel(QBoxLayout* layout, const char* objectName, TextProperty& caption, Bindings& bindings);
// A "Proc.: " label that holds its room from the start, so that its changing
// figure never moves the controls beside it.
QLabel* AddProgressLabel(QBoxLayout* layout, const char* objectName, TextProperty& caption, Bindings& bindings);
// A label whose long text never widens its panel (a file name, a path): cut
// in the middle with "…" (or where `elide` says), whole in the hint.
QLabel* NewStatusLabel(const char* objectName, Qt::TextElideMode elide = Qt::ElideMiddle);
// The row under a module window's buttons: the file's name (LbArquivo) on
// the left and the record counts (LbRegistro) on the right, read whole.
QHBoxLayout* NewFileAndCountLabels(TextProperty& file, TextProperty& counts, Bindings& bindings);
// A memo without word wrap, bound to the model.
QPlainTextEdit* NewMemo(const char* objectName, MemoModel& model, Bindings& bindings, bool readOnly);
// Runs `onFocus` whenever the widget gets the keyboard focus and `onEnter`
// (instead of the widget's own reaction) when Enter is pressed on it; either may be empty.
void OnFocusAndEnter(QWidget* widget, std::function<void()> onFocus, std::function<void()> onEnter);
inline void OnFocusIn(QWidget* widget, std::function<void()> handler) {
    OnFocusAndEnter(widget, std::move(handler), nullptr);
}

}  // namespace quiralto::qt
