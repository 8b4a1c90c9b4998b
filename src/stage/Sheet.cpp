/*
 * Cuts an SVG source into views of its elements by searching for angle brackets, without building
 * a tree. The constructor first has the ids rewritten into its own copy of the source, then walks
 * that copy once with a stack of open tags. The element map, the root tag and the content are
 * views into that copy and live no longer than the Sheet; the rules are copies. The free functions
 * turn references into ids and back, and find references and attributes by plain text search.
 */
#include "stage/Sheet.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace rudi {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Each rule runs to its closing brace; text after the last one is dropped. Only a lone class gives
// a class name: ".ink{fill:red}" yields "ink", while "rect{fill:red}" and ".a .b{fill:red}" yield
// an empty one.
std::vector<Sheet::Rule> rulesOf(std::string_view css) {
    std::vector<Sheet::Rule> rules;
    for (auto close = css.find('}'); close != npos; css.remove_prefix(close + 1), close = css.find('}')) {
        const std::string_view rule = trimmed(css.substr(0, close + 1));
        const std::string_view selector = trimmed(rule.substr(0, rule.find('{')));
        const bool oneClass = selector.starts_with('.') && selector.find_first_of(" ,.>", 1) == npos;
        rules.push_back({std::string(oneClass ? selector.substr(1) : ""), std::string(rule)});
    }
    return rules;
}

[[noreturn]] void refuse(std::string_view text, std::size_t at, const std::string& reason) {
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    throw std::invalid_argument("line " + std::to_string(line) + ": " + reason);
}

std::string_view tagName(std::string_view tag) {
    tag.remove_prefix(tag.starts_with("</") ? 2 : 1);
    return tag.substr(0, tag.find_first_of(" \t\r\n/>"));
}

}  // namespace

Sheet::Sheet(std::string_view path, std::string_view source) : text(withQualifiedIds(source, path)) {
    const std::string_view all = text;
    const auto offsetOf = [all](std::string_view part) { return static_cast<std::size_t>(part.data() - all.data()); };
    std::vector<std::string_view> open;

    for (auto at = all.find('<'); at != npos; at = all.find('<', at + 1)) {
        const bool comment = all.substr(at).starts_with("<!--");
        const auto end = comment ? all.find("-->", at) : all.find('>', at);
        if (end == npos) refuse(all, at, "a tag or comment is not closed");
        const std::string_view tag = all.substr(at, end + 1 - at);
        at = end;
        if (tag[1] == '!' || tag[1] == '?') continue;

        const bool closing = tag[1] == '/';
        // A self-closing tag is pushed too and popped again in the same pass, so it serves as its
        // own opening and has empty inner text.
        if (!closing) open.push_back(tag);
        if (!closing && !tag.ends_with("/>")) continue;
        if (open.empty() || tagName(open.back()) != tagName(tag)) refuse(all, at, "unexpected " + std::string(tag));

        const std::string_view opening = open.back();
        open.pop_back();
        const auto inside = offsetOf(opening) + opening.size();
        const std::string_view inner = closing ? all.substr(inside, offsetOf(tag) - inside) : "";
        // The stack runs empty when an outermost element closes, which is how the root is told
        // from what it holds.
        if (open.empty()) rootTag = opening, content = inner;
        if (tagName(tag) == "style") rules = rulesOf(inner);
        const auto id = attributeOf(opening, "id");
        // The view reaches from the opening tag to the end of the closing one. A failed emplace
        // means that the id was already taken.
        if (id && !elements.emplace(*id, all.substr(offsetOf(opening), end + 1 - offsetOf(opening))).second) {
            refuse(all, at, referenceOf(*id) + " is there twice");
        }
    }
    if (!open.empty()) refuse(all, offsetOf(open.back()), "<" + std::string(tagName(open.back())) + "> is not closed");
    if (rootTag.empty() || tagName(rootTag) != "svg") refuse(all, 0, "there is no <svg> element");
}

// In the file "props/ship", id="barrel" becomes id="props.ship.barrel" and href="#barrel" becomes
// href="#props.ship.barrel", where the '#' of the value supplies the last dot. A reference that
// names its file, href="props/ship#barrel", ends up the same without the path being added.
std::string withQualifiedIds(std::string_view svg, std::string_view path) {
    std::string out;
    out.reserve(svg.size() + svg.size() / 8);
    for (std::size_t at = 0; at < svg.size();) {
        // Only a quote or a bracket can open an id; what lies between is copied as it is.
        std::size_t mark = at;
        while (mark + 1 < svg.size() && svg[mark] != '"' && svg[mark] != '\'' && svg[mark] != '(') ++mark;
        out.append(svg.substr(at, mark + 1 - at));
        const char letter = svg[mark];
        at = mark + 1;
        if (letter != '"' && letter != '\'' && letter != '(') continue;

        const std::string_view before = svg.substr(0, at - 1);
        // The blank before id= keeps out longer names such as data-id=. The size test ensures that
        // svg[at - 5], the character before the i, exists.
        const bool defines = before.ends_with("id=") && before.size() > 3 && kBlanks.find(svg[at - 5]) != npos;
        if (!defines && !before.ends_with(letter == '(' ? "url" : "href=")) continue;

        const std::string_view value = svg.substr(at, svg.find(letter == '(' ? ')' : letter, at) - at);
        at += value.size();
        if (!defines) out += '#';
        if (defines || value.starts_with('#')) out += qualifiedId(path) + (defines ? "." : "");
        out += qualifiedId(value);
    }
    return out;
}

std::string qualifiedId(std::string_view reference) {
    std::string id(reference);
    std::replace_if(
        id.begin(), id.end(), [](char c) { return c == '/' || c == '#'; }, '.');
    return id;
}

// The last dot becomes '#', the others '/'. The way back is exact only if neither the path nor the
// id had dots of its own.
std::string referenceOf(std::string_view qualifiedId) {
    std::string reference(qualifiedId);
    if (const auto last = reference.rfind('.'); last != npos) reference[last] = '#';
    std::replace(reference.begin(), reference.end(), '.', '/');
    return reference;
}

std::vector<std::string_view> referredIds(std::string_view elements) {
    std::vector<std::string_view> ids;
    // A '#' counts only right after url( or a quoted href=, so a colour such as fill="#fff" is
    // passed over.
    for (auto at = elements.find('#'); at != npos; at = elements.find('#', at + 1)) {
        const std::string_view before = elements.substr(0, at);
        if (before.ends_with("url(") || before.ends_with("href=\"") || before.ends_with("href='")) {
            ids.push_back(elements.substr(at + 1, elements.find_first_of("\"')", at) - at - 1));
        }
    }
    return ids;
}

std::optional<std::string> attributeOf(std::string_view element, std::string_view name) {
    const std::string_view tag = element.substr(0, element.find('>'));
    // The name must follow a blank, so "id" is not found inside "width". The value ends at the
    // same kind of quote that opened it.
    for (auto at = tag.find(name, 1); at != npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        if (kBlanks.find(tag[at - 1]) != npos && rest.size() > 2 && rest[0] == '=') {
            return std::string(rest.substr(2, rest.find(rest[1], 2) - 2));
        }
    }
    return std::nullopt;
}

}  // namespace rudi
