// The game's directory and files.
#include "GameFiles.h"

#include "platform/Registry.h"

#include <cstdio>

namespace nGameFiles {

// Chooses the key and value by selector and builds the path in a local string, so `directory` is
// left unchanged on failure. The empty test also keeps back() from being called on an empty
// string.
bool mGameDirectory(std::int32_t selector, std::string& directory)
{
    const char* key = nullptr;
    const char* value = nullptr;
    if (selector == 1) {
        key = "Software\\Morvane\\Voidline Corsan Pirates";
        value = "Directory";
    } else if (selector == 0) {
        key = "Software\\Morvane\\Voidline Prime";
        value = "Path";
    } else {
        return false;
    }
    std::string read;
    if (!nPlatform::mReadMachineString(key, value, kDirectoryBuffer, read)) {
        return false;
    }
    if (read.empty() || read.back() != '\\') {
        read += '\\';
    }
    directory = read;
    return true;
}

std::string mNativePath(const std::string& path)
{
#ifdef _WIN32
    return path;
#else
    std::string native = path;
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return native;
#endif
}

bool mReadWholeFile(const std::string& path, std::size_t maxSize, std::string& contents)
{
    std::FILE* file = std::fopen(mNativePath(path).c_str(), "rb");
    if (!file) {
        return false;
    }
    // Room for the whole file at once where its size can be told; the reads below decide.
    std::string text;
    // The size serves only to reserve memory; if seeking fails or the size exceeds the limit, the
    // loop below still decides.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0 && static_cast<unsigned long>(size) <= maxSize) {
            text.reserve(static_cast<std::size_t>(size));
        }
        std::rewind(file);
    }
    bool ok = true;
    char buffer[16384];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        if (got == 0) {
            // A read of zero bytes means either the end of the file or an error, and ferror tells
            // them apart.
            ok = std::ferror(file) == 0;
            break;
        }
        // text never exceeds maxSize, so the subtraction cannot wrap. With a limit of 20000, the
        // first 16384 bytes leave 3616; a second read of 3617 fails.
        if (got > maxSize - text.size()) {
            ok = false;
            break;
        }
        text.append(buffer, got);
    }
    std::fclose(file);
    if (ok) {
        contents.swap(text);
    }
    return ok;
}

}  // namespace nGameFiles
