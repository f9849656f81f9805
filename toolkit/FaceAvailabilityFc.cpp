#include "FaceAvailability.h"

#include "FontConfigAhead.h"

#include <fontconfig/fontconfig.h>
#include <wx/fontenum.h>

#include <memory>

namespace {

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetRelease {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetRelease {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

}  // namespace

// The toolkit's text layer finds its fonts through fontconfig here, by the
// same family names. Listing matches a family name exactly (ignoring case),
// without the configuration's substitutions: an alias is not a face.
bool SystemHasFace(const wxString& face)
{
    if (!AwaitFontConfig()) {
        // The toolkit may be reading the configuration on its own thread
        // right now: a second read beside it would build a copy that is
        // thrown away. Its list waits for its read.
        return wxFontEnumerator::IsValidFacename(face);
    }
    const wxScopedCharBuffer name = face.utf8_str();
    const std::unique_ptr<FcPattern, PatternRelease> pattern(FcPatternBuild(
        nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(name.data()),
        static_cast<char*>(nullptr)));
    const std::unique_ptr<FcObjectSet, ObjectSetRelease> objects(
        FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr)));
    if (!pattern || !objects) {
        return false;
    }
    const std::unique_ptr<FcFontSet, FontSetRelease> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()));
    return fonts && fonts->nfont > 0;
}
