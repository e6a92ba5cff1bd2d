// The foundation's test program. Run as "--optex-child LOCK BLOCK COUNT" it is the second process
// of the named-lock test instead.
#include "OptexChild.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--optex-child") == 0) {
        return RunOptexChild(argv[2], argv[3], std::stoi(argv[4]));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
