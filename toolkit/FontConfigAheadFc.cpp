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

}  // namespace

void ReadFontConfigAhead()
{
    FontConfigRead() = std::async(std::launch::async, [] { FcInit(); });
}

void AwaitFontConfig()
{
    std::future<void>& read = FontConfigRead();
    if (read.valid()) {
        read.get();
    }
}
