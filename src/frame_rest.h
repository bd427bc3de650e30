#ifndef FRAME_REST_H
#define FRAME_REST_H

// The rest the frame loop takes on a pass that draws nothing, alone in its
// file so that a program that turns the clock by hand can put its own in
// its place.
class FrameRest
{
public:
    static void take();

private:
    FrameRest();
};

#endif
