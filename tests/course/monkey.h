#pragma once

#include <random>

#include "outlet.h"

// Uses the mouse without sense or patience. The same seed gives the same events.
class Monkey {
public:
    Monkey(Driver& course, unsigned seed) : course(course), random(seed) {}

    // Does one thing, of one event or a few.
    void act();
    // How many moves, presses, releases, keys and ticks there have been.
    long events() const { return eventCount; }

private:
    void clickTarget();
    void clickInBurst();
    void dragTarget();
    void wander();
    void leaveWindow();
    void escape();
    void wait();
    void waitLong();
    void outrunLoads();
    void paint();
    void listen() { outlet.listen(); }

    void move(Point to);
    void press();
    void release();
    void tick(int count);

    Point pointOnTarget();
    Point pointIn(const Box& box);
    double share() { return std::uniform_real_distribution{}(random); }
    int upTo(int most) { return std::uniform_int_distribution{1, most}(random); }

    Driver& course;
    Outlet outlet{course};
    std::mt19937 random;
    long eventCount = 0;
    int windowWidth = 320;
};
