#pragma once

#include <wx/image.h>

#include <optional>
#include <string>
#include <vector>

// Built-in PNGs decoded on a thread of their own while the window is being
// made, instead of on the window's way to the screen. Where threads are not
// used (Windows) nothing is decoded ahead and every picture is decoded where
// it is loaded.
//
// Invariant: only the decoding thread touches the images until they are
// taken, and taking waits for it; the images never pass through the
// toolkit's list of handlers, which is the main thread's.

// Starts decoding these built-in PNGs by bare file name, from the main
// thread, after the toolkit has started; once per round of taking (a
// decoding still running is waited for and its images dropped).
void DecodeEmbeddedPngsAhead(std::vector<std::string> names);

// The image decoded ahead for name, waiting for the decoding if it still
// runs (an invalid image if name is not built in); nothing if name was not
// asked for ahead or was taken already.
std::optional<wxImage> TakeEmbeddedPngAhead(const std::string& name);

// Waits for the decoding, if any, and drops what nobody took: before the
// toolkit ends.
void DropEmbeddedPngsAhead();
