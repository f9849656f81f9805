/*
 * Decodes the PNG pictures built into the program into images, bitmaps, scaled pictures and the
 * application's icons. Each load first takes a picture decoded ahead, if one is waiting, and
 * otherwise decodes it here. A bundle adds the @2x picture only when it is exactly twice the size.
 */
#include "EmbeddedImage.h"

#include "EmbeddedImageAhead.h"
#include "EmbeddedResources.h"

#include <wx/image.h>
#include <wx/math.h>
#include <wx/mstream.h>

#include <optional>
#include <string>

namespace {

// "face.png" -> "face@2x.png"
std::string DoubleSizeName(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    // A name without a dot gets the suffix at its end, so "icon" becomes "icon@2x".
    return dot == std::string::npos ? name + "@2x" : name.substr(0, dot) + "@2x" + name.substr(dot);
}

}  // namespace

wxImage DecodeEmbeddedPng(const char* name)
{
    const EmbeddedResource png = FindEmbeddedResource(name);
    if (!png) {
        return wxImage();
    }
    // A handler of its own: the toolkit's list of handlers is the main
    // thread's.
    wxPNGHandler handler;
    wxMemoryInputStream stream(png.data, png.size);
    wxImage image;
    if (!handler.LoadFile(&image, stream, false)) {
        return wxImage();
    }
    return image;
}

wxBitmap LoadEmbeddedPng(const char* name)
{
    std::optional<wxImage> image = TakeEmbeddedPngAhead(name);
    if (!image) {
        image = DecodeEmbeddedPng(name);
    }
    // A picture taken ahead may be a not-ok image for a missing name; that gives an invalid bitmap
    // too.
    return image->IsOk() ? wxBitmap(*image) : wxBitmap();
}

wxBitmapBundle LoadEmbeddedBundle(const char* name)
{
    const wxBitmap single = LoadEmbeddedPng(name);
    if (!single.IsOk()) {
        return wxBitmapBundle();
    }
    const wxBitmap twice = LoadEmbeddedPng(DoubleSizeName(name).c_str());
    // A 2x picture of any other size, such as 33x32 beside a 16x16 single, is ignored.
    if (!twice.IsOk() || twice.GetSize() != single.GetSize() * 2) {
        return wxBitmapBundle::FromBitmap(single);
    }
    return wxBitmapBundle::FromBitmaps(single, twice);
}

wxBitmap LoadEmbeddedPicture(const char* name, double scale)
{
    if (scale == 1.0) {
        return LoadEmbeddedPng(name);  // the 2x version is not even decoded
    }
    const wxBitmapBundle bundle = LoadEmbeddedBundle(name);
    if (!bundle.IsOk()) {
        return wxBitmap();
    }
    const wxSize single = bundle.GetDefaultSize();
    // At scale 1.5, a 32x32 picture asks the bundle for 48x48.
    return bundle.GetBitmap(wxSize(wxRound(single.x * scale), wxRound(single.y * scale)));
}

wxIconBundle LoadAppIcons()
{
    wxIconBundle icons;
    for (const char* name : {"vellmor-32.png", "vellmor-32@2x.png", "vellmor-48.png",
                             "vellmor-48@2x.png"}) {
        const wxBitmap bitmap = LoadEmbeddedPng(name);
        // Sizes with no picture are skipped, so the bundle may hold fewer than four icons.
        if (bitmap.IsOk()) {
            wxIcon icon;
            icon.CopyFromBitmap(bitmap);
            icons.AddIcon(icon);
        }
    }
    return icons;
}
