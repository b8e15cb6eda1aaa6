/*
 * Small builders for the student pages: they create a widget, name it, and in some cases bind it
 * and add it to a layout. The pointers they return are for further wiring and give the caller no
 * duty to delete, once a parent has taken the widget over. Focus handling is added from outside by
 * an event filter, so that plain Qt widgets need no subclass.
 */
#include "student/qt/page_widgets.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quiralto::student {

namespace {

// Calls a handler when its widget gains the focus. The widget is its QObject parent and deletes
// it, so nobody has to keep a pointer to it.
class FocusInFilter : public QObject {
public:
    FocusInFilter(QWidget* widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Runs before the widget itself sees the event. The handler is called untested, so it must
        // not be empty.
        if (event->type() == QEvent::FocusIn) handler_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

}  // namespace

QPushButton* AddButton(QBoxLayout* layout, const char* objectName, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    layout->addWidget(button);
    return button;
}

QLineEdit* AddLabelledEdit(QBoxLayout* layout, const QString& label, const char* objectName, TextProperty& text,
                           qt::Bindings& bindings, int width, const QString& hint) {
    auto* caption = new QLabel(label);
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    caption->setToolTip(hint);
    edit->setToolTip(hint);
    // A width of 100 fixes the edit at 100 pixels with stretch 0; a width of 0 leaves it free, and
    // stretch 1 lets it fill the line.
    if (width > 0) edit->setFixedWidth(width);
    // The buddy receives the focus when the label's text has a shortcut key.
    caption->setBuddy(edit);
    layout->addWidget(caption);
    layout->addWidget(edit, width > 0 ? 0 : 1);
    bindings.Edit(text, edit);
    return edit;
}

QLabel* AddBoundLabel(QBoxLayout* layout, const char* objectName, TextProperty& caption, qt::Bindings& bindings) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    bindings.Label(caption, label);
    layout->addWidget(label);
    return label;
}

// Returns the memo without a parent; the caller has to place it in a layout.
QPlainTextEdit* NewMemo(const char* objectName, MemoModel& model, qt::Bindings& bindings, bool readOnly) {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(objectName);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setReadOnly(readOnly);
    bindings.Memo(model, memo);
    return memo;
}

void OnFocusIn(QWidget* widget, std::function<void()> handler) { new FocusInFilter(widget, std::move(handler)); }

}  // namespace quiralto::student
