/*
 * Keeps Qt widgets in step with the properties and memo models of the form logic. For a property,
 * Follow shows the current value and repeats that at each change; input widgets also write the
 * user's change back through a Qt signal, and the round trip ends because Property::Set ignores an
 * equal value. Memos go through MemoBinding, which only notes changes on either side and moves the
 * text later in Flush, from the event loop or on demand. Listeners hold property references and
 * bare widget pointers, so the properties must outlive the Bindings, and a widget must not go
 * while its property can still change.
 */
#include "common/qt/bindings.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>

#include "common/qt/handler_runner.h"
#include "common/qt/text_conv.h"

namespace quiralto::qt {

// ---------------------------------------------------------------- MemoBinding

MemoBinding::MemoBinding(MemoModel& model, QPlainTextEdit* view, QObject* parent)
    : QObject(parent), model_(model), view_(view) {
    subscription_ = model_.Subscribe([this](const MemoChange& change) { ModelChanged(change); });
    // An edit only marks the view and queues Flush. When a burst queues several, the first one
    // moves the whole text and the rest find nothing to do.
    connect(view_, &QPlainTextEdit::textChanged, this, [this] {
        if (updatingView_) return;
        viewDirty_ = true;
        QTimer::singleShot(0, this, &MemoBinding::Flush);
    });
    ShowModel();
}

MemoBinding::~MemoBinding() { model_.Unsubscribe(subscription_); }

void MemoBinding::ModelChanged(const MemoChange& change) {
    switch (change.kind) {
        case MemoChange::Reset: resetPending_ = true; break;
        case MemoChange::Appended:
            if (appendFrom_ < 0 || change.first < appendFrom_) appendFrom_ = change.first;
            break;
        case MemoChange::ScrollToEnd: scrollPending_ = true; break;
        // The view already holds this text, so nothing is scheduled.
        case MemoChange::ViewEdited: return;
    }
    if (!modelDirty_) {
        modelDirty_ = true;
        QTimer::singleShot(0, this, &MemoBinding::Flush);
    }
}

void MemoBinding::ShowModel() {
    // setPlainText emits textChanged before it returns; without the flag the model's own text
    // would be taken for an edit and sent back.
    updatingView_ = true;
    view_->setPlainText(ToQString(JoinLines(model_.Lines(), "\n")));
    updatingView_ = false;
}

void MemoBinding::Flush() {
    if (viewDirty_) {
        viewDirty_ = false;
        // The view's own paragraphs are the lines; the model keeps them as sent.
        model_.SetLinesFromView(SplitLines(ToStd(view_->toPlainText())));
    }
    if (!modelDirty_) return;
    modelDirty_ = false;
    // A reset shows all lines, so a pending append is already covered by it.
    if (resetPending_) {
        ShowModel();
    } else if (appendFrom_ >= 0) {
        std::vector<std::string> added(model_.Lines().begin() + std::min(appendFrom_, model_.LineCount()),
                                       model_.Lines().end());
        updatingView_ = true;
        if (!added.empty()) {
            // appendPlainText starts a new paragraph; an empty view takes the text as its first one.
            if (view_->document()->isEmpty()) view_->setPlainText(ToQString(JoinLines(added, "\n")));
            else view_->appendPlainText(ToQString(JoinLines(added, "\n")));
            // What was just added is in view, under a memo however long; the caret stays where it was.
            QScrollBar* bar = view_->verticalScrollBar();
            bar->setValue(bar->maximum());
        }
        updatingView_ = false;
    }
    // Comes after the text is in place, so that the end is the new one; unlike an append, this
    // moves the caret.
    if (scrollPending_) {
        view_->moveCursor(QTextCursor::End);
        view_->ensureCursorVisible();
    }
    resetPending_ = false;
    appendFrom_ = -1;
    scrollPending_ = false;
}

// ---------------------------------------------------------------- Bindings

Bindings::~Bindings() {
    for (auto& f : unsubscribe_) f();
}

// Applies once before subscribing, so the widget starts with the property's value. Callers that
// also listen to the widget connect its signal afterwards, and this first fill is not written
// back.
template <typename T> void Bindings::Follow(Property<T>& property, std::function<void()> apply) {
    apply();
    const int id = property.Subscribe(apply);
    unsubscribe_.push_back([&property, id] { property.Unsubscribe(id); });
}

void Bindings::Memo(MemoModel& model, QPlainTextEdit* view) { memos_.push_back(new MemoBinding(model, view, this)); }

void Bindings::Label(TextProperty& text, QLabel* label) {
    // Captions carry names and values from files.
    label->setTextFormat(Qt::PlainText);
    Follow(text, [&text, label] { label->setText(ToQString(text.Get())); });
}

void Bindings::Edit(TextProperty& text, QLineEdit* edit) {
    Follow(text, [&text, edit] {
        const QString shown = ToQString(text.Get());
        // setText moves the caret to the end, so it is skipped when the change came from typing in
        // this same field.
        if (edit->text() != shown) edit->setText(shown);
    });
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&text](const QString& s) { text.Set(ToStd(s)); });
}

