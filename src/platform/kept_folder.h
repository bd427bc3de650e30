#ifndef KEPT_FOLDER_H
#define KEPT_FOLDER_H

#include <string>

// Where the game keeps what it remembers between runs. On a desktop: the
// best game under $XDG_DATA_HOME/skarvo/ (~/.local/share/skarvo/), the
// settings under $XDG_CONFIG_HOME/skarvo/ (~/.config/skarvo/). On the
// console both beside the game. Once a folder has refused a file, the game
// keeps nothing more in it for the rest of the run.
class KeptFolder
{
public:
    enum Kind
    {
        DATA = 0,
        CONFIG = 1
    };

    // The folder, ending in '/'; empty when there is none to be had (no
    // home on a desktop).
    static std::string path(Kind kind);
    // Makes the folder where it is missing; false (with the reason) when it
    // cannot be had.
    static bool make(Kind kind, std::string& why);

    static bool given_up(Kind kind);
    static void give_up(Kind kind);

private:
    KeptFolder();

    static bool GIVEN_UP[2];
};

#endif
