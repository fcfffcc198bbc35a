// A fresh folder under the system's temporary folder, removed with everything in it at the
// end of the test; optionally the working directory for the test's duration.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

class TempFolder {
public:
    explicit TempFolder(bool enter = false) {
        std::string templ = (std::filesystem::temp_directory_path() / "vexa-test-XXXXXX").string();
        path = mkdtemp(templ.data()) ? templ : std::string();
        if (enter && !path.empty()) {
            previous = std::filesystem::current_path();
            std::filesystem::current_path(path);
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!previous.empty())
            std::filesystem::current_path(previous, ignored);
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path;

private:
    std::filesystem::path previous;
};

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines of a text file without their line ends; empty when the file is missing.
inline std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every entry of a folder, hidden ones included, with the bytes of those that are files: what a
// failed write must leave exactly as it was.
inline std::map<std::string, std::vector<uint8_t>> FolderContents(const std::string& path) {
    std::map<std::string, std::vector<uint8_t>> entries;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        entries[entry.path().filename().string()] =
            entry.is_regular_file() ? ReadBytes(entry.path().string()) : std::vector<uint8_t>();
    return entries;
}
