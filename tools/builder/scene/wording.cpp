/*
 * Turns marked text into coloured runs, breaks it into lines and places it. The marks stay in the
 * string while lines are broken, and textOf strips them both for measuring and for the final text,
 * so a mark may span a line break. Failure to fit ends in a ContentError.
 */
#include "scene/wording.h"

#include "base/entry.h"
#include "base/words.h"
#include "look/palette.h"
#include "paint/measure.h"
#include "scene/drawing.h"

namespace {

Text textOf(std::string_view marked, double size, Colour plain, const Theme& theme) {
    // Starting with one run means that back() is valid even before the first mark.
    Text text{.runs = {{.colour = plain}}, .size = size};
    bool keyWord = false, taughtLetter = false;
    for (const char letter : marked) {
        if (letter == '*' || letter == '_') {
            (letter == '*' ? keyWord : taughtLetter) ^= true;
            // A mark switches its state on or off, and red wins where both are on: in "*ab_c_d*" c
            // is red, ab and d are deep. A mark left open lasts to the end.
            text.runs.push_back({.colour = taughtLetter ? palette::red : keyWord ? theme.deep : plain});
        } else {
            text.runs.back().text += letter == '\'' ? "’" : std::string(1, letter);
        }
    }
    // Marks at the edges or side by side leave runs without text: "*a*" makes three runs, of which
    // one stays.
    std::erase_if(text.runs, [](const Text::Run& run) { return run.text.empty(); });
    if (const std::string glyph = missingGlyph(text); !glyph.empty())
        throw ContentError("the font has no " + quoted(glyph) + "; use a picture for it");
    text.bounds = measure(text);
    return text;
}

// Each line takes as many words as fit.
std::string broken(const std::string& marked, double size, double width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : split(marked, '\n')) {
        lines.emplace_back();
        for (const std::string& word : split(paragraph, ' ')) {
            const std::string longer = trimmed(lines.back() + " " + word);
            // Colour and theme do not affect the width, so blanks do here. A word too wide for the
            // line still gets a line of its own, and the callers check for that.
            if (lines.back().empty() || textOf(longer, size, 0, {}).bounds.width <= width)
                lines.back() = longer;
            else
                lines.push_back(word);
        }
    }
    return joined(lines, "\n");
}

// Broken into as few lines as `width` allows, and those about equally long.
Text wrapped(const Wording& wording, const Theme& theme, double width) {
    const auto lineCount = [](const std::string& text) { return std::ranges::count(text, '\n'); };
    std::string lines = width > 0 ? broken(wording.marked, wording.size, width) : wording.marked;
    // For a width of 1000 this tries 900, 810, 729 and so on down to 531, and keeps the last that
    // needs no extra line. Text on a single line is left as it is.
    for (double narrower = width * 0.9; lineCount(lines) > 0 && narrower > width / 2; narrower *= 0.9) {
        const std::string tighter = broken(wording.marked, wording.size, narrower);
        if (lineCount(tighter) > lineCount(lines)) break;
        lines = tighter;
    }
    return textOf(lines, wording.size, wording.colour ? wording.colour : palette::ink, theme);
}

[[noreturn]] void overflow(const std::string& marked) {
    throw ContentError("the text " + quoted(marked) + " overflows its box; shorten it, or give it more room");
}

}  // namespace

Placement Wording::write(const Theme& theme, double width) const {
    Text text = wrapped(*this, theme, width);
    if (width > 0 && text.bounds.width > width) overflow(marked);
    return place(std::move(text));
}

Placement Wording::writeIn(const Theme& theme, const Box& box) const {
    // Lines are broken afresh at each size, since smaller type fits more words. From 44 that is at
    // most nine tries, down to 28; a size that starts below the smallest fails at once.
    for (Wording smaller = *this; smaller.size >= smallest; smaller.size -= 2) {
        Text text = wrapped(smaller, theme, box.width);
        if (text.bounds.width <= box.width && text.bounds.height <= box.height)
            return moved(place(std::move(text)), box.centre());
    }
    overflow(marked);
}

Placement Wording::label(const Theme& theme, double width) const {
    // Half the type size is kept free at either side: at size 44 and width 300 the text gets 256.
    Placement text = write(theme, width > 0 ? width - size : 0);
    const Box bounds = boundsOf(text);
    const double height = bounds.height + size * 0.3;
    // At least as wide as high, so a single narrow letter does not get a sliver of a plate.
    const Box box = Box::around({}, std::max(bounds.width + size, height), height);
    return grouped({plate(box, size * 0.75, palette::white), std::move(text)});
}

std::string unmarked(std::string_view marked) {
    std::string text{marked};
    std::erase_if(text, [](char letter) { return letter == '*' || letter == '_'; });
    return text;
}
