// Ties widgets to the form logic's models: the widget shows the model and,
// where the officer can change it, writes the change back.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/memo_model.h"
#include "common/observable.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;
class QTimer;

namespace quiralto::qt {

// A memo shown in a QPlainTextEdit. Changes of the model reach the view at
// the next turn of the event loop (many appended lines arrive as one block);
// the officer's typing reaches the model before any handler runs (Flush).
class MemoBinding : public QObject {
    Q_OBJECT
public:
    MemoBinding(MemoModel& model, QPlainTextEdit* view, QObject* parent = nullptr);
    ~MemoBinding() override;
    // Writes pending typing into the model and pending model changes into the view.
    void Flush();

private:
    void ModelChanged(const MemoChange& change);
    void ShowModel();
    MemoModel& model_;
    QPlainTextEdit* view_;
    int subscription_;
    bool viewDirty_ = false;
    bool modelDirty_ = false;
    bool resetPending_ = false;
    int appendFrom_ = -1;
    bool scrollPending_ = false;
    bool updatingView_ = false;
};

// The bindings of one window; Flush() before every handler.
class Bindings : public QObject {
    Q_OBJECT
public:
    explicit Bindings(QObject* parent) : QObject(parent) {}
    ~Bindings() override;

    void Memo(MemoModel& model, QPlainTextEdit* view);
    void Label(TextProperty& text, QLabel* label);
    void Edit(TextProperty& text, QLineEdit* edit);
    void Check(FlagProperty& flag, QCheckBox* box);
    void Choice(IndexProperty& index, QButtonGroup* group);
    void Combo(IndexProperty& index, TextProperty& text, QComboBox* combo);
    void Enabled(FlagProperty& flag, QWidget* widget);
    void Visible(FlagProperty& flag, QWidget* widget);
    void Tab(IndexProperty& index, QTabWidget* tabs);
    void WindowTitle(TextProperty& text, QWidget* window);
    // `show` gets the text each time it is set to one (a note for the status bar).
    void Notice(TextProperty& text, std::function<void(const QString&)> show);
    // A menu item's caption and whether it can be chosen.
    void Action(TextProperty& text, FlagProperty& enabled, QAction* action);
    // Ticks run through the window's HandlerRunner: a tick that comes while
    // another handler runs (during its long loop) waits for the next one.
    // Each tick is the undo step `operation`.
    void Timer(FormTimer& timer, class HandlerRunner& run, std::string_view operation = {});

    void Flush();

private:
    template <typename T> void Follow(Property<T>& property, std::function<void()> apply);
    std::vector<MemoBinding*> memos_;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace quiralto::qt
