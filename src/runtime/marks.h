#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "module/layout.h"
#include "runtime/services.h"

// What a clip has drawn by code. It only ever grows.
struct Drawing {
    struct Segment {
        Point from, to;
        double thickness = 0;
        Colour colour = 0;
    };
    std::vector<Segment> segments;
    Box bounds;
};

// One thing to paint. The stage describes itself as a list of marks, bottom first, and the painter repaints where that
// list differs from the one before.
struct Mark {
    // The next `count` marks are painted as one, with this mark's alpha and inside its mask (which may be null).
    struct Layer {
        int count = 0;
        std::shared_ptr<const Path> mask;

        bool operator==(const Layer&) const = default;
    };
    struct MoviePicture {
        std::shared_ptr<Movie> movie;
        Box box;
        std::int64_t pictureNumber = 0;

        bool operator==(const MoviePicture&) const = default;
    };
    struct Strokes {
        std::shared_ptr<const Drawing> drawing;
        std::size_t count = 0;  // of its segments, at this moment

        bool operator==(const Strokes&) const = default;
    };

    std::uint64_t id = 0;  // the same from list to list for the same thing, and never twice in one list
    std::variant<std::shared_ptr<const Picture>, std::shared_ptr<const Text>, std::shared_ptr<const Shape>,
                 MoviePicture, Strokes, Layer>
        content;
    Matrix matrix;  // to stage coordinates
    double alpha = 1;
    double drawn = 1;  // of a shape's stroke

    bool operator==(const Mark&) const = default;
};

using Marks = std::vector<Mark>;

// What a layout shows at `frame`, with no code run, no pointer and no videos. Clips inside it have played on from
// their first frame to their stop frames. It is how the builder films a scene.
Marks marksOf(const Symbol& layout, double frame);
