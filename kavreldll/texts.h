// The built-in copy of Kavrel.dll's string table, for code that runs without
// the DLL: the native tests, the command-line calculator, and the program's
// messages about a missing library. The texts come from the same source as the
// DLL's two STRINGTABLEs (strings.inc), so both show the same words in both
// languages. Portable: no Windows header; texts are CP1251 bytes.
#pragma once

#include "kavreldll/stringids.h"

enum {
    kFirstStringId = 2000,
    kLastStringId = 2411,
    kStringBufferSize = 128,              // every string is loaded into 128 bytes...
    kEchoBufferSize = 32,                 // ...except 2045, 2046 and 2066, echoed into 32
    kFirstPotCoreId = kStrPotCoreGapped9, // standard pot cores, seven ";"-ended values each
    kLastPotCoreId = kStrPotCoreUngapped36,
};

// The two languages of the interface, by their Windows language identifiers:
// the DLL's string tables carry them in their LANGUAGE statements and the
// settings file keeps the English one as "00000409".
enum TextLanguage {
    kLanguageRussian = 0x0419, // LANG_RUSSIAN, SUBLANG_DEFAULT
    kLanguageEnglish = 0x0409, // LANG_ENGLISH, SUBLANG_ENGLISH_US
};

// The language BuiltinString answers in (Russian until set). A value other
// than the two languages leaves Russian.
void SetBuiltinLanguage(int language);
int BuiltinLanguage();

// The CP1251 text of string `id` in the built-in language, or nullptr when
// the table has no such id.
const char* BuiltinString(int id);
// The same in the given language (nullptr for an unknown id or language).
const char* BuiltinStringIn(int language, int id);

// The table's ids in the order of strings.inc: the id of entry `index`
// (0 .. BuiltinStringCount() - 1).
int BuiltinStringCount();
int BuiltinStringId(int index);

// Size of the buffer the program loads string `id` into (128 or 32 bytes).
int StringBufferSize(int id);
