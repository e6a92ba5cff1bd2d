// The run folder, the kept folder's lock and copy-back, and the files written in the run.
#include "WorkDirectory.h"

#include "platform/WorkingFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

// Set when a sanitizer runtime is linked in: called before it ends the program.
#if defined(__GNUC__) && !defined(_WIN32)
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));
#endif

namespace nHost {

namespace fs = std::filesystem;

namespace {

// The file's bytes; false when it cannot be read.
bool mReadBytes(const fs::path& path, std::string& bytes)
{
    // Binary mode keeps the bytes as they are on disk, so sizes and hashes made from them don't
    // depend on line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    // An empty file inserts no characters, which sets the failbit of `text` and not of `in`, so it
    // still counts as read, with `bytes` empty.
    text << in.rdbuf();
    bytes = text.str();
    return !in.bad();
}

// Folds each byte into a 64-bit value with wrapping multiplication. Empty input returns the
// nonzero starting value, so an empty file's stamp (size 0, that value) differs from the 0/0 stamp
// mSnapshot leaves for a file it could not read.
std::uint64_t mHash(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    // The unsigned type matters: a plain char of 0x80 or above could be sign-extended and would
    // then flip the upper bits of the hash too.
    for (unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return hash;
}

// rfind with position 0 can match only at the start, so this is a prefix test. It looks at the
// last path part alone: ".mission-host.lock" matches, while a file "a.txt" in a folder whose name
// starts with the prefix does not.
bool mIsHostFile(const fs::path& path)
{
    return path.filename().string().rfind(kHostFilePrefix, 0) == 0;
}

// Every regular file under the folder (links are not followed), by its '/' name relative to it;
// the host's own files are left out.
std::vector<std::string> mFilesUnder(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code code;
    // The error_code overloads keep the walk from throwing; a folder that cannot be opened gives
    // an empty list.
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        std::error_code fileCode;
        // The link test comes first because is_regular_file follows links and would accept a link
        // to a file. Folders fail the second test, so they are walked into but not listed, and an
        // empty folder leaves no trace in the result.
        if (it->is_symlink(fileCode) || !it->is_regular_file(fileCode) || mIsHostFile(it->path())) {
            continue;
        }
        names.push_back(fs::relative(it->path(), folder, fileCode).generic_string());
    }
    return names;
}

unsigned long mProcessID()
{
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

// Opens in binary mode so that the bytes land unchanged. Windows paths hold wide characters, hence
// the separate call there.
std::FILE* mOpenForWriting(const fs::path& path)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

std::string mReason(int error)
{
    return std::generic_category().message(error);
}

// Fills a temporary file beside the target (`fill` returns 0, or the errno of what failed), then
// renames it over the target; the temporary file goes whatever happens.
template <class tFill>
bool mReplaceWith(const fs::path& target, tFill fill, std::string& error)
{
    // An error here is not checked by itself: if the folder is still missing, opening the
    // temporary file fails and reports it.
    std::error_code code;
    fs::create_directories(target.parent_path(), code);
    // Being in the target's own folder keeps the rename within one file system, where it can
    // replace the target in one step.
    const fs::path temporary = mTemporaryBeside(target.string());
    // Cleared so that a value left by an earlier call is not reported; if the open sets none, EIO
    // stands in.
    errno = 0;
    std::FILE* file = mOpenForWriting(temporary);
    if (!file) {
        error = "cannot write " + target.string() + ": " + mReason(errno ? errno : EIO);
        return false;
    }
    int failure = fill(file);
    errno = 0;
    // Closing can report a write error of its own, so it is checked before the rename. An earlier
    // failure from `fill` is kept, as it is the first cause.
    if (std::fclose(file) != 0 && failure == 0) {
        failure = errno ? errno : EIO;
    }
    if (failure == 0) {
        fs::rename(temporary, target, code);
        if (!code) {
            return true;
        }
        error = "cannot write " + target.string() + ": " + code.message();
    } else {
        error = "cannot write " + target.string() + ": " + mReason(failure);
    }
    // Both failing paths end here, after the message is built, so reusing `code` loses nothing.
    fs::remove(temporary, code);
    return false;
}

// Returns 0 or an errno value. Flushing on each call brings a full disk to light here, while errno
// still belongs to the write; a size of 0 skips fwrite and only flushes.
int mWriteAll(std::FILE* file, const char* data, std::size_t size)
{
    errno = 0;
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        return errno ? errno : EIO;
    }
    errno = 0;
    return std::fflush(file) == 0 ? 0 : (errno ? errno : EIO);
}

// Copies a file over the target through a temporary file, so that the target stays whole.
bool mCopyReplacing(const fs::path& from, const fs::path& to, std::string& error)
{
    // Opened before mReplaceWith runs, so a source that cannot be read creates no temporary file.
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        error = "cannot read " + from.string();
        return false;
    }
    return mReplaceWith(
        to,
        [&in](std::FILE* file) {
            char chunk[1 << 16];
            while (in) {
                in.read(chunk, sizeof chunk);
                // The last read usually comes up short and ends the loop, but gcount still tells
                // how much arrived. A file of 70000 bytes is written as 65536 and then 4464.
                if (const int failure = mWriteAll(file, chunk, static_cast<std::size_t>(in.gcount()))) {
                    return failure;
                }
            }
            return in.bad() ? EIO : 0;
        },
        error);
}

// One part of two paths the same; on Windows without letter case, as its file systems compare.
bool mSamePart(const fs::path& a, const fs::path& b)
{
#ifdef _WIN32
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
#else
    return a == b;
#endif
}

// The paths to remove when a sanitizer ends the program.
std::vector<std::string>& mDeathList()
{
    // Built on first use, so the list exists whichever of mRemoveAtDeath, mForgetAtDeath or the
    // death callback asks for it first.
    static std::vector<std::string> list;
    return list;
}

#if defined(__GNUC__) && !defined(_WIN32)
void mRemoveListed()
{
    for (const std::string& path : mDeathList()) {
        std::error_code code;
        fs::remove_all(path, code);
    }
}
#endif

}  // namespace

