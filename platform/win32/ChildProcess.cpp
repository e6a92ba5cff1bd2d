// Running this program again: CreateProcess on the module's own file name.
#include "platform/ChildProcess.h"

#include "Wide.h"

#include <windows.h>

namespace nPlatform {

namespace {
// One argument quoted as the C runtime splits a command line.
std::wstring Quoted(const std::wstring& argument)
{
    // The opening quote is written whether or not the argument needs it, so an empty argument or
    // one with spaces still arrives as one argument.
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only in front of a quote, so a run is held back until the next
        // character is known: a\b keeps its one backslash, while a\"b gets 1 * 2 + 1 = 3 before
        // the quote.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}
}  // namespace

// Blocks until the child ends and returns its exit code; -1 also stands for a failed start.
int mRunSelf(const std::vector<std::string>& arguments)
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    // A result of MAX_PATH means the name was cut short.
    if (length == 0 || length >= MAX_PATH) {
        return -1;
    }
    std::wstring commandLine = Quoted(self);
    for (const std::string& a : arguments) {
        commandLine += L' ';
        commandLine += Quoted(mWiden(a));
    }
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(self, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    const BOOL known = GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return known ? static_cast<int>(code) : -1;
}

}  // namespace nPlatform
