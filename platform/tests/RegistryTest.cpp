// Registry string values: written, read back within the reader's buffer, refused when they do
// not fit or carry no terminator, deleted. The posix build keeps them in its store file.
#include "platform/Registry.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The tests write values under one key of their own and read them back through the public calls,
// with a fixture that sets up a fresh store file and clears the values afterwards. Failed reads
// are checked with a marker string, which must come back untouched. Private views are opened over
// a store that already holds a value, to see that the two do not mix. The branches for Windows
// look at the system's registry directly, the others at the store file.
const std::string kKey = "Software\\MissionScriptsTests\\Registry";

class RegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The path is absolute, so it names the same file whatever the current folder is.
        fStore = (std::filesystem::current_path() / "registry-store.ini").string();
        // A file left by a run that was cut short would otherwise supply values that the tests
        // expect to be missing.
        std::remove(fStore.c_str());
        nPlatform::mSetRegistryStore(fStore);
    }
    // The values are deleted while the store is still set, because on posix a delete without a
    // store does nothing. A new value name used in a test has to be added to this list.
    void TearDown() override
    {
        for (const char* name : {"Directory", "Long", "Raw"}) {
            nPlatform::mDeleteMachineValue(kKey, name);
        }
        nPlatform::mSetRegistryStore("");
        std::remove(fStore.c_str());
    }
    std::string fStore;
};

TEST_F(RegistryTest, ValueWrittenIsReadBackWhateverTheLetterCase)
{
    ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Directory", "C:\\Games\\Voidline\\"));
    std::string value;
    ASSERT_TRUE(nPlatform::mReadMachineString(kKey, "Directory", 256, value));
    EXPECT_EQ(value, "C:\\Games\\Voidline\\");
    // Both the key path and the value name differ in case from the ones written.
    ASSERT_TRUE(
        nPlatform::mReadMachineString("SOFTWARE\\missionscriptstests\\registry", "DIRECTORY", 256, value));
    EXPECT_EQ(value, "C:\\Games\\Voidline\\");

    // A second write under the same name replaces the text instead of adding another entry.
    ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Directory", "D:\\Other"));
    ASSERT_TRUE(nPlatform::mReadMachineString(kKey, "Directory", 256, value));
    EXPECT_EQ(value, "D:\\Other");
}

TEST_F(RegistryTest, ValueMustFitTheBufferWithItsTerminator)
{
    struct tCase {
        std::size_t fLength;
        std::size_t fCapacity;
        bool fRead;
    };
    // The lengths sit on both sides of the limit, where the terminator takes one byte: 255 fits
    // into 256 and 256 does not, and even an empty string needs a capacity of 1.
    const tCase cases[] = {
        {255, 256, true}, {256, 256, false}, {300, 256, false}, {0, 1, true}, {1, 1, false}};
    for (const tCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fLength << " characters into " << c.fCapacity << " bytes");
        ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Long", std::string(c.fLength, 'd')));
        std::string value = "unchanged";
        EXPECT_EQ(nPlatform::mReadMachineString(kKey, "Long", c.fCapacity, value), c.fRead);
        EXPECT_EQ(value, c.fRead ? std::string(c.fLength, 'd') : "unchanged");
    }
}

TEST_F(RegistryTest, MissingKeyOrValueAndDeletedValueAreNotRead)
{
    std::string value = "unchanged";
    EXPECT_FALSE(nPlatform::mReadMachineString(kKey + "\\Absent", "Directory", 256, value));
    ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Directory", "x"));
    EXPECT_FALSE(nPlatform::mReadMachineString(kKey, "Path", 256, value));
    ASSERT_TRUE(nPlatform::mDeleteMachineValue(kKey, "Directory"));
    EXPECT_FALSE(nPlatform::mReadMachineString(kKey, "Directory", 256, value));
    EXPECT_EQ(value, "unchanged");
    // Deleting a value that is already gone still reports success.
    EXPECT_TRUE(nPlatform::mDeleteMachineValue(kKey, "Directory"));
}

#ifdef _WIN32
// The path is the one under which this test expects views to be kept, each in a key named by a
// process number.
bool mViewKeyExists(const std::string& name)
{
    HKEY key = nullptr;
    const std::string path = "Software\\MissionScripts\\RegistryViews\\" + name;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}
#endif

