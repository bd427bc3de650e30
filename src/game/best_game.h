#ifndef BEST_GAME_H
#define BEST_GAME_H

#include "tally.h"

// The best game so far (Tally::better_than), kept between runs in the
// game's data folder.
class BestGame
{
public:
    BestGame();

    // The kept best game, if there is one to trust.
    void load();
    // A game over: true when it is the best so far, which is then kept.
    bool offer(const Tally& game);

    bool known() const;
    const Tally& best() const;

private:
    Tally bestTally;
    bool any;
};

#endif
