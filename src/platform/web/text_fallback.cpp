#include "text_fallback.h"

// A page always has its canvas.
bool TextFallback::refused()
{
    return false;
}
