// Path::parse: the reader of SVG path data.

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "module/matrix.h"
#include "module/path.h"

namespace {

// The fields stand in the order in which an A command gives them, so that braces can fill them
// while reading.
struct Arc {
    Point radii;
    double tilt = 0;  // degrees
    bool large = false, clockwise = false;
};

// Consumes the text from the front, one command with its numbers at a time, and tracks the pen in
// `current`. Errors only set `malformed`, after which numbers read as 0 and flags as false; read
// looks at it after each segment and drops the whole path.
class PathDataReader {
public:
    explicit PathDataReader(std::string_view data) : rest(data) {}

    std::optional<Path> read() {
        while (!malformed && skipSeparators()) {
            readCommandLetter();
            // Data must open with a move. Empty data never gets here and yields an empty path, not
            // a failure.
            if (path.verbs.empty() && command != 'M') return {};
            readSegment();
        }
        if (malformed) return {};
        return std::move(path);
    }

private:
    // False at the end of the data.
    bool skipSeparators() {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\t\r\n"), rest.size()));
        return !rest.empty();
    }

    // Without a letter the last command is repeated, but a move goes on as lines.
    void readCommandLetter() {
        // Kept for smooth curves, which depend on the command before them.
        previous = command;
        const auto letter = static_cast<unsigned char>(rest.front());
        if (std::isalpha(letter)) {
            command = static_cast<char>(std::toupper(letter));
            relative = std::islower(letter);
            rest.remove_prefix(1);
        } else if (command == 'M') {
            // In "M 0 0 10 0" the second pair is a line; `relative` stays as the letter set it.
            command = 'L';
        } else if (command == 'Z') {
            malformed = true;
        }
    }

    double number() {
        // std::from_chars accepts a minus but no plus.
        if (skipSeparators() && rest.front() == '+') rest.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // The finite test turns away "inf" and "nan", which from_chars would accept.
        malformed |= error != std::errc{} || !std::isfinite(value);
        rest.remove_prefix(end - rest.data());
        return malformed ? 0 : value;
    }

    // A flag needs no separator after it.
    bool flag() {
        malformed |= !skipSeparators() || (rest.front() != '0' && rest.front() != '1');
        if (malformed) return false;
        const bool set = rest.front() == '1';
        rest.remove_prefix(1);
        return set;
    }

    Point origin() const { return relative ? current : Point{}; }
    // Braces evaluate from left to right, which reads x before y; function arguments would not
    // promise that.
    Point point() { return origin() + Point{number(), number()}; }

    // Where a smooth curve has its first handle, given the commands that it continues.
    Point mirroredHandle(std::string_view continued) const {
        // From (10, 0), a handle at (8, 3) is mirrored to (12, -3).
        return continued.find(previous) != continued.npos ? current * 2 - handle : current;
    }

    void readSegment() {
        switch (command) {
            case 'M': return add(Path::Verb::Move, {start = point()});
            case 'L': return add(Path::Verb::Line, {point()});
            case 'H': return add(Path::Verb::Line, {{origin().x + number(), current.y}});
            case 'V': return add(Path::Verb::Line, {{current.x, origin().y + number()}});
            // `current` changes only in add, so all three relative points count from the curve's
            // start.
            case 'C': return add(Path::Verb::Curve, {point(), handle = point(), point()});
            case 'S': return add(Path::Verb::Curve, {mirroredHandle("CS"), handle = point(), point()});
            case 'Q': return readQuadratic(point());
            case 'T': return readQuadratic(mirroredHandle("QT"));
            case 'A': return readArc({{std::abs(number()), std::abs(number())}, number(), flag(), flag()});
            case 'Z': return add(Path::Verb::Close, {});
            default: malformed = true;
        }
    }

    void add(Path::Verb verb, std::initializer_list<Point> points) {
        path.verbs.push_back(verb);
        path.points.insert(path.points.end(), points);
        // Close adds no point, so the pen goes back to where the outline began.
        current = verb == Path::Verb::Close ? start : path.points.back();
    }

    void readQuadratic(Point control) {
        const Point end = point();
        // Keeps the quadratic's own control point, which a following T mirrors, not a handle of
        // the cubic below.
        handle = control;
        // The same curve as a cubic: along one axis, 0 to 6 with control 3 gets handles 2 and 4.
        add(Path::Verb::Curve, {(current + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end});
    }

    // Works in the plane where the arc's ellipse is the unit circle.
    void readArc(const Arc& arc) {
        const Point end = point();
        if (end == current) return;
        const Matrix stretch = Matrix::rotation(arc.tilt) * Matrix{.xx = arc.radii.x, .yy = arc.radii.y};
        const auto shrink = stretch.inverse();
        const Point half = shrink ? (*shrink)((end - current) * 0.5) : Point{};
        const double halfChord = std::hypot(half.x, half.y);
        // No usable ellipse, or a chord of no measurable length, gives a straight line.
        if (!std::isnormal(halfChord)) return add(Path::Verb::Line, {end});

        // Radii that are too short to span the chord grow until they do.
        const double growth = std::max(halfChord, 1.0), sense = arc.clockwise ? 1 : -1;
        const double shortWay = 2 * std::asin(halfChord / growth);
        const double sweep = sense * (arc.large ? 2 * std::numbers::pi - shortWay : shortWay);
        // The arc's middle lies a quarter turn from the chord's direction, and its start half a
        // sweep earlier: a clockwise half turn over a chord to the right starts at 0 - 90 - 90 =
        // -180 degrees.
        const double from = std::atan2(half.y, half.x) - sense * std::numbers::pi / 2 - sweep / 2;
        addArc(stretch * Matrix::scaling(growth), from, sweep);
        // Puts the exact end in place of the computed one, so rounding does not carry into later
        // relative commands.
        path.points.back() = current = end;
    }

    void addArc(const Matrix& stretch, double from, double sweep) {
        const auto radial = [&](double angle) { return stretch(Point{std::cos(angle), std::sin(angle)}); };
        // At most a quarter turn for each curve; the small addition keeps an exact quarter from
        // being split in two.
        const int curves = 1 + static_cast<int>(std::abs(sweep) / (std::numbers::pi / 2 + 1e-6));
        // A counterclockwise step makes `reach` negative, which turns the tangents along the
        // direction of travel.
        const double step = sweep / curves, reach = 4.0 / 3 * std::tan(step / 4);
        const auto tangent = [&](double angle) { return radial(angle + std::numbers::pi / 2) * reach; };
        // Taken before the loop, because add moves `current`.
        const Point centre = current - radial(from);
        for (int curve = 0; curve < curves; ++curve, from += step) {
            const Point end = centre + radial(from + step);
            add(Path::Verb::Curve, {current + tangent(from), end - tangent(from + step), end});
        }
    }

    std::string_view rest;
    Path path;
    char command = ' ', previous = ' ';
    bool relative = false, malformed = false;
    Point current, start, handle;
};

}  // namespace

std::optional<Path> Path::parse(std::string_view data) {
    return PathDataReader{data}.read();
}
