// The main of every mission test program: notes the plug-ins' folder (the start folder) before
// any test moves into its scratch folder.
#include "MissionHarness.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    nMissionTest::mPluginFolder();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
