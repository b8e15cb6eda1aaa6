// A launcher platform for the form-logic tests: program files are real files
// in a temporary folder, started programs and requests are recorded, and the
// test answers each request when it chooses.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/file_io.h"
#include "launcher/launcher_platform.h"

namespace quiralto::launcher::testing {

class FakePlatform : public LauncherPlatform {
public:
    std::string installFolder;
    bool startSucceeds = true;
    std::vector<std::string> started;  // each program with its arguments after a space
    std::vector<std::string> requests;

    std::string InstallFolder() override { return installFolder; }
    bool FileExists(const std::string& path) override { return quiralto::FileExists(path); }
    bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) override {
        std::string line = path;
        for (const auto& a : arguments) line += " " + a;
        started.push_back(line);
        return startSucceeds;
    }
    void HttpsGet(const std::string& url, std::function<void(const HttpResult&)> done) override {
        requests.push_back(url);
        pending_ = std::move(done);
    }

    // Answers the last request.
    void Reply(const HttpResult& result) {
        auto done = std::exchange(pending_, nullptr);
        done(result);
    }

private:
    std::function<void(const HttpResult&)> pending_;
};

}  // namespace quiralto::launcher::testing
