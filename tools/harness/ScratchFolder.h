/*
 * Makes a temporary folder under a name of its own, takes files into it and deletes the whole
 * folder when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace rudi {

/// A new temporary folder, removed with all in it when this goes.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "rudiredazu-XXXXXX";
        // mkdtemp replaces the X's within `pattern`, so the path can be taken from it only
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    // A copy would remove the same folder a second time, while the other object might still need
    // it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // An exception leaving a destructor would end the program, so a failed removal is passed
        // over.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    void write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((path / file).parent_path());
        std::ofstream(path / file) << text;
    }

    std::filesystem::path path;
};

}  // namespace rudi
