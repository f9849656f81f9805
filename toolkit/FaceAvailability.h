#pragma once

#include <wx/string.h>

// Whether the system has a font of this family (any of its names, in any
// case), without listing every family it has: the first list costs the
// window's start a millisecond or two where there are many fonts.
bool SystemHasFace(const wxString& face);
