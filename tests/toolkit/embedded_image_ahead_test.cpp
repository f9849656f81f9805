// Pictures decoded on their own thread are the pictures decoded where they
// are loaded, each taken once; what nobody asked for is decoded there.
#include "EmbeddedImage.h"
#include "EmbeddedImageAhead.h"

#include <gtest/gtest.h>
#include <wx/init.h>

#include <cstring>

namespace {

// Compares the RGB bytes (three per pixel) and, where there is alpha, one alpha byte per pixel; an
// image that is not ok never matches, so two failed decodes do not count as equal.
bool SamePixels(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha()) {
        return false;
    }
    const std::size_t pixels = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight();
    return std::memcmp(a.GetData(), b.GetData(), pixels * 3) == 0 &&
           (!a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), pixels) == 0);
}

}  // namespace

TEST(EmbeddedImageAhead, TakesEachDecodedPictureOnceAndLeavesTheRestToTheCaller)
{
    wxInitializer toolkitBase;
    // One name has no picture, to check that a failed decode is still stored and handed back.
    DecodeEmbeddedPngsAhead({"face.png", "bell.png", "no-such-picture.png"});

    const std::optional<wxImage> face = TakeEmbeddedPngAhead("face.png");
    ASSERT_TRUE(face);
    EXPECT_TRUE(SamePixels(*face, DecodeEmbeddedPng("face.png")));
    EXPECT_FALSE(TakeEmbeddedPngAhead("face.png")) << "taken once";

    // The missing name comes back present but not ok, so a loader does not try to decode it again.
    const std::optional<wxImage> missing = TakeEmbeddedPngAhead("no-such-picture.png");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->IsOk());
    EXPECT_FALSE(TakeEmbeddedPngAhead("toki.png")) << "never asked for ahead";

    // Pictures decoded ahead but never taken are gone after the drop.
    DropEmbeddedPngsAhead();
    EXPECT_FALSE(TakeEmbeddedPngAhead("bell.png")) << "dropped untaken";

    // A later round decodes again.
    DecodeEmbeddedPngsAhead({"bell.png"});
    const std::optional<wxImage> bell = TakeEmbeddedPngAhead("bell.png");
    ASSERT_TRUE(bell);
    EXPECT_TRUE(SamePixels(*bell, DecodeEmbeddedPng("bell.png")));
}
