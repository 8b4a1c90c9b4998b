#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rudi {

/// An SVG file, taken apart just far enough to lift single elements out of it.
///
/// Every id in it is qualified with the file's path, as "props.ship.barrel" for `barrel` in "props/ship", so that
/// elements of several files can stand in one document. Faults are thrown as `std::invalid_argument`.
struct Sheet {
    struct Rule {
        std::string className;
        std::string text;
    };

    Sheet(std::string_view path, std::string_view source);
    Sheet(const Sheet&) = delete;

    std::string text;
    std::string_view rootTag;
    std::string_view content;                                       ///< all that is inside the root
    std::map<std::string, std::string_view, std::less<>> elements;  ///< by qualified id
    std::vector<Rule> rules;
};

/// Qualifies the ids and the references to ids in SVG that belongs to the file `path`.
std::string withQualifiedIds(std::string_view svg, std::string_view path);
/// "props/ship#barrel" as "props.ship.barrel", and back.
std::string qualifiedId(std::string_view reference);
std::string referenceOf(std::string_view qualifiedId);
/// The qualified ids that the elements refer to.
std::vector<std::string_view> referredIds(std::string_view elements);
/// An attribute of the first tag.
std::optional<std::string> attributeOf(std::string_view element, std::string_view name);

}  // namespace rudi
