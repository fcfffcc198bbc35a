// A lesson trace read back: its column names and rows of numbers.
#pragma once
#include <string>
#include <vector>

struct TraceTable {
    std::vector<std::string> names;
    std::vector<std::vector<double>> rows;  // each as long as names

    // Index of the named column, or -1.
    int Column(const std::string& name) const;
};

// Reads a trace with a header row, comma-separated or (with decimal commas) semicolon-separated; false with *error set when it cannot be
// read, has no rows, or a row is not all numbers of the header's width.
bool ReadTraceTable(const char* path, TraceTable* table, std::string* error);
