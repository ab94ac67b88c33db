/*
 * Notes where each object of a large JSON file starts, then parses just the one asked for and
 * wraps its drawing in an SVG document. The constructor scans the braces once and keeps offsets;
 * document() opens the file again and seeks to one of them. The file must therefore stay unchanged
 * while the set is in use.
 */
#include "art/picture_set.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "art/svg.h"
#include "base/entry.h"
#include "base/words.h"

PictureSet::PictureSet(const std::filesystem::path& file) : file(file) {
    std::ifstream json{file, std::ios::binary};
    if (!json) throw ContentError("cannot read " + file.string() + "; run \"npm ci\"");
    // Every object is the value of a key, which is the last thing quoted before its brace.
    std::size_t read = 0;
    // In a file that begins {"icons":{"cat":{ the braces are at 0, 9 and 16, so "cat" is stored
    // with 16. The text after the last brace reaches the end of the file and is dropped.
    for (std::string text; std::getline(json, text, '{') && !json.eof();) {
        read += text.size() + 1;
        const std::size_t end = text.rfind('"');
        if (end == text.npos) continue;
        const std::size_t start = text.rfind('"', end - 1) + 1;
        starts.emplace(text.substr(start, end - start), read - 1);
    }
    for (const char* section : {"icons", "aliases"}) starts.erase(section);
}

std::vector<std::string> PictureSet::names() const {
    return keysOf(starts);
}

std::string PictureSet::document(const std::string& name) const {
    std::ifstream json{file, std::ios::binary};
    json.seekg(static_cast<std::streamoff>(starts.at(name)));
    nlohmann::json picture;
    // Reads one JSON value and stops at its closing brace, so the rest of the file is not parsed.
    json >> picture;
    if (picture.contains("parent")) return document(picture["parent"]);
    const Box view{0, 0, picture.value("width", 128.0), picture.value("height", 128.0)};
    // Some of the set's pictures have stray shapes far outside their view box.
    return svgDocument(view, R"(<clipPath id="view"><rect width=")" + printed(view.width) + R"(" height=")" +
                                 printed(view.height) + R"svg("/></clipPath><g clip-path="url(#view)">)svg" +
                                 picture.at("body").get<std::string>() + "</g>");
}
