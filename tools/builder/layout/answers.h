#pragma once

#include "layout/card.h"

// The three ways in which a card answers its click.

// The children that the card's "plays" describes, in the order in which its click plays them.
void addPlayed(Board& board, const Entry& card, const std::vector<Outline::Target>& targets);

// What the card shows, as the answer clip that its click plays.
Placement asAnswerClip(Card& card, const std::string& name);

// What the card shows, on the frames of the clip that its click plays again.
Placement asOwnAnimation(const Board& board, Card& card, int from);
