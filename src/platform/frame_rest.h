#ifndef FRAME_REST_H
#define FRAME_REST_H

// The rest the frame loop takes on a pass that draws nothing, alone in its
// file so that a program that turns the clock by hand can put its own in
// its place.
class FrameRest
{
public:
    // `ms`: how long until the next frame may be drawn.
    static void take(int ms);

private:
    FrameRest();
};

#endif
