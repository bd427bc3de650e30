#ifndef BEST_GAME_H
#define BEST_GAME_H

#include "tally.h"

// The best game so far (Tally::better_than), kept between runs in the
// game's data folder.
class BestGame
{
public:
    BestGame();

    // The file it is kept in ("best" unless told); before load.
    void keep_in(const char* file);

    // The kept best game, if there is one to trust.
    void load();
    // A game over: true when it is the best so far, which is then kept.
    bool offer(const Tally& game);

    bool known() const;
    const Tally& best() const;

private:
    Tally bestTally;
    bool any;
    const char* fileName;
};

#endif
