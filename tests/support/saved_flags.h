// A frame's saved state as a test sets it up: unsaved without a change made
// (the questions of a frame whose work is unsaved), or saved as it stands.
#pragma once

#include "common/form/module_frame.h"

namespace quiralto::testing {

struct SavedFlags {
    static void SetTable(ModuleFrame& frame, bool saved) { frame.saved_.SetTableSaved(saved); }
    static void SetMemo(ModuleFrame& frame, bool saved) {
        if (saved) frame.saved_.MarkMemoSaved();
        else frame.saved_.MarkMemoUnsaved();
    }
};

}  // namespace quiralto::testing
