/*
 * Loads SVG sheets when they are first referred to and makes drawings of them or of elements given
 * inline. A reference is a sheet's path, or the path, a # and an id for one element of it.
 * Requests for the same reference with the same effective paint share one drawing. When a drawing
 * needs its text, standalone gathers the definitions its elements lead to, adds the style rules
 * they use and then recolours the whole.
 */
#include "stage/DrawingSheets.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "stage/ClipLibrary.h"
#include "stage/Numbers.h"
#include "stage/Sheet.h"

namespace rudi {
namespace {

constexpr auto npos = std::string_view::npos;

std::string_view sheetPathOf(std::string_view reference) {
    return reference.substr(0, reference.find('#'));
}

std::string fileOfSheet(std::string_view path) {
    return "library/" + std::string(path) + ".svg";
}

/// Only the colours that the elements use, so that one drawing serves all who paint it alike.
Paint paintUsedBy(std::string_view svg, Paint paint) {
    // Looks for the name anywhere in the text, so one that is merely part of a longer word is kept
    // as well.
    std::erase_if(paint.colors, [svg](const auto& color) { return svg.find(color.first) == npos; });
    return paint;
}

std::string keyOf(const Paint& paint) {
    std::string key = '|' + std::to_string(paint.tint) + '|' + sixDecimals(paint.tintAmount);
    // The map is sorted, so equal paints give equal keys in whatever order their colours were
    // added.
    for (const auto& [name, color] : paint.colors) key += '|' + name + color;
    return key;
}

void swapColors(std::string& svg, const Paint& paint) {
    constexpr std::size_t kLength = 7;  // "#rrggbb"
    // The search goes on behind the # just handled, so a paint that swaps two colours with each
    // other does not swap one back.
    for (auto at = svg.find('#'); at != npos; at = svg.find('#', at + 1)) {
        const auto swap = paint.colors.find(svg.substr(at, kLength));
        if (swap != paint.colors.end()) svg.replace(at, kLength, swap->second);
    }
}

}  // namespace

DrawingSheets::DrawingSheets(std::filesystem::path assets, const DrawingMeasurer& measurer)
    : assets_(std::move(assets)), measurer_(measurer) {}

DrawingSheets::~DrawingSheets() = default;

bool DrawingSheets::has(std::string_view reference) {
    // Loads the sheet, so a sheet that cannot be read throws an AssetError here; false means that
    // the sheet lacks the element.
    const Sheet& file = sheet(sheetPathOf(reference));
    return reference.find('#') == npos || file.elements.contains(qualifiedId(reference));
}

std::optional<std::string> DrawingSheets::attribute(std::string_view reference, std::string_view name) {
    return attributeOf(reference.find('#') == npos ? sheet(reference).rootTag : elementsOf(reference), name);
}

std::shared_ptr<const Drawing> DrawingSheets::drawing(std::string_view reference, const Paint& paint) {
    const std::string_view elements = elementsOf(reference);
    const std::string_view path = sheetPathOf(reference);
    // Judged by the unpainted standalone text, so that a colour used only in a gradient or a style
    // rule counts too. If a paint colours skin and hat and the drawing has only skin, hat is
    // dropped from the key.
    const Paint used = paint.colors.empty() ? paint : paintUsedBy(standalone(elements, path, {}), paint);
    auto& drawing = drawings_[std::string(reference) + keyOf(used)];
    if (drawing) return drawing;

    std::optional<Rect> bounds;
    // Only a whole sheet takes its bounds from the view box: "0 0 64 32" makes it 64 wide and 32
    // high without measuring. A single element is measured when its bounds are first needed.
    if (const auto viewBox = path == reference ? attribute(reference, "viewBox") : std::nullopt) {
        Rect& box = bounds.emplace();
        std::istringstream(*viewBox) >> box.x >> box.y >> box.width >> box.height;
    }
    const Drawing::Source source{.file = fileOfSheet(path), .reference = std::string(reference)};
    return drawing = std::make_shared<Drawing>(*this, source, used, bounds);
}

std::shared_ptr<const Drawing> DrawingSheets::inlineDrawing(const std::string& elements, const Paint& paint,
                                                            const std::string& file, std::optional<Rect> bounds) {
    const auto make = [&] {
        // Inline ids count as those of the common sheet, which is also the one Drawing::svg names
        // for such elements.
        Drawing::Source source{.file = file, .elements = withQualifiedIds(elements, "common")};
        return std::make_shared<const Drawing>(*this, std::move(source), paint, bounds);
    };
    if (bounds) return make();  // generated for one place, so not worth remembering
    auto& drawing = drawings_[elements + keyOf(paint)];
    return drawing ? drawing : drawing = make();
}

const Sheet& DrawingSheets::sheet(std::string_view path) {
    // Each sheet sits behind its own pointer, so references to it stay good while others are
    // loaded.
    if (const auto known = sheets_.find(path); known != sheets_.end()) return *known->second;
    const std::string file = fileOfSheet(path);
    try {
        // A sheet that fails to load is not stored, so the next request reads the file again.
        return *sheets_.emplace(path, std::make_unique<Sheet>(path, readAsset(assets_, file))).first->second;
    } catch (const std::invalid_argument& error) {
        throw AssetError(file, error.what());
    }
}

std::string_view DrawingSheets::elementsOf(std::string_view reference) {
    const Sheet& file = sheet(sheetPathOf(reference));
    if (reference.find('#') == npos) return file.content;
    const auto element = file.elements.find(qualifiedId(reference));
    if (element == file.elements.end()) throw std::invalid_argument("there is no drawing " + std::string(reference));
    return element->second;
}

std::string DrawingSheets::standalone(std::string_view elements, std::string_view sheetPath, const Paint& paint) {
    std::vector<const Sheet*> styled{&sheet("common"), &sheet(sheetPath)};
    std::string definitions;
    std::vector<std::string_view> wanted = referredIds(elements);
    std::set<std::string_view> seen;
    // Follows references until none are left. If a shape uses gradient a, and a uses b, the list
    // holds a, then b, and both definitions are added. The set of seen ids ends the loop if b
    // refers back to a.
    while (!wanted.empty()) {
        const std::string_view id = wanted.back();
        wanted.pop_back();
        const auto definedIn = [id](std::string_view svg) {
            return svg.find("id=\"" + std::string(id) + '"') != npos ||
                   svg.find("id='" + std::string(id) + '\'') != npos;
        };
        // An id defined within the elements themselves comes along with them and must not be added
        // twice.
        if (!seen.insert(id).second || definedIn(elements)) continue;

        const std::string reference = referenceOf(id);
        const std::string_view definition = elementsOf(reference);
        definitions += definition;
        for (const std::string_view further : referredIds(definition)) wanted.push_back(further);
        // The drawing's own file comes last, so that its rules win.
        const Sheet* home = &sheet(sheetPathOf(reference));
        if (std::find(styled.begin(), styled.end(), home) == styled.end()) styled.insert(styled.end() - 1, home);
    }
    styled.erase(std::unique(styled.begin(), styled.end()), styled.end());

    std::string style;
    const std::string body = std::string(elements);
    const auto uses = [&](const std::string& name) {
        return body.find(name) != npos || definitions.find(name) != npos;
    };
    for (const Sheet* file : styled) {
        // Takes only the rules whose class name occurs in the elements or definitions, which keeps
        // the text short.
        for (const Sheet::Rule& rule : file->rules) {
            if (uses(rule.className)) style += rule.text;
        }
    }
    // A rule may name a gradient too.
    for (const std::string_view id : referredIds(style)) {
        if (seen.insert(id).second) definitions += elementsOf(referenceOf(id));
    }

    std::string svg = "<defs>" + definitions + "</defs>" + body;
    // Done once everything is gathered, so that definitions and sheet rules are recoloured along
    // with the elements.
    swapColors(svg, paint);
    swapColors(style, paint);
    // These rules come after the sheets' own, so that they win over equally specific ones, and
    // after the swap, so that their colours are not swapped in turn. For hat and #ff0000 they are
    // .hat{fill:#ff0000} and .hat-line{stroke:#ff0000}. The tint is not worked into the text here.
    for (const auto& [name, color] : paint.colors) {
        if (name.starts_with('#') || !uses(name)) continue;
        style += '.' + name + "{fill:" + color + "}." + name + "-line{stroke:" + color + '}';
    }
    return "<style>" + style + "</style>" + svg;
}

}  // namespace rudi
