/*
 * Writes the line and a line break to std::clog, without forcing a flush.
 */
#include "stage/Debug.h"

#include <iostream>

namespace rudi {

void debugLine(std::string_view line) {
    std::clog << line << '\n';
}

}  // namespace rudi
