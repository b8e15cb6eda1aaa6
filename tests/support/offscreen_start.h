// Starts a window program of the suite offscreen, as a user with a home of
// its own, and watches which files of a folder it opens: a program that
// reads its data and keeps running has found it.
#pragma once

#include <set>
#include <string>

#include "tests/support/temp_folder.h"

namespace quiralto::testing {

struct OffscreenStart {
    std::set<std::string> opened;  // of the files asked about
    bool running = false;          // still running once they were opened (it is ended then)
    int status = 0;                // how it ended when it was not running
};

// Runs `program` (with `argument` when not empty) with HOME in `home` and Qt
// offscreen, until it has opened every one of `files` in `folder` or a
// minute has passed.
OffscreenStart StartOffscreen(const std::string& program, const std::string& argument, const TempFolder& home,
                              const std::string& folder, const std::set<std::string>& files);

}  // namespace quiralto::testing
