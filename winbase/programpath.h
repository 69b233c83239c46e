// Paths beside the program file: its directory and a file in it (the
// resource library, the settings file, the help file, the results files'
// start folder). One rule for all of them: the program file's path must be
// known in full and no longer than MAX_PATH, and a composed path must fit
// the caller's buffer; otherwise nothing is given, never a cut path.
#pragma once
#include <windows.h>

// Room for the platform's longest path (MAX_PATH) with a file name appended.
const int kPathChars = MAX_PATH + 16;

// The directory of the program file, ending in a backslash, into buffer
// (kPathChars wide characters). When the program's path is refused, buffer
// is left empty. Returns buffer.
wchar_t* ProgramDirectory(wchar_t* buffer);

// Full UTF-16 path of `fileName` in the directory of the program file.
// False (and an empty text) when the program's path is refused or the whole
// path does not fit into outCount characters.
bool ProgramFilePathW(const wchar_t* fileName, wchar_t* out, int outCount);
