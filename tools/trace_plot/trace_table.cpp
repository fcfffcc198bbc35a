/*
 * Parses a CSV trace into a TraceTable. The header line sets the separator and the column names,
 * and each later non-blank line must parse completely into finite numbers, one for each header
 * column. A ';' in the header marks a decimal-comma file, whose cells have their commas turned
 * into points before strtod reads them. Column looks up a name by exact match, and the first match
 * wins.
 */
#include "trace_table.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// getline yields no trailing empty field, so "1,2," gives two cells and an empty line gives none,
// while "1,,2" keeps an empty middle cell.
std::vector<std::string> Cells(std::string line, char separator) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // saved again by a spreadsheet
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, separator);) cells.push_back(cell);
    return cells;
}

}  // namespace

int TraceTable::Column(const std::string& name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return (int)i;
    return -1;
}

bool ReadTraceTable(const char* path, TraceTable* table, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = std::string("cannot read \"") + path + "\": " + std::strerror(errno);
        return false;
    }
    std::string line;
    // An empty file leaves the header and names empty, and it then fails as having no rows.
    std::getline(in, line);
    // Written where the locale has a decimal comma: ';' between fields and "1,5" for 1.5.
    const bool comma = line.find(';') != std::string::npos;
    const char separator = comma ? ';' : ',';
    table->names = Cells(line, separator);
    table->rows.clear();
    for (int number = 2; std::getline(in, line); ++number) {
        std::vector<std::string> cells = Cells(line, separator);
        if (cells.empty()) continue;
        std::vector<double>& row = table->rows.emplace_back();
        for (std::string& cell : cells) {
            if (comma) std::replace(cell.begin(), cell.end(), ',', '.');
            char* end = nullptr;
            double value = std::strtod(cell.c_str(), &end);
            // The row stops at the first empty, partly numeric, infinite or NaN cell; the short
            // row then fails the width check below.
            if (cell.empty() || *end || !std::isfinite(value)) break;
            row.push_back(value);
        }
        if (row.size() != table->names.size()) {
            *error = std::string(path) + ":" + std::to_string(number) + ": expected " +
                     std::to_string(table->names.size()) + " numbers separated by " + (comma ? "semicolons" : "commas");
            return false;
        }
    }
    if (table->rows.empty()) {
        *error = std::string(path) + ": no rows of data under the header";
        return false;
    }
    return true;
}
