#include "EmbeddedImageAhead.h"

// Without threads here, every picture is decoded where it is loaded.

void DecodeEmbeddedPngsAhead(std::vector<std::string>) {}

std::optional<wxImage> TakeEmbeddedPngAhead(const std::string&)
{
    return std::nullopt;
}

void DropEmbeddedPngsAhead() {}
