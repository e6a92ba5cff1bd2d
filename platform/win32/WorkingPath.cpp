// Working-folder paths on Windows: folders are separated by '\'.
#include "../common/WorkingPath.h"

namespace nPlatform {

const char kWorkingPathSeparator = '\\';

}  // namespace nPlatform
