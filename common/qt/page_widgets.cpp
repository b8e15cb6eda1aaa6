/*
 * Creates the controls the windows have in common, names them, and hooks them to a binding or to
 * the handler runner. The builders that take a layout also add the widget to it; the others return
 * a widget or row without a parent, which the caller must place in a layout or window to give it
 * an owner. Two private classes add what the stock widgets lack: a label that cuts its text as it
 * paints, and an event filter that turns focus and Enter into callbacks.
 */
#include "common/qt/page_widgets.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

namespace quiralto::qt {

namespace {

// A label that takes the room it is given and no more: a text too long for
// it loses its middle to "…" (a path keeps its folder's start and the file's
// name) and shows whole in the hint.
class ElidingLabel : public QLabel {
public:
    // With a minimum width of 0 a layout can shrink the label below its text; QLabel's own minimum
    // would keep the window as wide as the whole text.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect room = contentsRect();
        // The cut is made at each paint, so a resize needs no code of its own and text() keeps the
        // whole string.
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
        style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                              foregroundRole());
        // The hint is the label's own unless the text had to be cut; a hint reads markup on a
        // guess, and the text is the file's: it goes escaped.
        const QString hint = shown == text() ? QString() : Qt::convertFromPlainText(text(), Qt::WhiteSpaceNormal);
        // autoHint_ is the last hint set here. A hint that is neither empty nor equal to it came
        // from a caller and stays. When a cut text fits again, `hint` is empty and the automatic
        // one is cleared.
        if (hint != autoHint_ && (toolTip().isEmpty() || toolTip() == autoHint_)) {
            autoHint_ = hint;
            setToolTip(hint);
        }
    }

private:
    QString autoHint_;
};

// The filter is a child of the widget it watches, so it is deleted with it and needs no other
// owner.
class FocusAndEnterFilter : public QObject {
public:
    FocusAndEnterFilter(QWidget* widget, std::function<void()> onFocus, std::function<void()> onEnter)
        : QObject(widget), onFocus_(std::move(onFocus)), onEnter_(std::move(onEnter)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && onFocus_) onFocus_();
        if (event->type() == QEvent::KeyPress && onEnter_) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                onEnter_();
                // True ends the event here, so the widget doesn't react to Enter as well; FocusIn
                // falls through and still reaches it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onFocus_;
    std::function<void()> onEnter_;
};

}  // namespace

QPushButton* NewButton(const HandlerButton& row, HandlerRunner& run) {
    auto* button = new QPushButton(QString::fromUtf8(row.caption));
    button->setObjectName(row.objectName);
    // Reads the first character: a row's hint may be empty but not null.
    if (*row.hint) button->setToolTip(QString::fromUtf8(row.hint));
    run.OnClick(button, row.click, row.caption);
    return button;
}

QPushButton* AddButton(QBoxLayout* layout, const HandlerButton& row, HandlerRunner& run) {
    QPushButton* button = NewButton(row, run);
    layout->addWidget(button);
    return button;
}

QLineEdit* AddLabelledEdit(QBoxLayout* layout, const QString& label, const char* objectName, TextProperty& text,
                           Bindings& bindings, int width, const QString& hint) {
    auto* caption = new QLabel(label);
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    caption->setToolTip(hint);
    edit->setToolTip(hint);
    if (width > 0) edit->setFixedWidth(width);
    caption->setBuddy(edit);
    layout->addWidget(caption);
    // A width of 80 gives a fixed edit with stretch 0; 0 or less gives stretch 1, and the edit
    // takes the row's spare room.
    layout->addWidget(edit, width > 0 ? 0 : 1);
    bindings.Edit(text, edit);
    return edit;
}

QLabel* AddBoundLabel(QBoxLayout* layout, const char* objectName, TextProperty& caption, Bindings& bindings) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    bindings.Label(caption, label);
    layout->addWidget(label);
    return label;
}

QLabel* NewStatusLabel(const char* objectName) {
    auto* label = new ElidingLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    // Ignored leaves the text's width out of the layout's reckoning, so a long name cannot push
    // the panel wider.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QHBoxLayout* NewFileAndCountLabels(TextProperty& file, TextProperty& counts, Bindings& bindings) {
    auto* labels = new QHBoxLayout;
    QLabel* name = NewStatusLabel("LbArquivo");
    // The counts are read whole; a long file name gives way to them.
    QLabel* count = NewStatusLabel("LbRegistro");
    // Preferred makes the size hint count again: the counts ask for their full width, and the
    // name, with stretch 1, takes what remains.
    count->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels->addWidget(name, 1);
    labels->addWidget(count);
    bindings.Label(file, name);
    bindings.Label(counts, count);
    return labels;
}

QPlainTextEdit* NewMemo(const char* objectName, MemoModel& model, Bindings& bindings, bool readOnly) {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(objectName);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setReadOnly(readOnly);
    bindings.Memo(model, memo);
    return memo;
}

void OnFocusAndEnter(QWidget* widget, std::function<void()> onFocus, std::function<void()> onEnter) {
    // A second call on the same widget adds another filter, which Qt runs first; its Enter handler
    // would keep the key from the earlier one.
    new FocusAndEnterFilter(widget, std::move(onFocus), std::move(onEnter));
}

}  // namespace quiralto::qt
