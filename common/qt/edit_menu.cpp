/*
 * Puts two actions in a menu and ties their captions and enabled state to an EditHistory through
 * the Bindings. Choosing one runs the caller's handler through the HandlerRunner, which is given
 * the same history first. The history and the runner are held by reference and must outlive the
 * menu.
 */
#include "common/qt/edit_menu.h"

#include <QAction>
#include <QMenu>

namespace quiralto::qt {

QMenu* NewEditMenu(EditHistory& history, EditMenuHandlers handlers, Bindings& bindings, HandlerRunner& run,
                   QWidget* parent) {
    run.SetHistory(&history);
    auto* menu = new QMenu("Editar", parent);
    menu->setObjectName("MenuEditar");
    QAction* undo = menu->addAction("Desfazer");
    undo->setObjectName("MenuDesfazer");
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = menu->addAction("Refazer");
    redo->setObjectName("MenuRefazer");
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The keys work while the menu is closed: the actions belong to the window too.
    parent->addAction(undo);
    parent->addAction(redo);
    bindings.Action(history.UndoCaption, history.CanUndo, undo);
    bindings.Action(history.RedoCaption, history.CanRedo, redo);
    // Ordinary runs become steps of the history, so taking a step back or making it again goes
    // through RunOutsideHistory instead.
    QObject::connect(undo, &QAction::triggered, menu,
                     [&run, f = std::move(handlers.undo)] { run.RunOutsideHistory(f); });
    QObject::connect(redo, &QAction::triggered, menu,
                     [&run, f = std::move(handlers.redo)] { run.RunOutsideHistory(f); });
    // The note is optional, while undo and redo are used without a check and must be set.
    if (handlers.showNote) bindings.Notice(history.Note, std::move(handlers.showNote));
    return menu;
}

}  // namespace quiralto::qt
