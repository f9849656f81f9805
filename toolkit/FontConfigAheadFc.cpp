#include "FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace {

// Valid from the start until awaited. A future of std::async waits for its
// thread when it is destroyed: a program that ends early (no display) does
// not end under a running read.
std::future<void>& FontConfigRead()
{
    static std::future<void> read;
    return read;
}

// Set on the main thread once the read has ended.
bool& FontConfigReadAhead()
{
    static bool readAhead = false;
    return readAhead;
}

}  // namespace

void ReadFontConfigAhead()
{
    FontConfigRead() = std::async(std::launch::async, [] { FcInit(); });
}

bool AwaitFontConfig()
{
    std::future<void>& read = FontConfigRead();
    if (read.valid()) {
        read.get();
        FontConfigReadAhead() = true;
    }
    return FontConfigReadAhead();
}
