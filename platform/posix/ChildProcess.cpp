// Running this program again: fork, then exec of the running executable.
#include "platform/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

namespace nPlatform {

// Builds the argument array before the fork, so the child only has to call execv; the parent waits
// for it and returns its exit code, or -1 when a signal ended it.
int mRunSelf(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    std::vector<std::string> copies(arguments);
    for (std::string& a : copies) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        execv("/proc/self/exe", argv.data());
        // Skips the exit handlers and unflushed stdio buffers inherited from the parent.
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace nPlatform