// For the target "out/log.txt" in process 4242, the first call gives
// "out/.mission-host-4242-1.tmp" and the next ends in "-2.tmp". The prefix is what makes
// mFilesUnder pass over such a file.
std::string mTemporaryBeside(const std::string& target)
{
    static unsigned gCount = 0;
    const fs::path path(target);
    return (path.parent_path() / (std::string(kHostFilePrefix) + "-" + std::to_string(mProcessID()) + "-" +
                                  std::to_string(++gCount) + ".tmp"))
        .string();
}

bool mReplaceFile(const std::string& target, const std::string& bytes, std::string& error)
{
    return mReplaceWith(
        fs::path(target), [&bytes](std::FILE* file) { return mWriteAll(file, bytes.data(), bytes.size()); },
        error);
}

// Compares whole path parts rather than characters, so "/tmp/runner" is not inside "/tmp/run": "/"
// and "tmp" agree, then "runner" differs from "run". Resolving links and ".." first lets different
// spellings of one place match.
bool mIsInsideFolder(const std::string& path, const std::string& folder)
{
    std::error_code code;
    const fs::path inner = fs::weakly_canonical(fs::absolute(path, code), code).lexically_normal();
    const fs::path outer = fs::weakly_canonical(fs::absolute(folder, code), code).lexically_normal();
    if (code) {
        return false;
    }
    auto part = inner.begin();
    for (auto it = outer.begin(); it != outer.end(); ++it, ++part) {
        // A folder given as "/tmp/run/" ends in an empty part, which the inner path need not have.
        if (it->empty() && std::next(it) == outer.end()) {
            break;  // a trailing separator
        }
        // Running out of inner parts means the path lies above the folder.
        if (part == inner.end() || !mSamePart(*part, *it)) {
            return false;
        }
    }
    return true;
}

void mRemoveAtDeath(const std::string& path)
{
#if defined(__GNUC__) && !defined(_WIN32)
    // The static initializer registers the callback once, however many paths are added. The symbol
    // is weak, so its address is null when no sanitizer runtime is linked in.
    static const bool registered = [] {
        if (__sanitizer_set_death_callback) {
            __sanitizer_set_death_callback(&mRemoveListed);
        }
        return true;
    }();
    (void)registered;
#endif
    mDeathList().push_back(path);
}

// Drops the first equal entry, so a path added twice needs two calls; a path not in the list
// changes nothing.
void mForgetAtDeath(const std::string& path)
{
    std::vector<std::string>& list = mDeathList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == path) {
            list.erase(it);
            return;
        }
    }
}

tWorkDirectory::~tWorkDirectory()
{
    mAbandon();
}

bool tWorkDirectory::mLock(std::string& error)
{
#ifdef _WIN32
    // A lock file no other handle may open while this one holds it; it goes when the handle
    // closes, also when the program is killed.
    const fs::path file = fs::path(fKept) / (std::string(kHostFilePrefix) + ".lock");
    // Keeps the notice to one call, although the loop tries again every 20 ms.
    bool noticed = false;
    for (;;) {
        HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            fLockHandle = handle;
            return true;
        }
        const DWORD reason = GetLastError();
        // Share mode 0 makes a second open fail while the first handle is held, and access can be
        // denied while the old lock file is still being deleted. Both mean try again; other errors
        // end the attempt.
        if (reason != ERROR_SHARING_VIOLATION && reason != ERROR_ACCESS_DENIED) {
            error = "cannot lock the folder " + fKept + " (error " + std::to_string(reason) + ")";
            return false;
        }
        if (!noticed && fOnWait) {
            fOnWait(fKept);
        }
        noticed = true;
        Sleep(20);
    }
