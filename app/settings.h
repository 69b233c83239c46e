// The settings file "kavrel.ini" beside the program: the selection, the
// calculation variables and the precise calculation's menu item survive a
// restart. Read once while the main dialog is set up, written once when it
// closes.
#pragma once
#include <windows.h>

#include "app/settingstext.h"
#include "winbase/programpath.h"

// Fills Data, the eleven stored variables, PreciseCalculation (off unless
// the file holds [Data] Precise) and the working frequency's two inputs
// ([Variables] WorkFreq and CopperD, 0 when absent) from the settings file when it exists and
// can be read; otherwise every value keeps its start-up value.
// Loaded selection values the program cannot show are replaced by their
// start-up values (CheckLoadedSelection).
void LoadSettings();

// The interface's language the settings file holds: kLanguageEnglish when
// [Data] Language reads as 409 hexadecimal ("00000409"), otherwise (no file,
// no key, an empty value, garbage, another language) kLanguageRussian.
// LoadSettings leaves the language alone: the main dialog reads it first.
int StoredLanguage();

// Writes the fourteen keys, [Data] first, then [Variables], [Data] Precise
// while the precise calculation is on (removed while it is off) and [Data]
// Language "00000409" while UiLanguage is English (removed while Russian),
// WorkFreq and CopperD while the precise calculation is on and they are
// given (else removed; a removed key loses every copy an edited file
// holds), keeping the file's other lines. The file is replaced in one step, and
// copies of the program that share it write one after the other. False when
// the settings could not be written (a folder or medium without write
// access, a file that is read-only or held by another program, a directory
// in the file's place).
bool SaveSettings();

// The full path of the settings file into buffer (kPathChars); false, with
// buffer empty, when the path would not fit.
bool SettingsFilePath(wchar_t* buffer);
