/*
 * Cuts the JSON files under the library folder into named entries of raw text at start-up, and
 * parses an entry's text when it is asked for. A definition comes from the entry's weak pointer
 * while something still holds it, or else from a ClipCompiler, which is given this library so that
 * it can come back for other entries. Entry names are unique across all the files. Faults met
 * while an entry is compiled leave as an AssetError that names its file.
 */
#include "stage/ClipLibrary.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "stage/ClipCompiler.h"
#include "stage/DrawingSheets.h"

namespace rudi {
namespace {

Json parse(const std::string& text, const std::string& file) {
    try {
        return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw AssetError(file, error.what());
    }
}

// A top-level key with its value. The text is a view into the file's contents and is valid only
// while those live, so index copies it into the entry.
struct Member {
    std::string name;
    int line = 1;
    std::string_view text;
};

/// The members of a JSON object, unparsed: start-up needs only their names, and parsing is most of the cost.
std::vector<Member> membersOf(std::string_view text, const std::string& file) {
    std::vector<Member> members;
    // In {"a": {"b": 1}, "c": 2} the colons after a and c stand at depth 1 and open a value; the
    // one after b stands at depth 2 and is passed over. The comma at depth 1 closes a, and the
    // last brace closes c.
    int depth = 0;
    int line = 1;
    // Zero means that no value is open; a real value starts after a colon, so never at 0.
    std::size_t valueStart = 0;
    std::string_view lastString;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            // Strings are skipped whole, so that braces, commas and colons within them do not
            // count. A backslash takes the next letter with it, so an escaped quote does not end
            // the string.
            const std::size_t start = ++at;
            while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
            lastString = text.substr(start, at - start);
        } else if (letter == '/' && text.substr(at).starts_with("//")) {
            // Stops one short of the line break, so that the loop's own step lands on it and it is
            // counted.
            at = std::min(text.find('\n', at), text.size()) - 1;
        } else if (letter == '/' && text.substr(at).starts_with("/*")) {
            const std::string_view comment = text.substr(at, text.find("*/", at) - at);
            line += static_cast<int>(std::count(comment.begin(), comment.end(), '\n'));
            at += comment.size() + 1;
        } else if (letter == '\n') {
            ++line;
        } else if (depth == 1 && letter == ':' && valueStart == 0) {
            members.push_back({std::string(lastString), line, {}});
            valueStart = at + 1;
        } else if (depth == 1 && (letter == ',' || letter == '}') && valueStart != 0) {
            members.back().text = text.substr(valueStart, at - valueStart);
            valueStart = 0;
        }
        // Changes the depth last, so that the object's closing brace is still seen at depth 1 and
        // ends the last member.
        depth += static_cast<int>(letter == '{' || letter == '[') - static_cast<int>(letter == '}' || letter == ']');
    }
    if (depth != 0 || valueStart != 0) parse(std::string(text), file);  // throws, and says where
    return members;
}

}  // namespace

std::string readAsset(const std::filesystem::path& assets, const std::string& file) {
    std::ifstream in(assets / file, std::ios::binary);
    if (!in) throw AssetError(file, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

ClipLibrary::ClipLibrary(std::filesystem::path assets, const DrawingMeasurer& measurer)
    : assets_(std::move(assets)), sheets_(std::make_unique<DrawingSheets>(assets_, measurer)) {
    const auto folder = assets_ / "library";
    if (!std::filesystem::is_directory(folder)) throw AssetError(folder.string(), "the folder is missing");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        // Kept relative to the assets folder and with forward slashes, which suits both readAsset
        // and the messages.
        if (file.path().extension() == ".json") index(file.path().lexically_relative(assets_).generic_string());
    }
}

// Stands here because the header only declares DrawingSheets, and the unique_ptr needs the whole
// type to delete it.
ClipLibrary::~ClipLibrary() = default;

void ClipLibrary::addForm(std::string name, Form form) {
    forms_[std::move(name)] = std::move(form);
}

bool ClipLibrary::has(std::string_view className) const {
    return entries_.contains(className);
}

std::vector<std::string> ClipLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) {
        if (!name.starts_with('_')) names.push_back(name);
    }
    return names;
}

std::shared_ptr<const ClipDefinition> ClipLibrary::definition(std::string_view className) {
    const auto found = entries_.find(className);
    if (found == entries_.end()) return nullptr;
    auto& [name, entry] = *found;
    auto definition = entry.definition.lock();
    // Clips of a class share one definition for as long as anything holds it, even after it has
    // left the recent list.
    if (!definition) entry.definition = definition = compileEntry(name, entry);

    constexpr std::size_t kRecentDefinitions = 80;
    // Taken out first, so that a definition already in the list moves to the end without pushing
    // out another. A new one arriving at a list of 80 drops the front one.
    std::erase(recent_, definition);
    if (recent_.size() == kRecentDefinitions) recent_.erase(recent_.begin());
    return recent_.emplace_back(std::move(definition));
}

std::shared_ptr<const ClipDefinition> ClipLibrary::compileEntry(const std::string& name, Entry& entry) {
    // If a needs b and b needs a, the second request for a finds the flag set and throws instead
    // of recursing without end. This stands outside the try, so the flag is cleared by the call
    // that set it.
    if (std::exchange(entry.compiling, true)) throw AssetError(entry.file, name + " uses itself");
    try {
        auto definition = ClipCompiler(*this, entry.file).compileEntry(name);
        entry.compiling = false;
        return definition;
    } catch (const std::exception& error) {
        entry.compiling = false;
        // An AssetError already names its file, perhaps that of a nested entry, so it goes on
        // unchanged.
        if (dynamic_cast<const AssetError*>(&error) != nullptr) throw;
        throw AssetError(entry.file, name + ": " + error.what());
    }
}

std::shared_ptr<const ClipDefinition> ClipLibrary::compile(const Json& description) {
    // The result is not remembered: each call compiles anew, and the caller decides how long the
    // definition lives.
    return ClipCompiler(*this, "the program").compile(description);
}

Json ClipLibrary::entry(std::string_view name) const {
    const Entry& found = entryNamed(name);
    // The blank lines make a parse error name the line of the file.
    return parse(std::string(static_cast<std::size_t>(found.line - 1), '\n') + found.text, found.file);
}

const ClipLibrary::Form& ClipLibrary::form(const std::string& name) const {
    const auto found = forms_.find(name);
    if (found == forms_.end()) throw std::invalid_argument("there is no form " + name);
    return found->second;
}

Json ClipLibrary::readJson(const std::string& path) const {
    return parse(readAsset(assets_, path), path);
}

void ClipLibrary::index(const std::string& file) {
    const std::string text = readAsset(assets_, file);
    for (const Member& member : membersOf(text, file)) {
        const auto [entry, added] = entries_.emplace(member.name, Entry{file, member.line, std::string(member.text)});
        // The failed emplace leaves the first entry in place, so the message can name both files.
        if (!added) throw AssetError(file, member.name + " is also in " + entry->second.file);
    }
}

const ClipLibrary::Entry& ClipLibrary::entryNamed(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) throw std::invalid_argument("there is no entry " + std::string(name));
    return found->second;
}

}  // namespace rudi