#else
    // The folder itself is locked; the lock goes with the descriptor, also when the program is
    // killed, and leaves nothing in the folder.
    const int fd = open(fKept.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot lock the folder " + fKept + ": " + mReason(errno);
        return false;
    }
    // Tries without blocking first, so that the notice is given only when there is a wait; the
    // blocking call below then does the waiting.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK && fOnWait) {
            fOnWait(fKept);
        }
        int result = 0;
        // A signal can interrupt the wait without the lock being taken, so EINTR starts it again.
        while ((result = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (result != 0) {
            error = "cannot lock the folder " + fKept + ": " + mReason(errno);
            close(fd);
            return false;
        }
    }
    fLockFd = fd;
    return true;
#endif
}

// Closing the handle or descriptor is what releases the lock. The field is reset afterwards, so a
// second call does nothing.
void tWorkDirectory::mUnlock()
{
#ifdef _WIN32
    if (fLockHandle) {
        CloseHandle(static_cast<HANDLE>(fLockHandle));
        fLockHandle = nullptr;
    }
#else
    if (fLockFd >= 0) {
        close(fLockFd);
        fLockFd = -1;
    }
#endif
}

// The order matters: the kept folder is locked before its files are read, and the scratch folder
// is filled before it becomes current.
bool tWorkDirectory::mEnter(const std::string& path, std::string& error)
{
    std::error_code code;
    fPrevious = fs::current_path(code).string();
    if (code) {
        error = "cannot read the current folder: " + code.message();
        return false;
    }
    if (!path.empty()) {
        // Made absolute while the caller's folder is still current; a relative path would point
        // elsewhere once the run folder is entered.
        const fs::path kept = fs::absolute(path, code);
        fs::create_directories(kept, code);
        if (!fs::is_directory(kept, code)) {
            error = "cannot make the folder " + path;
            return false;
        }
        fKept = kept.lexically_normal().string();
        if (!mLock(error)) {
            fKept.clear();
            return false;
        }
    }
    const fs::path base = fs::temp_directory_path(code);
    if (code) {
        error = "no folder for temporary files: " + code.message();
        mUnlock();
        return false;
    }
    const auto stamp =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    // create_directory returns false for a folder that already exists, so another run's folder is
    // never taken over; the next number is tried instead. A stamp of 5000000042 gives
    // "mission-host-7-0", then "mission-host-7-1".
    for (unsigned attempt = 0; attempt < 100 && fPath.empty(); ++attempt) {
        const fs::path candidate =
            base / ("mission-host-" + std::to_string(stamp % 1000000007ULL) + "-" + std::to_string(attempt));
        if (fs::create_directory(candidate, code)) {
            fPath = fs::absolute(candidate, code).string();
        }
    }
    if (fPath.empty()) {
        error = "cannot make a scratch folder in " + base.string();
        mUnlock();
        return false;
    }
    // Listed before the copying starts, so a partly filled folder is covered too.
    mRemoveAtDeath(fPath);
    if (!fKept.empty() && !mCopyIn(error)) {
        mEnd();
        return false;
    }
    fs::current_path(fPath, code);
    if (code) {
        error = "cannot enter " + fPath + ": " + code.message();
        mEnd();
        return false;
    }
    // Set only after the folder change succeeded, as mEnd uses it to decide whether to change
    // back.
    fEntered = true;
    // Taken after the copy-in, so the copied files count as existing before the run.
    fBefore = mSnapshot();
    return true;
}

bool tWorkDirectory::mLayFile(const std::string& name, const std::string& contents, std::string& error)
{
    const std::string relative = nPlatform::mWorkingPath(name.c_str());
    if (!fEntered || relative.empty() || name.back() == '/' || name.back() == '\\') {
        error = "cannot lay the file \"" + name + "\" into the working folder";
        return false;
    }
    // The run folder gets it, and a named folder too, so that it stays there as the run's input.
    for (const std::string& folder : {fPath, fKept}) {
        // Without a named folder fKept is empty and is passed over.
        if (!folder.empty() &&
            !mReplaceFile((fs::path(folder) / fs::path(relative)).string(), contents, error)) {
            return false;
        }
    }
    // The new baseline covers the whole run folder, so this must come before the plug-in runs:
    // changes made earlier would no longer show as written.
    fBefore = mSnapshot();
    return true;
}

