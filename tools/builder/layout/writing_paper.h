#pragma once

#include <string>

#include "scene/studio.h"

// The page on which a letter or a number is practised: ruled lines, and beside them a well for what it stands for.
// A section switch and the modules that it loads draw the same one, each on top of the other.
class WritingPaper {
public:
    static constexpr Box page{144, 112, 992, 456};

    // `subject` is a small letter, or a number's digits.
    WritingPaper(const Studio& studio, std::string subject);

    bool isForNumber() const;
    // "Aa" or "14".
    std::string text() const;
    // That text on the lines.
    std::vector<Stroke> strokes() const;

    // The page with its lines and its empty well.
    Placement blank() const;
    // What fills the well: a picture over its word, or so many beads over the number's word.
    Placement illustration(const std::string& word) const;
    Placement beads() const;

    Box well() const;

private:
    Box ruledArea() const;

    const Studio& studio;
    std::string subject;
};

// The letter or number of a writing module, such as "a" or "14"; empty for any other module.
std::string writingSubject(const std::string& module);
