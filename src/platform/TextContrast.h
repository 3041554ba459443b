// Readable text colours: the contrast of two colours, and a text colour moved just far enough to read on a panel.
#pragma once

#include "platform/Math.h"

namespace orb {

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white), as accessibility
// guidelines measure it; 4.5 is the least for body text.
float ContrastRatio(Color a, Color b);

// text itself when it reads on background with at least minRatio; otherwise text mixed toward white (on a dark
// background) or black (on a light one), no further than it takes. Alpha is kept.
Color ReadableOn(Color text, Color background, float minRatio = 4.5f);

}  // namespace orb
