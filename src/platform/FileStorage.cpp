/*
 * Reads and replaces whole texts on disk. `replace` writes a temporary file beside the real one,
 * syncs it and renames it over the old, so a reader finds either the old text or the new, never
 * half of one.
 */
#include "platform/FileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace rudi {
namespace {

bool writeAll(int file, std::string_view text) {
    // A write may take only part of the text: if 4096 of 10000 bytes go, the loop continues with
    // the other 5904. An interrupted call is simply repeated.
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeSynced(const std::filesystem::path& path, std::string_view text) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool written = writeAll(file, text) && ::fsync(file) == 0;
    // Closing comes first in the condition, so that the descriptor is released even after a failed
    // write.
    return ::close(file) == 0 && written;
}

/// Makes a rename outlast a power cut. The new file is in place either way, so a failure here is none of the save's.
void syncFolder(const std::filesystem::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

std::optional<std::string> FileStorage::read(const std::string& name) {
    const auto path = folder_ / (name + ".json");
    std::error_code error;
    if (folder_.empty() || !std::filesystem::exists(path, error)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

bool FileStorage::replace(const std::string& name, const std::string& text) {
    if (folder_.empty()) return false;
    const auto path = folder_ / (name + ".json");
    const auto temporary = folder_ / (name + ".json.tmp");
    // The sync must precede the rename, or a power cut could leave the new name on missing
    // contents.
    if (!writeSynced(temporary, text) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder_);
    return true;
}

}  // namespace rudi
