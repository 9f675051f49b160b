/*
 * Starts a program by fork and exec, with its output and errors going to temporary files that can
 * be read while it runs. The first wait that sees the end keeps the result, and later calls to
 * wait and signal rely on it. The destructor asks with SIGTERM, then waits, which turns to SIGKILL
 * after about a minute.
 */
#include "support/process.h"

#include "support/scratch_folder.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

Process::Process(const Command& command) : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ > 0) return;

    // Even a test that crashes takes its programs with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The tests themselves may run under nohup.
    std::signal(SIGHUP, SIG_DFL);
    dup2(fileno(output_.get()), STDOUT_FILENO);
    dup2(fileno(errors_.get()), STDERR_FILENO);
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    execvp(words.front(), words.data());
    std::perror(words.front());
    // Reached only if execvp failed. _exit leaves the parent's stdio buffers and exit handlers,
    // copied by fork, alone.
    _exit(EXIT_FAILURE);
}

Process::~Process() {
    signal(SIGTERM);
    wait();
}

void Process::signal(int number) const {
    // Once the program has been waited for, its id may belong to another one.
    if (!result_) kill(id_, number);
}

int Process::wait() {
    if (result_) return *result_;
    int status = 0;
    if (!eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) {
        signal(SIGKILL);
        waitpid(id_, &status, 0);
    }
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return *result_;
}

std::string Process::read(const File& file) {
    // Opened anew, so that reading does not move the place where the program writes.
    return contentsOf(std::filesystem::path("/proc/self/fd") / std::to_string(fileno(file.get())));
}

bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}
