#include "FontConfigAhead.h"

// The toolkit here finds its fonts through the system, with nothing to read
// ahead.

void ReadFontConfigAhead() {}

bool AwaitFontConfig()
{
    return false;
}
