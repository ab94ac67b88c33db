#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A set of pictures in Iconify's JSON form. The file is large and little of it is used, so it is only indexed.
class PictureSet {
public:
    explicit PictureSet(const std::filesystem::path& file);

    bool contains(const std::string& name) const { return starts.contains(name); }
    std::vector<std::string> names() const;
    // The SVG document of a picture that it contains.
    std::string document(const std::string& name) const;

private:
    std::filesystem::path file;
    std::map<std::string, std::size_t> starts;  // of each picture's object in the file
};
