// kavrel-calc's text output. A Windows console shows bytes in its own (OEM)
// code page, so UTF-8 bytes written there come out as garbage; a console is
// therefore written in UTF-16 through the console call, and everything else
// (a terminal elsewhere, a pipe, a file) gets UTF-8 bytes.
#pragma once
#include <stdio.h>

// Writes CP1251 `text` to `out` (stdout or stderr): to a Windows console as
// UTF-16 characters, otherwise as UTF-8 bytes (WriteUtf8).
void WriteText(FILE* out, const char* text);
