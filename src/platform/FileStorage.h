#pragma once

#include <filesystem>

#include "stage/Devices.h"

namespace rudi {

/// Keeps each text in the file `<name>.json` of one folder.
class FileStorage final : public Storage {
public:
    /// With an empty path nothing can be read or written.
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(const std::string& name) override;
    bool replace(const std::string& name, const std::string& text) override;

private:
    std::filesystem::path folder_;
};

}  // namespace rudi
