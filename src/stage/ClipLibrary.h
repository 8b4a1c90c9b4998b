#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Devices.h"
#include "stage/Json.h"

namespace rudi {

class DrawingSheets;
struct ClipDefinition;

/// A file under the assets folder is missing or malformed. The message names the file and the reason.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

/// The clips under `library/` in the assets folder, by class name. A description is read when it is first asked for.
/// docs/art.md tells the format.
class ClipLibrary {
public:
    /// Turns a description with a "form" key into a plain one. Its key "class" names the clip. Throws any
    /// `std::exception` for a malformed one; the library adds the file's name.
    using Form = std::function<Json(const Json& description, ClipLibrary& library)>;

    ClipLibrary(std::filesystem::path assets, const DrawingMeasurer& measurer);
    ~ClipLibrary();

    void addForm(std::string name, Form form);

    bool has(std::string_view className) const;
    /// Every class, in alphabetical order, without the templates (whose names begin with an underscore).
    std::vector<std::string> classNames() const;
    /// Null for an unknown class.
    std::shared_ptr<const ClipDefinition> definition(std::string_view className);
    /// A clip described by the program, in the format of the files.
    std::shared_ptr<const ClipDefinition> compile(const Json& description);

    /// An entry as it is written, for forms that keep their own data (rigs, materials) in the library.
    Json entry(std::string_view name) const;
    const Form& form(const std::string& name) const;
    DrawingSheets& sheets() { return *sheets_; }

    /// Any JSON file of the assets folder, such as "text/story.json".
    Json readJson(const std::string& path) const;

private:
    struct Entry {
        std::string file;
        int line = 0;
        std::string text;
        std::weak_ptr<const ClipDefinition> definition;
        bool compiling = false;
    };

    void index(const std::string& file);
    std::shared_ptr<const ClipDefinition> compileEntry(const std::string& name, Entry& entry);
    const Entry& entryNamed(std::string_view name) const;

    std::filesystem::path assets_;
    std::unique_ptr<DrawingSheets> sheets_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, Form> forms_;
    /// Oldest first. Other definitions last only as long as a clip uses them, so that a long game does not fill memory.
    std::vector<std::shared_ptr<const ClipDefinition>> recent_;
};

/// The whole of a file under the assets folder. Throws `AssetError` if it cannot be read.
std::string readAsset(const std::filesystem::path& assets, const std::string& file);

}  // namespace rudi