// A private view starts empty, hides the machine's values and changes none of them; closing it
// removes its values (on Windows its key, and the key a process that ended left behind).
TEST_F(RegistryTest, APrivateViewSeesOnlyItsOwnValuesAndLeavesNothing)
{
    ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Directory", "machine"));
#ifdef _WIN32
    // This plays the part of a view left by a process that has ended. It has a subkey because
    // RegDeleteKey refuses a key that still has subkeys, so the cleanup must remove the whole
    // tree.
    HKEY stale = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\MissionScripts\\RegistryViews\\4000000001\\Inner",
                              0, nullptr, REG_OPTION_VOLATILE, KEY_WRITE, nullptr, &stale, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(stale);
    const std::string own = std::to_string(GetCurrentProcessId());
#endif
    const std::string viewStore = fStore + ".view";
    // The second round shows that a view can be opened again after closing, and that "Long" from
    // the first round did not survive.
    for (int round = 0; round < 2; ++round) {
        std::string error;
        ASSERT_TRUE(nPlatform::mOpenPrivateRegistry(viewStore, error)) << error;
        // The refused call must not disturb the open view, which the rest of the round goes on
        // using.
        EXPECT_FALSE(nPlatform::mOpenPrivateRegistry(viewStore, error)) << "one view at a time";
        std::string value = "unchanged";
        EXPECT_FALSE(nPlatform::mReadMachineString(kKey, "Directory", 256, value)) << "round " << round;
        EXPECT_FALSE(nPlatform::mReadMachineString(kKey, "Long", 256, value)) << "the last view's is gone";
        ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Long", "view"));
        ASSERT_TRUE(nPlatform::mReadMachineString(kKey, "Long", 256, value));
        EXPECT_EQ(value, "view");
#ifdef _WIN32
        EXPECT_TRUE(mViewKeyExists(own));
        EXPECT_FALSE(mViewKeyExists("4000000001")) << "a view whose process ended is removed";
#endif
        nPlatform::mClosePrivateRegistry();
        // The machine's value is readable again as soon as the view is closed, without setting the
        // store anew.
        ASSERT_TRUE(nPlatform::mReadMachineString(kKey, "Directory", 256, value));
        EXPECT_EQ(value, "machine");
        EXPECT_FALSE(nPlatform::mReadMachineString(kKey, "Long", 256, value));
#ifdef _WIN32
        EXPECT_FALSE(mViewKeyExists(own));
#else
        EXPECT_FALSE(std::filesystem::exists(viewStore));
#endif
    }
}

#ifdef _WIN32
TEST_F(RegistryTest, StringStoredWithoutTerminatorNeverRunsPastTheBuffer)
{
    // Filling the buffer without a terminator: refused.
    ASSERT_TRUE(nPlatform::mWriteMachineStringBytes(kKey, "Raw", std::string(256, 'r')));
    // 256 bytes without a terminator take up the full capacity and leave no room for one, so the
    // read has to fail and keep the marker.
    std::string value = "unchanged";
    EXPECT_FALSE(nPlatform::mReadMachineString(kKey, "Raw", 256, value));
    EXPECT_EQ(value, "unchanged");
    // Shorter: the system may end it itself; then exactly its characters are read.
    ASSERT_TRUE(nPlatform::mWriteMachineStringBytes(kKey, "Raw", "C:\\Games"));
    // Either outcome is accepted, but a successful read must give exactly the 8 characters
    // written, with nothing from beyond them.
    if (nPlatform::mReadMachineString(kKey, "Raw", 256, value)) {
        EXPECT_EQ(value, "C:\\Games");
    } else {
        EXPECT_EQ(value, "unchanged");
    }
}
#else
TEST_F(RegistryTest, WithoutAStoreNoKeyExists)
{
    ASSERT_TRUE(nPlatform::mWriteMachineString(kKey, "Directory", "x"));
    // An empty path switches the store off: reads and writes then fail, while the file itself
    // stays on disk.
    nPlatform::mSetRegistryStore("");
    std::string value = "unchanged";
    EXPECT_FALSE(nPlatform::mReadMachineString(kKey, "Directory", 256, value));
    EXPECT_FALSE(nPlatform::mWriteMachineString(kKey, "Directory", "y"));
    // With the store back in force, the refusal that follows is due to the line break and not to a
    // missing store.
    nPlatform::mSetRegistryStore(fStore);
    // A value cannot break the store's lines.
    EXPECT_FALSE(nPlatform::mWriteMachineString(kKey, "Directory", "a\nb=c"));
    ASSERT_TRUE(nPlatform::mReadMachineString(kKey, "Directory", 256, value));
    // Neither refused write has changed the value stored at the start.
    EXPECT_EQ(value, "x");
}
#endif

}  // namespace
