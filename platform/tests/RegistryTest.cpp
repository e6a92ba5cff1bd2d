// Registry string values: written, read back within the reader's buffer, refused when they do
// not fit or carry no terminator, deleted. The posix build keeps them in its store file.
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const std::string kKey = "Software\\MissionScriptsTests\\Registry";

class RegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        fStore = (std::filesystem::current_path() / "registry-store.ini").string();
        std::remove(fStore.c_str());
        nPlatform::mSetRegistryStore(fStore);
    }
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
    ASSERT_TRUE(
        nPlatform::mReadMachineString("SOFTWARE\\missionscriptstests\\registry", "DIRECTORY", 256, value));
    EXPECT_EQ(value, "C:\\Games\\Voidline\\");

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
    EXPECT_TRUE(nPlatform::mDeleteMachineValue(kKey, "Directory"));
}

#ifdef _WIN32
TEST_F(RegistryTest, StringStoredWithoutTerminatorNeverRunsPastTheBuffer)
{
    // Filling the buffer without a terminator: refused.
    ASSERT_TRUE(nPlatform::mWriteMachineStringBytes(kKey, "Raw", std::string(256, 'r')));
    std::string value = "unchanged";
    EXPECT_FALSE(nPlatform::mReadMachineString(kKey, "Raw", 256, value));
    EXPECT_EQ(value, "unchanged");
    // Shorter: the system may end it itself; then exactly its characters are read.
    ASSERT_TRUE(nPlatform::mWriteMachineStringBytes(kKey, "Raw", "C:\\Games"));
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
    nPlatform::mSetRegistryStore("");
    std::string value = "unchanged";
    EXPECT_FALSE(nPlatform::mReadMachineString(kKey, "Directory", 256, value));
    EXPECT_FALSE(nPlatform::mWriteMachineString(kKey, "Directory", "y"));
    nPlatform::mSetRegistryStore(fStore);
    // A value cannot break the store's lines.
    EXPECT_FALSE(nPlatform::mWriteMachineString(kKey, "Directory", "a\nb=c"));
    ASSERT_TRUE(nPlatform::mReadMachineString(kKey, "Directory", 256, value));
    EXPECT_EQ(value, "x");
}
#endif

}  // namespace
