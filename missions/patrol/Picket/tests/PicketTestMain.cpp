// Entry of the patrol deliverables' test program: notes the plug-in folder before any test moves
// into its scratch folder.
#include "PicketHarness.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    nPicketTest::mPluginFolder();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
