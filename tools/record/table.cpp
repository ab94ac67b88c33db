/*
 * Turns text into rows in their order, and stops at the first line without exactly two columns; a
 * # further along a line is ordinary text.
 */
#include "table.h"

#include "base/entry.h"
#include "base/words.h"

Table parseTable(std::string_view text) {
    Table table;
    for (const std::string& line : split(text, '\n')) {
        if (line.starts_with('#')) continue;
        const std::vector<std::string> columns = split(line, '\t');
        if (columns.size() != 2) throw ContentError("write two columns with a tab between them in " + quoted(line));
        table.emplace_back(columns[0], columns[1]);
    }
    return table;
}
