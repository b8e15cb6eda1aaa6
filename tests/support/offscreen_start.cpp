/*
 * Forks a program with its own home and learns from inotify which files of a folder get opened.
 * The watch exists before the fork, so even the child's first open is queued for the parent. The
 * parent polls until it has seen each wanted name or time runs out, then checks whether the child
 * still lives and ends it if so.
 */
#include "tests/support/offscreen_start.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace quiralto::testing {

OffscreenStart StartOffscreen(const std::string& program, const std::string& argument, const TempFolder& home,
                              const std::string& folder, const std::set<std::string>& files) {
    namespace fs = std::filesystem;
    OffscreenStart result;
    const std::string runtime = home.File("run");
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Without a watch nothing is started: the result stays empty, not running, status 0.
    if (watch < 0 || ::inotify_add_watch(watch, folder.c_str(), IN_OPEN) < 0) return result;

    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("HOME", home.Path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.File(".config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", home.File(".local/share").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (argument.empty())
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        else
            ::execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (child > 0 && result.opened.size() < files.size() && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{watch, POLLIN, 0};
        // The 200 ms limit brings the loop back to its deadline check when no event comes.
        if (::poll(&ready, 1, 200) <= 0) continue;
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = ::read(watch, buffer, sizeof buffer);
        // One read may return several events, each a fixed header followed by len bytes of name,
        // so the step is the sum of both.
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const std::string name = event->len ? event->name : "";
            if (files.count(name)) result.opened.insert(name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    if (child < 0) return result;
    // A moment more: a program that failed after reading them would be gone by now.
    ::usleep(500 * 1000);
    // With WNOHANG, 0 means the child has not ended; otherwise this call reaps it and fills in the
    // status.
    result.running = ::waitpid(child, &result.status, WNOHANG) == 0;
    if (result.running) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return result;
}

}  // namespace quiralto::testing
