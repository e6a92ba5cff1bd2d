// The plug-in file checked as the system's loader will map it, before it is loaded. On ELF systems
// a file cut short faults inside the loader (its mapped pages past the end of the file), and a
// plug-in built with AddressSanitizer kills a program that lacks the sanitizer's runtime: both are
// refused with a reason instead. On Windows the loader refuses a broken file by itself.
#pragma once

#include <string>
#include <vector>

namespace nHost {
namespace nPluginFile {

// True when the file can be handed to the loader; false with a reason. A file that cannot be opened
// is left to the loader, whose error names the system's reason.
bool mCheck(const std::string& path, std::string& error);

// The same, saying whether this program has the AddressSanitizer runtime (mCheck asks the process).
bool mCheck(const std::string& path, bool hostHasAsan, std::string& error);

// The libraries the ELF file names as needed, in its order (empty when it names none or cannot be
// read; always empty on Windows).
std::vector<std::string> mNeededLibraries(const std::string& path);

}  // namespace nPluginFile
}  // namespace nHost