void Bindings::Check(FlagProperty& flag, QCheckBox* box) {
    Follow(flag, [&flag, box] {
        if (box->isChecked() != flag.Get()) box->setChecked(flag.Get());
    });
    QObject::connect(box, &QCheckBox::toggled, box, [&flag](bool on) { flag.Set(on); });
}

void Bindings::Choice(IndexProperty& index, QButtonGroup* group) {
    Follow(index, [&index, group] {
        // An index with no button, such as -1, leaves the group as it is.
        if (QAbstractButton* b = group->button(index.Get())) {
            if (!b->isChecked()) b->setChecked(true);
        }
    });
    QObject::connect(group, &QButtonGroup::idToggled, group, [&index](int id, bool on) {
        // Going from button 0 to 2 reports both 0 off and 2 on; only the latter is a choice.
        if (on) index.Set(id);
    });
}

void Bindings::Combo(IndexProperty& index, TextProperty& text, QComboBox* combo) {
    Follow(index, [&index, combo] {
        if (combo->currentIndex() != index.Get()) combo->setCurrentIndex(index.Get());
    });
    Follow(text, [&text, combo] {
        const QString shown = ToQString(text.Get());
        if (combo->currentText() != shown) combo->setCurrentText(shown);
    });
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [&index](int i) { index.Set(i); });
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, [&text, &index, combo](const QString& s) {
        // Typed text that matches no item leaves no item chosen.
        if (combo->findText(s) < 0) index.Set(-1);
        // Set after the index, so the typed text is the last value stored even if dropping the
        // item changes what the combo shows.
        text.Set(ToStd(s));
    });
}

void Bindings::Enabled(FlagProperty& flag, QWidget* widget) {
    Follow(flag, [&flag, widget] { widget->setEnabled(flag.Get()); });
}

void Bindings::Visible(FlagProperty& flag, QWidget* widget) {
    Follow(flag, [&flag, widget] { widget->setVisible(flag.Get()); });
}

void Bindings::Tab(IndexProperty& index, QTabWidget* tabs) {
    Follow(index, [&index, tabs] {
        if (tabs->currentIndex() != index.Get()) tabs->setCurrentIndex(index.Get());
    });
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [&index](int i) { index.Set(i); });
}

void Bindings::WindowTitle(TextProperty& text, QWidget* window) {
    Follow(text, [&text, window] { window->setWindowTitle(ToQString(text.Get())); });
}

void Bindings::Action(TextProperty& text, FlagProperty& enabled, QAction* action) {
    Follow(text, [&text, action] { action->setText(ToQString(text.Get())); });
    Follow(enabled, [&enabled, action] { action->setEnabled(enabled.Get()); });
}

// Empty text shows nothing. As an equal value raises no change, the same notice appears again only
// if the text was changed, for instance cleared, in between.
void Bindings::Notice(TextProperty& text, std::function<void(const QString&)> show) {
    Follow(text, [&text, show = std::move(show)] {
        if (!text.Get().empty()) show(ToQString(text.Get()));
    });
}

void Bindings::Timer(FormTimer& timer, HandlerRunner& run, std::string_view operation) {
    auto* qtimer = new QTimer(this);
    // The operation name is copied because the view passed in may not outlive this call. OnTimer
    // is looked up at each tick, so it may be set after binding.
    QObject::connect(qtimer, &QTimer::timeout, this, [&timer, &run, operation = std::string(operation)] {
        if (timer.OnTimer) run.Run(timer.OnTimer, operation);
    });
    // The interval goes in before Enabled, so a timer that is already enabled starts with the
    // right one.
    Follow(timer.IntervalMs, [&timer, qtimer] { qtimer->setInterval(timer.IntervalMs.Get()); });
    Follow(timer.Enabled, [&timer, qtimer] {
        if (timer.Enabled.Get() && !qtimer->isActive()) qtimer->start();
        if (!timer.Enabled.Get()) qtimer->stop();
    });
}

// Brings the memos up to date at once, both ways, without waiting for the event loop; a Flush
// still queued then does nothing.
void Bindings::Flush() {
    for (auto* m : memos_) m->Flush();
}

}  // namespace quiralto::qt
