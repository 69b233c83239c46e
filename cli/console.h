// kavrel-calc's text output. A Windows console shows bytes in its own (OEM)
// code page, so UTF-8 bytes written there come out as garbage; a console is
// therefore written in UTF-16 through the console call, and everything else
// (a terminal elsewhere, a pipe, a file) gets UTF-8 bytes.
#pragma once
#include <stdio.h>

// Writes CP1251 `text` to `out` (stdout or stderr): to a Windows console as
// UTF-16 characters, otherwise as UTF-8 bytes (WriteUtf8).
void WriteText(FILE* out, const char* text);

// Command-line argument `index` as UTF-8 (the ring and material names may
// be Cyrillic): on Windows taken from the UTF-16 command line, since the
// ANSI `narrow` loses every letter outside the system's code page; elsewhere
// `narrow` itself, which a terminal gives in UTF-8. The text stays valid
// until the program ends.
const char* ArgumentUtf8(int index, const char* narrow);
