// A memo on screen as the handlers fill it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "common/qt/bindings.h"

namespace quiralto::qt {
namespace {

// Lines added under a long memo come into view whatever the officer was
// looking at; a memo filled anew starts at its top.
TEST(MemoBindingTest, WhatWasJustAddedIsInView) {
    MemoModel model;
    QPlainTextEdit view;
    view.resize(300, 120);
    Bindings bindings(nullptr);
    bindings.Memo(model, &view);
    view.show();

    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) lines.push_back("docente " + std::to_string(i));
    model.SetLines(lines);
    QApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);

    model.AppendLines({"Mestres: 10", "Doutores: 20"});
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(view.document()->lastBlock().text(), "Doutores: 20");
    // The caret is where it was: the officer's typing does not jump.
    EXPECT_EQ(view.textCursor().position(), 0);
}

}  // namespace
}  // namespace quiralto::qt
