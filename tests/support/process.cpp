/*
 * Starts a program with its standard output and error going to scratch files, not pipes, so the
 * output can be read at any moment and a child that writes a lot never blocks on a full pipe. The
 * constructor spawns the child, Wait reaps it and collects both files, and the destructor kills
 * and reaps one that nobody waited for. Signal and the destructor both take an _id of 0 to mean
 * that there is no child left.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

#include "platform/core/uuid.h"
#include "platform/storage/folders.h"

namespace zb {
namespace {

Path ScratchFile() {
    // Only a new path; nothing creates the file until the child opens it or ScratchFileWith writes
    // it.
    const Path folder = Folders::StandInState().parent_path();
    std::filesystem::create_directories(folder);
    return folder / Uuid::New().Digits();
}

Path ScratchFileWith(const std::string& text) {
    Path file = ScratchFile();
    Files::Replace(file, text);
    return file;
}

}  // namespace

Process::Process(std::vector<std::string> arguments) : _outputFile(ScratchFile()), _errorFile(ScratchFile()) {
    if (const Path ours = Folders::Programs() / arguments.front(); exists(ours)) arguments.front() = ours;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into the strings of `arguments`, which must not change before the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _errorFile.c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&_id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments.front());
}

Process::~Process() {
    if (_id == 0) return;
    Signal(SIGKILL);
    waitpid(_id, nullptr, 0);
}

void Process::Signal(int signal) const {
    if (_id != 0) kill(_id, signal);
}

std::string Process::Output() const { return Files::Read(_outputFile).value_or(""); }

ProcessResult Process::Wait() {
    int status = 0;
    // Cleared with the wait, so that no later signal reaches a process that has been given the
    // same number.
    waitpid(std::exchange(_id, 0), &status, 0);
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {exitCode, Output(), Files::Read(_errorFile).value_or("")};
}

ProcessResult RunScript(const std::string& script, const std::string& settings, int seed) {
    return Process({"playtest", "script", ScratchFileWith(script), "--settings", ScratchFileWith(settings),
                    "--seed", std::to_string(seed)})
        .Wait();
}

}  // namespace zb
