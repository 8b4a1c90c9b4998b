/*
 * Replaces the placeholders in a JSON description with parameter values or small sums of them.
 * filledIn lays the arguments over the defaults, fill walks the tree, and filledText swaps each
 * placeholder for what evaluate and operand make of it.
 */
#include "stage/Template.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "stage/Numbers.h"

namespace rudi {
namespace {

constexpr auto npos = std::string::npos;

Json operand(std::string_view word, const Json& params) {
    double number = 0;
    if (word.empty()) return number;  // the nothing before a leading minus
    // Only a word that is a number to its last character counts as one; "4x" is looked up as a
    // parameter.
    if (std::from_chars(word.begin(), word.end(), number).ptr == word.end()) return number;
    const auto found = params.find(std::string(word));
    if (found == params.end()) throw std::invalid_argument("there is no parameter " + std::string(word));
    return *found;
}

Json evaluate(std::string_view expression, const Json& params) {
    // Splitting at the last sign works from left to right with no precedence: "9-3-2" is (9-3)-2 =
    // 4 and "2+3*4" is 20. A lone name skips the arithmetic and may therefore stand for a string.
    const auto sign = expression.find_last_of("+-*/");
    if (sign == npos) return operand(expression, params);
    const auto left = evaluate(expression.substr(0, sign), params).get<double>();
    const auto right = operand(expression.substr(sign + 1), params).get<double>();
    switch (expression[sign]) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        default:
            return left / right;
    }
}

Json filledText(std::string text, const Json& params) {
    for (auto at = text.find('$'); at != npos; at = text.find('$', at)) {
        const bool braced = text[at + 1] == '{';
        std::size_t end = braced ? text.find('}', at) : at + 1;
        if (end == npos) throw std::invalid_argument("a brace is not closed in " + text);
        while (!braced && std::isalnum(static_cast<unsigned char>(text[end])) != 0) ++end;

        // For "${a-4}", end is 5 at the brace, which leaves 3 characters, "a-4"; end then moves
        // past the brace to 6. Without braces a name stops at the first character that is no
        // letter or digit, so sums need them.
        std::string expression = braced ? text.substr(at + 2, end++ - at - 2) : text.substr(at + 1, end - at - 1);
        std::erase(expression, ' ');
        Json value = evaluate(expression, params);
        // A text that is one placeholder and nothing else keeps the type of its value: "$size" can
        // become the number 12, not "12".
        if (at == 0 && end == text.size()) return value;
        const std::string words = value.is_string() ? value.get<std::string>() : numberText(value.get<double>());
        text.replace(at, end - at, words);
        // Going on behind the inserted words keeps a '$' in a value from being expanded again.
        at += words.size();
    }
    return text;
}

void fill(Json& value, const Json& params) {
    if (value.is_structured()) {
        for (Json& inner : value) fill(inner, params);
    } else if (value.is_string() && value.get_ref<const std::string&>().find('$') != npos) {
        value = filledText(value, params);
    }
}

}  // namespace

Json filledIn(Json description, const Json& arguments) {
    Json params = description.value("params", Json::object());
    for (const auto& [name, value] : arguments.items()) {
        // The defaults also serve as the list of allowed names, so a parameter needs an entry
        // there to be passed at all.
        if (!params.contains(name)) throw std::invalid_argument("there is no parameter " + name);
        params[name] = value;
    }
    // The result no longer carries its "params". A description without them comes back as it was,
    // '$' included.
    if (description.erase("params") != 0) fill(description, params);
    return description;
}

}  // namespace rudi
