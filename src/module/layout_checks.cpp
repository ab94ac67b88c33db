/*
 * Refuses layout values whose numbers, names or sizes fall outside fixed limits. Each public check
 * tests one value and throws a Flaw at the first rule that it breaks; the helpers above them cover
 * names, numbers, boxes, matrices and motions. Order matters within a check, since later tests
 * rely on what earlier ones have established.
 */
#include "module/layout_checks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include "module/flaw.h"
#include "module/safe_path.h"
#include "module/svg_check.h"

namespace {

constexpr double largestNumber = 1e6, largestScale = 1e3, largestTextSize = 2000, widestStroke = 2000;
constexpr double shortestDashPattern = 0.5, mostDashPatterns = 5000;
constexpr std::size_t longestName = 256, longestText = 4096, mostVerbs = 20'000, longestDashPattern = 16;
constexpr int mostFrames = 100'000;

bool isUtf8WithoutNul(std::string_view text) {
    // Indexed by sequence length: the least code that needs that many bytes. The first entry is 1
    // rather than 0, which is what refuses NUL; a length of 1 never gets this far.
    constexpr char32_t leastOfLength[] = {1, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length: none for ASCII, two for 0xC3. Exactly one marks a
        // continuation byte, which cannot begin a character.
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4) return false;
        // Keeps the payload bits of the lead byte. For 0xC3 0xA9 that is 3, and the loop makes it
        // 3 << 6 | 0x29, which is 0xE9.
        char32_t code = lead & (0x7F >> length);
        for (int byte = 1; byte < length; ++byte, ++at) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return false;
            code = code << 6 | (text[at] & 0x3F);
        }
        // Refuses overlong forms, codes past the end of Unicode and surrogates. 0xC0 0x80, for
        // instance, decodes to 0, below the 0x80 that two bytes require.
        if (code < leastOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    }
    return true;
}

void checkName(std::string_view name) {
    demand(name.size() <= longestName && isUtf8WithoutNul(name), "a name is too long or is not UTF-8");
}

void checkNumbers(std::initializer_list<double> numbers, double largest = largestNumber) {
    // Written so that NaN fails as well, since any comparison with it is false.
    for (const double number : numbers) demand(std::abs(number) <= largest, "a number is too large or is no number");
}

void check(const Box& box) {
    checkNumbers({box.x, box.y, box.width, box.height});
    demand(box.width >= 0 && box.height >= 0, "a box has a negative size");
}

void check(const Matrix& matrix) {
    checkNumbers({matrix.xx, matrix.yx, matrix.xy, matrix.yy}, largestScale);
    checkNumbers({matrix.dx, matrix.dy});
}

void check(const Track& track) {
    // The module reader casts stored numbers to Channel and Ease without a range test, so unknown
    // values are caught here and below.
    demand(track.channel <= Channel::Drawn && !track.keys.empty(), "a track has no channel or no keys");
    const bool scales = track.channel == Channel::ScaleX || track.channel == Channel::ScaleY;
    for (const Key& key : track.keys) {
        checkNumbers({key.frame});
        checkNumbers({key.value}, scales ? largestScale : largestNumber);
        demand(key.ease <= Ease::Step, "a key has an unknown ease");
    }
    // Two keys may share a frame; only a step backwards is refused.
    demand(std::ranges::is_sorted(track.keys, {}, &Key::frame), "keys are out of order");
}

void check(const Motion& motion) {
    const Pose& pose = motion.pose;
    checkNumbers({pose.x, pose.y, pose.turn, pose.alpha, pose.drawn});
    checkNumbers({pose.scaleX, pose.scaleY}, largestScale);
    for (const Track& track : motion.tracks) {
        check(track);
        demand(std::ranges::count(motion.tracks, track.channel, &Track::channel) == 1, "a channel has two tracks");
    }
}

void checkDashes(const Shape& shape) {
    demand(shape.dashes.size() <= longestDashPattern, "a dash pattern is too long");
    for (const double dash : shape.dashes) demand(dash >= 0 && dash <= largestNumber, "a dash has no proper length");
    const double period = std::accumulate(shape.dashes.begin(), shape.dashes.end(), 0.0);
    // Dashes of 3 and 2 have a period of 5, which allows a path of up to 25,000 units. The lower
    // limit also refuses a pattern made up of zeros.
    demand(period >= shortestDashPattern && shape.path.length() <= period * mostDashPatterns,
           "a stroke has too many dashes");
}

}  // namespace

void check(const Path& path) {
    demand(path.verbs.size() <= mostVerbs, "a path is too long");
    demand(path.wellFormed(), "a path's verbs do not match its points");
    for (const Point point : path.points) checkNumbers({point.x, point.y});
}

void check(const Picture& picture) {
    checkName(picture.name);
    check(picture.bounds);
    if (const std::string flaw = flawOfSvg(picture.svg); !flaw.empty())
        throw Flaw("the picture \"" + picture.name + "\": " + flaw);
}

void check(const Text& text) {
    check(text.bounds);
    demand(text.size > 0 && text.size <= largestTextSize, "a text has no proper size");
    // The number of runs has its own limit because empty runs add nothing to the plain text. It is
    // tested first, before plain() joins them.
    demand(text.runs.size() <= longestText && text.plain().size() <= longestText, "a text is too long");
    // Each run must be whole by itself, so a character cannot be split between two runs.
    for (const Text::Run& run : text.runs) demand(isUtf8WithoutNul(run.text), "a text is not UTF-8");
}

void check(const Shape& shape) {
    // Must come before checkDashes(), which measures the path and so needs its verbs and points to
    // match.
    check(shape.path);
    demand(shape.strokeWidth >= 0 && shape.strokeWidth <= widestStroke, "a stroke has no proper width");
    // No dashes means a solid stroke; its period of 0 would fail the dash check.
    if (!shape.dashes.empty()) checkDashes(shape);
}

void check(const Video& video) {
    checkName(video.file);
    demand(staysInside(video.file), "a video's file lies outside the course folder");
    demand(video.skin <= Video::Skin::Small, "a video has an unknown skin");
    check(video.picture);
    demand(!video.picture.empty() && video.radius >= 0, "a video has no proper outline");
    // An infinite radius passes the test above and is stopped here.
    checkNumbers({video.radius});
}

void check(const Placement& placement) {
    checkName(placement.name);
    checkName(placement.ridesOn);
    // One comparison covers both limits: first 5 with last 3 fails, while a last of toTheEnd
    // leaves mostFrames as the bound.
    demand(placement.first >= 1 && placement.first <= std::min(placement.last, mostFrames),
           "a placement lies on no frame");
    // The looks are the bits 1, 2, 4 and 8, so each number up to 15 is a valid set, the empty one
    // included.
    demand(placement.shownIn <= everyLook, "a placement has an unknown look");
    check(placement.motion);
    check(placement.arrival);
    check(placement.overLift);
    check(placement.downLift);
}

void check(const Symbol& symbol) {
    checkName(symbol.className);
    demand(symbol.frames >= 1 && symbol.frames <= mostFrames, "a timeline has no frames, or too many");
    const auto isFrame = [&](int frame) { return frame >= 1 && frame <= symbol.frames; };
    for (const auto& [label, frame] : symbol.labels) {
        checkName(label);
        demand(isFrame(frame), "a label lies outside its timeline");
    }
    demand(std::ssize(symbol.stops) <= mostFrames && std::ranges::all_of(symbol.stops, isFrame),
           "a stop lies outside its timeline");
}
