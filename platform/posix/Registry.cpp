// Registry stand-in: string values kept in an ini file named by MISSION_REGISTRY_FILE, one section
// per key path (see Registry.h).
#include "platform/Registry.h"

#include "../common/Environment.h"
#include "../common/ProfileText.h"
#include "platform/PrivateProfile.h"

#include <cstdio>
#include <vector>

namespace nPlatform {

namespace {

// Each call works from the file on disk: reads search its text directly, while writes and deletes
// load it into a list of sections, change that list in memory and write the whole file anew. No
// copy is held between calls, so whatever file the environment variable names at that moment is
// the store. A private view builds on this by pointing the variable at a file of its own and
// putting the earlier path back when it closes. The view's state is one static object shared by
// the opening and closing calls.
struct tValue {
    std::string fName;
    std::string fText;
};

// The values keep their file order, so a store that is loaded and saved again keeps the order of
// its entries.
struct tKey {
    std::string fPath;
    std::vector<tValue> fValues;
};

// An empty variable counts the same as one that is not set. Callers rely on this, since setting
// the path to "" is how a store is switched off.
bool storePath(std::string& path)
{
    return mGetEnvironment(kRegistryFileVariable, path) && !path.empty();
}

// Every key and value of the store, in file order; a missing file is an empty store.
std::vector<tKey> loadStore(const std::string& path)
{
    std::vector<tKey> keys;
    std::string text;
    if (!mReadProfileFile(path, text)) {
        return keys;
    }
    mForEachProfileLine(text, [&](const tProfileLine& line) {
        if (line.fKind == tProfileLine::eKind::kSection) {
            // A heading that occurs twice gives two entries here; they are not merged.
            keys.push_back(tKey{std::string(line.fName), {}});
        } else if (line.fKind == tProfileLine::eKind::kKey && !keys.empty()) {
            // A value belongs to the last heading read, so the test for an empty list keeps back()
            // from being called before the first section.
            keys.back().fValues.push_back(tValue{std::string(line.fName), std::string(line.fValue)});
        }
        return true;
    });
    return keys;
}

// The old content is dropped as soon as the file opens, so the list passed in must hold the entire
// store and not just the changed key.
bool saveStore(const std::string& path, const std::vector<tKey>& keys)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    bool ok = true;
    for (const tKey& key : keys) {
        // The print stands before "&& ok", so later lines are still written after one has failed,
        // and the failure is still remembered.
        ok = std::fprintf(file, "[%s]\n", key.fPath.c_str()) >= 0 && ok;
        for (const tValue& value : key.fValues) {
            ok = std::fprintf(file, "%s=%s\n", value.fName.c_str(), value.fText.c_str()) >= 0 && ok;
        }
    }
    // Closing flushes the buffered text, so a write error may first show here. It stands on the
    // left so that the file is closed even when ok is already false.
    return std::fclose(file) == 0 && ok;
}

// A value stays on one line of the store.
bool fitsOneLine(const std::string& text)
{
    return text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

bool mReadMachineString(const std::string& keyPath, const std::string& valueName, std::size_t capacity,
                        std::string& value)
{
    std::string path;
    std::string text;
    std::string found;
    if (!storePath(path) || !mReadProfileFile(path, text) ||
        !mFindProfileValue(text, keyPath, valueName, found)) {
        return false;
    }
    // The capacity counts the terminating null: 255 characters need 256 bytes and are read, 256
    // characters need 257 and are refused. On refusal the caller's value is left alone.
    if (found.size() + 1 > capacity) {
        return false;
    }
    value = found;
    return true;
}

bool mWriteMachineString(const std::string& keyPath, const std::string& valueName, const std::string& value)
{
    std::string path;
    if (!storePath(path) || !fitsOneLine(keyPath) || !fitsOneLine(valueName) || !fitsOneLine(value)) {
        return false;
    }
    std::vector<tKey> keys = loadStore(path);
    tKey* key = nullptr;
    for (tKey& each : keys) {
        if (mSameProfileName(each.fPath, keyPath)) {
            key = &each;
            break;
        }
    }
    // The pointer is taken after push_back, as growing the vector may move its elements.
    if (!key) {
        keys.push_back(tKey{keyPath, {}});
        key = &keys.back();
    }
    for (tValue& each : key->fValues) {
        if (mSameProfileName(each.fName, valueName)) {
            // Only the text changes; the name keeps the spelling it was first stored with.
            each.fText = value;
            return saveStore(path, keys);
        }
    }
    key->fValues.push_back(tValue{valueName, value});
    return saveStore(path, keys);
}

bool mWriteMachineStringBytes(const std::string& keyPath, const std::string& valueName,
                              const std::string& bytes)
{
    return mWriteMachineString(keyPath, valueName, bytes);
}

// Having no store, or no such value, counts as success, because the value is absent either way.
// The file is rewritten only when something was removed.
bool mDeleteMachineValue(const std::string& keyPath, const std::string& valueName)
{
    std::string path;
    if (!storePath(path)) {
        return true;
    }
    std::vector<tKey> keys = loadStore(path);
    bool removed = false;
    for (tKey& key : keys) {
        if (!mSameProfileName(key.fPath, keyPath)) {
            continue;
        }
        for (std::size_t i = 0; i < key.fValues.size(); ++i) {
            if (mSameProfileName(key.fValues[i].fName, valueName)) {
                key.fValues.erase(key.fValues.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                // The search goes on with the next section, so a key path whose heading is
                // repeated loses the value from each of them.
                break;
            }
        }
    }
    return !removed || saveStore(path, keys);
}

bool mSetRegistryStore(const std::string& path)
{
    mSetEnvironment(kRegistryFileVariable, path);
    return true;
}

namespace {

struct tView {
    bool fOpen = false;
    std::string fStore;
    std::string fEarlier;  // the store in force before; empty when none
};

tView& view()
{
    static tView state;
    return state;
}

}  // namespace

// Inside this function storePath is the parameter and hides the helper of the same name. Only one
// view can be open, since there is one place to remember the earlier path.
bool mOpenPrivateRegistry(const std::string& storePath, std::string& error)
{
    tView& state = view();
    if (state.fOpen) {
        error = "a private registry view is open already";
        return false;
    }
    if (storePath.empty()) {
        error = "a private registry view needs a store file";
        return false;
    }
    // The view starts empty, whatever a file of that name held.
    std::remove(storePath.c_str());
    state.fEarlier.clear();
    // This has to be read before mSetRegistryStore changes the variable, or the close would have
    // nothing but the view's own path to return to.
    mGetEnvironment(kRegistryFileVariable, state.fEarlier);
    state.fStore = storePath;
    state.fOpen = true;
    mSetRegistryStore(storePath);
    return true;
}

void mClosePrivateRegistry()
{
    tView& state = view();
    if (!state.fOpen) {
        return;
    }
    std::remove(state.fStore.c_str());
    mSetRegistryStore(state.fEarlier);
    // Resetting the whole state clears fOpen, which lets a new view be opened.
    state = tView();
}

}  // namespace nPlatform
