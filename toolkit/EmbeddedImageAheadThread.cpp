/*
 * Decodes the named PNGs on one std::async thread and hands each image out once, on the main
 * thread. DecodeEmbeddedPngsAhead keeps the future; the first take or drop waits on it and moves
 * the finished map into Decoded, from which each take erases its entry, so a second take of a name
 * returns nothing.
 */
#include "EmbeddedImageAhead.h"

#include "EmbeddedImage.h"

#include <future>
#include <map>
#include <utility>

namespace {

using DecodedPngs = std::map<std::string, wxImage>;

// Valid from DecodeEmbeddedPngsAhead until the images are first asked for.
std::future<DecodedPngs>& Decoding()
{
    static std::future<DecodedPngs> decoding;
    return decoding;
}

// The decoded images, the main thread's once the decoding has been awaited.
DecodedPngs& Decoded()
{
    static DecodedPngs decoded;
    return decoded;
}

void AwaitDecoding()
{
    if (Decoding().valid()) {
        // get leaves the future invalid, so later calls skip the wait and leave Decoded as it is.
        Decoded() = Decoding().get();
    }
}

}  // namespace

void DecodeEmbeddedPngsAhead(std::vector<std::string> names)
{
    // Assigning over a future of std::async that still runs waits for its thread, and its images
    // are dropped.
    Decoding() = std::async(std::launch::async, [names = std::move(names)] {
        DecodedPngs decoded;
        for (const std::string& name : names) {
            decoded[name] = DecodeEmbeddedPng(name.c_str());
        }
        return decoded;
    });
}

std::optional<wxImage> TakeEmbeddedPngAhead(const std::string& name)
{
    AwaitDecoding();
    const auto found = Decoded().find(name);
    if (found == Decoded().end()) {
        return std::nullopt;
    }
    wxImage image = found->second;
    Decoded().erase(found);
    return image;
}

void DropEmbeddedPngsAhead()
{
    AwaitDecoding();
    Decoded().clear();
}