bool tWorkDirectory::mCopyIn(std::string& error)
{
    const std::vector<std::string> names = mFilesUnder(fKept);
    if (names.size() > kMaxKeptFiles) {
        error = "the folder " + fKept + " holds more than " + std::to_string(kMaxKeptFiles) +
                " files; name an empty or small folder";
        return false;
    }
    std::uintmax_t total = 0;
    for (const std::string& name : names) {
        std::error_code code;
        total += fs::file_size(fs::path(fKept) / name, code);
        // Checked before each copy, so the file that crosses the limit is not copied. Exactly
        // 67108864 bytes (64 MiB) still passes.
        if (total > kMaxKeptBytes) {
            error = "the folder " + fKept + " holds more than " + std::to_string(kMaxKeptBytes >> 20) +
                    " MiB; name an empty or small folder";
            return false;
        }
        const fs::path target = fs::path(fPath) / name;
        fs::create_directories(target.parent_path(), code);
        if (!fs::copy_file(fs::path(fKept) / name, target, code)) {
            error = "cannot copy " + (fs::path(fKept) / name).string() +
                    " into the run folder: " + code.message();
            return false;
        }
    }
    return true;
}

bool tWorkDirectory::mLeave(std::string& error)
{
    if (!fEntered) {
        mEnd();
        return true;
    }
    bool kept = true;
    if (!fKept.empty()) {
        const std::map<std::string, tStamp> after = mSnapshot();
        for (const auto& [name, stamp] : after) {
            const auto before = fBefore.find(name);
            // An unchanged file is not copied back, so the one in the named folder is not
            // rewritten.
            if (before != fBefore.end() && before->second.fSize == stamp.fSize &&
                before->second.fHash == stamp.fHash) {
                continue;
            }
            std::string failure;
            if (!mCopyReplacing(fs::path(fPath) / name, fs::path(fKept) / name, failure)) {
                // One failure doesn't stop the others from being copied; the reasons are joined
                // with "; ".
                error = error.empty() ? failure : error + "; " + failure;
                kept = false;
            }
        }
        for (const auto& [name, stamp] : fBefore) {
            if (!after.count(name)) {
                std::error_code code;
                fs::remove(fs::path(fKept) / name, code);
            }
        }
    }
    // Comes last because it deletes the scratch files, releases the lock and clears fKept, all of
    // which the copy-back relies on.
    mEnd();
    return kept;
}

void tWorkDirectory::mAbandon()
{
    mEnd();
}

// Shared by normal ends, failures and the destructor. Each step checks its own state, so calling
// it again is harmless. The current folder is changed back first, since Windows won't remove a
// folder in use as the current one.
void tWorkDirectory::mEnd()
{
    std::error_code code;
    if (fEntered) {
        fs::current_path(fPrevious, code);
        fEntered = false;
    }
    if (!fPath.empty()) {
        fs::remove_all(fPath, code);
        mForgetAtDeath(fPath);
        fPath.clear();
    }
    // Released last, so a waiting run gets the named folder only when this one has finished with
    // it.
    mUnlock();
    fKept.clear();
}

std::map<std::string, tWorkDirectory::tStamp> tWorkDirectory::mSnapshot() const
{
    std::map<std::string, tStamp> files;
    for (const std::string& name : mFilesUnder(fPath)) {
        std::string bytes;
        tStamp stamp;
        if (mReadBytes(fs::path(fPath) / name, bytes)) {
            stamp.fSize = bytes.size();
            stamp.fHash = mHash(bytes);
        }
        // A file that could not be read is still entered, with a zero stamp, so mLeave does not
        // take it for removed.
        files[name] = stamp;
    }
    return files;
}

// Works on the live scratch folder, so it must be called before mLeave or mAbandon; afterwards it
// returns an empty list. The map's order gives the files sorted by name.
std::vector<tWrittenFile> tWorkDirectory::mWrittenFiles() const
{
    std::vector<tWrittenFile> written;
    if (!fEntered) {
        return written;
    }
    for (const auto& [name, stamp] : mSnapshot()) {
        const auto before = fBefore.find(name);
        if (before != fBefore.end() && before->second.fSize == stamp.fSize &&
            before->second.fHash == stamp.fHash) {
            continue;
        }
        tWrittenFile file;
        file.fName = name;
        file.fExisted = before != fBefore.end();
        // Read as a text file, so that a file written in text mode reads the same on every platform
        // (line ends are two bytes on disk under Windows); its size is that of the text.
        std::ifstream in(fs::path(fPath) / name);
        std::ostringstream text;
        text << in.rdbuf();
        file.fSize = text.str().size();
        // A text of exactly 65536 bytes is still included. A larger one reports its size only,
        // with fText empty and fComplete false.
        if (file.fSize <= kMaxReportedFileSize) {
            file.fText = text.str();
            file.fComplete = true;
        }
        written.push_back(std::move(file));
    }
    return written;
}

}  // namespace nHost
