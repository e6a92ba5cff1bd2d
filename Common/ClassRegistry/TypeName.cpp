// Decorated and readable type names from a class's own name.
#include "ClassRegistry/TypeName.h"

#include <cctype>
#include <vector>

namespace nTypeName {

namespace {
std::string WithoutBlanks(const char* className)
{
    std::string name;
    for (const char* c = className ? className : ""; *c; ++c) {
        if (!std::isspace(static_cast<unsigned char>(*c))) {
            name.push_back(*c);
        }
    }
    return name;
}
}  // namespace

std::string mDecorated(const char* className)
{
    // Split at "::" and write the innermost name first, each enclosing scope after it.
    const std::string name = WithoutBlanks(className);
    std::vector<std::string> scopes;
    std::size_t begin = 0;
    for (std::size_t sep; (sep = name.find("::", begin)) != std::string::npos; begin = sep + 2) {
        scopes.push_back(name.substr(begin, sep - begin));
    }
    scopes.push_back(name.substr(begin));

    std::string key = ".?AV";
    for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
        key += *scope;
        key += '@';
    }
    key += '@';
    return key;
}

std::string mReadable(const char* className)
{
    return "class " + WithoutBlanks(className);
}

}  // namespace nTypeName
