/*
 * Answers through the toolkit's own font enumerator alone, for any family.
 */
#include "FaceAvailability.h"

#include <wx/fontenum.h>

bool SystemHasFace(const wxString& face)
{
    return wxFontEnumerator::IsValidFacename(face);
}
