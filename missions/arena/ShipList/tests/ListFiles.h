// Helpers of the ship-list tests: list lines built column by column, and files in the test's
// working folder.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace nListFiles {

// A line of `count` tab-separated columns, column i (1-based) from `column`.
inline std::string mLine(int count, const std::function<std::string(int)>& column)
{
    std::string line;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) {
            line += '\t';
        }
        line += column(i);
    }
    return line;
}

// A ship line of a design with the given first columns, every other column empty.
inline std::string mShipLine(const std::map<int, std::string>& columns, int count = 153)
{
    return mLine(count, [&](int i) {
        const auto it = columns.find(i);
        return it == columns.end() ? std::string() : it->second;
    });
}

inline std::string mPath(const std::string& name)
{
    return (std::filesystem::current_path() / name).string();
}

inline std::string mWriteFile(const std::string& name, const std::string& text)
{
    const std::string path = mPath(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    return path;
}

inline std::string mReadFile(const std::string& path)
{
    std::string text;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return text;
    }
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, got);
    }
    std::fclose(file);
    return text;
}

inline std::string mFixture(const std::string& name)
{
    return std::string(SHIP_LIST_FIXTURES) + "/" + name;
}

}  // namespace nListFiles
