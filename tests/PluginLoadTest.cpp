// A plug-in built as <name>.scr loads by file name, exposes both exports and unloads again.
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Exercises the library wrapper on a real plug-in, whose path main takes from the command line
// before the tests run, and on a file name that cannot be loaded.
std::string gPluginPath = "SamplePlugin.scr";
}

TEST(PluginLoad, FindsBothExportsByPlainName)
{
    nPlatform::tDynamicLibrary plugin;
    // Stops the test on failure, since later lines call through pointers from the module.
    ASSERT_TRUE(plugin.mOpen(gPluginPath)) << plugin.mError();

    using tScriptEntryFn = void* (*)();
    using tMissionSpecEntryFn = void* (*)(float);
    auto scriptEntry = reinterpret_cast<tScriptEntryFn>(plugin.mSymbol("ScriptEntry"));
    auto specEntry = reinterpret_cast<tMissionSpecEntryFn>(plugin.mSymbol("MissionSpecEntry"));
    ASSERT_NE(scriptEntry, nullptr);
    ASSERT_NE(specEntry, nullptr);
    EXPECT_EQ(*static_cast<int*>(scriptEntry()), 42);
    // The float argument decides the result: 22 yields a spec, 21 yields null.
    EXPECT_NE(specEntry(22.0f), nullptr);
    EXPECT_EQ(specEntry(21.0f), nullptr);
    EXPECT_EQ(plugin.mSymbol("NoSuchExport"), nullptr);
    // Closing comes last because both entry pointers lead into the module.
    EXPECT_TRUE(plugin.mClose());
}

TEST(PluginLoad, MissingFileGivesAnError)
{
    nPlatform::tDynamicLibrary plugin;
    EXPECT_FALSE(plugin.mOpen("NoSuchPlugin.scr"));
    EXPECT_FALSE(plugin.mError().empty());
}

int main(int argc, char** argv)
{
    // GoogleTest removes its own flags from argv first, so argv[1] is then the plug-in path.
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        gPluginPath = argv[1];
    }
    return RUN_ALL_TESTS();
}
