/*
 * Reads and edits values that change over time. A track is read by finding the keys on either side
 * of a frame and easing between them, and a motion lays its tracks' values over its pose.
 * Animating first cuts the track at the starting frame, keeping its earlier course, and then adds
 * one key. The searches are binary, so keys must stay sorted by frame.
 */
#include "module/motion.h"

#include <algorithm>
#include <cmath>

namespace {

double cubed(double value) {
    return value * value * value;
}

double eased(Ease ease, double progress) {
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::In: return cubed(progress);
        case Ease::Out: return 1 - cubed(1 - progress);
        // The halves meet at 0.5; progress 0.25 gives 0.0625 and 0.75 gives 0.9375.
        case Ease::InOut: return progress < 0.5 ? 4 * cubed(progress) : 1 - 4 * cubed(1 - progress);
        case Ease::Step: break;
    }
    return 0;
}

// Strictly after: a key on the frame itself counts as passed, so the last of several on one frame
// wins.
auto firstKeyAfter(const Track& track, double frame) {
    return std::ranges::upper_bound(track.keys, frame, {}, &Key::frame);
}

// The keys that retrace the track from its last key at or before `frame` up to that frame.
std::vector<Key> keysLeadingTo(const Track& track, double frame) {
    const auto next = firstKeyAfter(track, frame);
    const Key arrival{.frame = frame, .value = track.at(frame)};
    if (next == track.keys.begin()) return {arrival};
    const Key& before = *(next - 1);
    if (before.frame == frame) return {};
    // The value is constant here, so one key holds it.
    if (next == track.keys.end() || next->value == before.value) return {arrival};
    // A cut Linear, In or Step piece keeps its shape. In from 0 to 8 is at 1 halfway, and In from
    // 0 to 1 over that half runs the same course.
    if (next->ease != Ease::Out && next->ease != Ease::InOut) return {{frame, arrival.value, next->ease}};

    // The first part of these two curves is no ease of its own, so short straight pieces stand in for it.
    constexpr int pieces = 12;
    std::vector<Key> keys;
    for (int piece = 1; piece <= pieces; ++piece) {
        const double at = std::lerp(before.frame, frame, static_cast<double>(piece) / pieces);
        keys.push_back({.frame = at, .value = track.at(at)});
    }
    return keys;
}

void endAt(Track& track, double frame) {
    // Worked out before the erase, as it needs the key after the frame.
    const std::vector<Key> ending = keysLeadingTo(track, frame);
    track.keys.erase(firstKeyAfter(track, frame), track.keys.end());
    track.keys.insert(track.keys.end(), ending.begin(), ending.end());
}

}  // namespace

Matrix Pose::matrix() const {
    Matrix map{.xx = scaleX, .yy = scaleY};
    if (turn != 0) map = Matrix::rotation(turn) * map;
    map.dx = x;
    map.dy = y;
    return map;
}

double Pose::*fieldOf(Channel channel) {
    // Indexed by the channel's number, so the order must match Channel.
    static constexpr double Pose::*fields[] = {&Pose::x,    &Pose::y,     &Pose::scaleX, &Pose::scaleY,
                                               &Pose::turn, &Pose::alpha, &Pose::drawn};
    return fields[static_cast<std::size_t>(channel)];
}

double Track::at(double frame) const {
    const auto next = firstKeyAfter(*this, frame);
    if (next == keys.begin()) return next->value;
    const Key& before = *(next - 1);
    if (next == keys.end()) return before.value;
    // Never divides by 0, since the next key lies strictly later than `frame`.
    const double progress = (frame - before.frame) / (next->frame - before.frame);
    return before.value + (next->value - before.value) * eased(next->ease, progress);
}

bool Track::movesBetween(double from, double to) const {
    for (auto key = firstKeyAfter(*this, from); key != keys.end(); ++key) {
        if (key == keys.begin()) continue;
        const Key& before = *(key - 1);
        if (before.frame > to) break;
        // With keys at 10 and 20 and `to` at 15, a Linear change has begun but a Step has not.
        const bool hasBegun = key->frame <= to || (key->ease != Ease::Step && before.frame < to);
        if (hasBegun && key->value != before.value) return true;
    }
    return false;
}

Pose Motion::at(double frame) const {
    Pose moved = pose;
    for (const Track& track : tracks) moved.*fieldOf(track.channel) = track.at(frame);
    return moved;
}

double Motion::end() const {
    double latest = 1;
    for (const Track& track : tracks) latest = std::max(latest, track.keys.back().frame);
    return latest;
}

void Motion::animate(Channel channel, double from, double to, double value, Ease ease) {
    auto track = std::ranges::find(tracks, channel, &Track::channel);
    if (track == tracks.end()) track = tracks.insert(track, {channel, {{from, pose.*fieldOf(channel)}}});
    endAt(*track, from);
    // A `to` before `from` becomes a jump at `from`, which keeps the keys in order.
    track->keys.push_back({std::max(from, to), value, ease});
}
