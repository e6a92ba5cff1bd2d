// Checking a plug-in file before the loader maps it: the ELF header, the program headers and every
// segment they describe must lie inside the file, and a plug-in that needs the AddressSanitizer
// runtime is loaded only by a program that has it.
#include "PluginFile.h"

#ifndef _WIN32
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#endif

#include <cstdint>
#include <cstring>
#include <fstream>

namespace nHost {
namespace nPluginFile {

#ifdef _WIN32

bool mCheck(const std::string&, std::string&)
{
    return true;
}

bool mCheck(const std::string&, bool, std::string&)
{
    return true;
}

std::vector<std::string> mNeededLibraries(const std::string&)
{
    return {};
}

#else

namespace {

// Byte ranges of one file, read on demand and checked against its size.
class tFile {
public:
    explicit tFile(const std::string& path) : fIn(path, std::ios::binary)
    {
        if (fIn) {
            fIn.seekg(0, std::ios::end);
            const std::streamoff end = fIn.tellg();
            fSize = end > 0 ? static_cast<std::uint64_t>(end) : 0;
        }
    }
    bool mIsOpen() const { return static_cast<bool>(fIn); }
    std::uint64_t mSize() const { return fSize; }
    // The range [offset, offset + size) lies in the file.
    bool mHolds(std::uint64_t offset, std::uint64_t size) const
    {
        return offset <= fSize && size <= fSize - offset;
    }
    bool mRead(std::uint64_t offset, void* into, std::size_t size)
    {
        if (!mHolds(offset, size)) {
            return false;
        }
        fIn.clear();
        fIn.seekg(static_cast<std::streamoff>(offset));
        fIn.read(static_cast<char*>(into), static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(fIn.gcount()) == size;
    }

private:
    std::ifstream fIn;
    std::uint64_t fSize = 0;
};

// The class of ELF file this program loads.
constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Reads the header and program headers; false with a reason when the loader could not map them.
bool mReadHeaders(tFile& file, const std::string& path, std::vector<ElfW(Phdr)>& segments, std::string& error)
{
    ElfW(Ehdr) header;
    if (!file.mRead(0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        error = path + " is not a plug-in (no ELF header)";
        return false;
    }
    if (header.e_ident[EI_CLASS] != kOwnClass || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_phentsize != sizeof(ElfW(Phdr))) {
        error = path + " is not a plug-in for this system (another kind of ELF file)";
        return false;
    }
    if (header.e_phnum == 0) {
        error = path + " is not a plug-in (an ELF file without program headers)";
        return false;
    }
    segments.resize(header.e_phnum);
    if (!file.mRead(header.e_phoff, segments.data(), segments.size() * sizeof(ElfW(Phdr)))) {
        error = path + " is cut short: its program headers lie past the end of the file (" +
                std::to_string(file.mSize()) + " bytes)";
        return false;
    }
    return true;
}

// The file offset of a virtual address inside the file part of a loaded segment.
bool mOffsetOf(const std::vector<ElfW(Phdr)>& segments, std::uint64_t address, std::uint64_t& offset)
{
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr &&
            address - segment.p_vaddr < segment.p_filesz) {
            offset = segment.p_offset + (address - segment.p_vaddr);
            return true;
        }
    }
    return false;
}

std::vector<std::string> mNeeded(tFile& file, const std::vector<ElfW(Phdr)>& segments)
{
    std::vector<std::string> needed;
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type != PT_DYNAMIC || !file.mHolds(segment.p_offset, segment.p_filesz)) {
            continue;
        }
        std::vector<ElfW(Dyn)> entries(segment.p_filesz / sizeof(ElfW(Dyn)));
        if (entries.empty() ||
            !file.mRead(segment.p_offset, entries.data(), entries.size() * sizeof(ElfW(Dyn)))) {
            continue;
        }
        std::uint64_t table = 0;
        std::uint64_t tableSize = 0;
        for (const ElfW(Dyn) & entry : entries) {
            if (entry.d_tag == DT_STRTAB) {
                table = entry.d_un.d_ptr;
            } else if (entry.d_tag == DT_STRSZ) {
                tableSize = entry.d_un.d_val;
            }
        }
        std::uint64_t offset = 0;
        if (!mOffsetOf(segments, table, offset) || !file.mHolds(offset, tableSize) ||
            tableSize > (1u << 24)) {
            continue;
        }
        std::string strings(tableSize, '\0');
        if (!file.mRead(offset, &strings[0], strings.size())) {
            continue;
        }
        for (const ElfW(Dyn) & entry : entries) {
            if (entry.d_tag == DT_NULL) {
                break;
            }
            if (entry.d_tag == DT_NEEDED && entry.d_un.d_val < strings.size()) {
                needed.emplace_back(strings.c_str() + entry.d_un.d_val);
            }
        }
    }
    return needed;
}

}  // namespace

bool mCheck(const std::string& path, bool hostHasAsan, std::string& error)
{
    tFile file(path);
    if (!file.mIsOpen()) {
        return true;  // the loader names the system's reason
    }
    std::vector<ElfW(Phdr)> segments;
    if (!mReadHeaders(file, path, segments, error)) {
        return false;
    }
    // The loader maps or reads every segment's file part; a page of it past the end of the file
    // would fault on first touch.
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_filesz > 0 && !file.mHolds(segment.p_offset, segment.p_filesz)) {
            error = path + " is cut short: a segment of " + std::to_string(segment.p_filesz) + " bytes at " +
                    std::to_string(segment.p_offset) + " lies past the end of the file (" +
                    std::to_string(file.mSize()) + " bytes)";
            return false;
        }
    }
    if (!hostHasAsan) {
        for (const std::string& library : mNeeded(file, segments)) {
            if (library.rfind("libasan.", 0) == 0) {
                error = path + " is built with AddressSanitizer (it needs " + library +
                        "), which this mission-host is not: play it with the mission-host of the same build";
                return false;
            }
        }
    }
    return true;
}

bool mCheck(const std::string& path, std::string& error)
{
    // The runtime's entry point is there when this program was linked with AddressSanitizer.
    const bool hostHasAsan = dlsym(RTLD_DEFAULT, "__asan_init") != nullptr;
    return mCheck(path, hostHasAsan, error);
}

std::vector<std::string> mNeededLibraries(const std::string& path)
{
    tFile file(path);
    std::vector<ElfW(Phdr)> segments;
    std::string error;
    if (!file.mIsOpen() || !mReadHeaders(file, path, segments, error)) {
        return {};
    }
    return mNeeded(file, segments);
}

#endif

}  // namespace nPluginFile
}  // namespace nHost
