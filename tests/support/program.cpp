/*
 * Ties a child's three standard streams to files in a temporary folder, waits for it to end and
 * reads the files back. With files in place of pipes, neither side can block on a full buffer,
 * however much the child prints.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "drive/temporary_folder.h"
#include "engine/platform/files.h"

ProgramResult RunProgram(std::vector<std::string> command, const std::string& input) {
    const TemporaryFolder folder;
    const std::string streams[] = {folder.PathOf("in"), folder.PathOf("out"), folder.PathOf("err")};
    Files::Write(streams[STDIN_FILENO], input);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&redirections, stream, streams[stream].c_str(),
                                         O_RDWR | O_CREAT, 0600);
    }
    // The pointers look into `command`, so its strings must not change before the spawn. The null
    // added last marks the end of the arguments.
    std::vector<char*> words;
    for (std::string& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    const bool ran =
        posix_spawnp(&child, words[0], &redirections, nullptr, words.data(), environ) == 0 &&
        waitpid(child, &status, 0) == child;
    posix_spawn_file_actions_destroy(&redirections);
    return {ran && WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            Files::Read(streams[STDOUT_FILENO]).value_or(""),
            Files::Read(streams[STDERR_FILENO]).value_or("")};
}

// The link leads to the running executable, so the working directory does not matter.
std::string BuiltProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}
