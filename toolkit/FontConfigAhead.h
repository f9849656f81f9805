#pragma once

// The system's font configuration read on a thread of its own while the
// toolkit starts, instead of at the window's first text.
//
// Where the toolkit finds fonts through fontconfig (GTK), its text layer
// reads fontconfig's files on a thread it starts when the first text is
// measured, and that text waits for it: some milliseconds of the window's
// way to the screen. Read from the start of main, the configuration is
// there long before. Elsewhere both calls do nothing.
//
// Invariant: AwaitFontConfig returns before anything measures text, so the
// toolkit never reads the configuration while this thread does (two reads
// at once each build a copy and one is thrown away).

// Starts the read. Call once, from main, before the toolkit starts.
void ReadFontConfigAhead();

// Returns once the read has ended, at once if it never started or was
// awaited before: true where the configuration was read ahead, false where
// nothing was (the toolkit then reads it itself, and whoever asks fontconfig
// before it should ask through the toolkit).
bool AwaitFontConfig();
