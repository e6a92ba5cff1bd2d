// Stable type names built from a class's own name: the decorated key that orders the class
// registry and feeds the type checksum, and the readable name kept beside a checksum.
#pragma once

#include <string>

namespace nTypeName {

// ".?AV" + class name + "@@"; a nested name "nOuter::tInner" becomes ".?AVtInner@nOuter@@".
// Blanks in the given name are ignored.
std::string mDecorated(const char* className);

// "class " + the class name as written in the code, for example "class tShipStrength".
std::string mReadable(const char* className);

}  // namespace nTypeName
