// Working-folder paths on this system: folders are separated by '/'.
#include "../common/WorkingPath.h"

namespace nPlatform {

const char kWorkingPathSeparator = '/';

}  // namespace nPlatform
