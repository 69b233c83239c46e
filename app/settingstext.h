// Text forms and checks of the values kept in the settings file: the 32-bit
// selection values as eight hexadecimal digits, and the test that a loaded
// selection is one the program can show. Portable: no Windows header, so the
// conversions are also exercised natively under the sanitizers.
#pragma once

// 32-bit value of a hexadecimal text. Every character before the terminating
// zero contributes its low four bits; an empty text gives 0, upper- and
// lower-case letters give the same digits, and in a text of more than eight
// characters the early digits wrap around onto the low ones.
unsigned int ParseHex32(const char* text);

// Whether the text of an on/off key of [Data] reads as on: it must be a
// hexadecimal number, that is at least one character and nothing but the
// digits that ParseHex32 reads as themselves (0-9, A-F, a-f), and its value
// as ParseHex32 reads the selection keys (leading zeros, either case, the
// wrap of long texts) must not be zero. Any other text (a sign, a letter
// beyond F, a word) is no number and, as a selection value that cannot be
// used, takes the start-up value: off.
bool HexFlagIsOn(const char* text);

// Writes exactly eight upper-case hexadecimal digits and a terminating zero
// into buffer (at least 9 bytes).
void FormatHex32(unsigned int value, char* buffer);

// Replaces every loaded selection value that the program cannot show by its
// start-up value: a mode outside 0..2 by 0, a coil form outside 111..119 or
// one that mode 2 does not offer by 111, and an option that does not belong
// to the coil form in its mode by 0 (the dimension dialog's first option).
void CheckLoadedSelection(int* page, int* point1, int* point2);

// Removes from the bytes of a settings file (text, length bytes, ANSI or
// UTF-8 with or without its byte-order mark, lines ending in LF or CR LF)
// every line of `key` in every section
// named `section`, as the profile reader finds them: names compared without
// regard to case and to the blanks around them, a key line being its name
// followed by "=" and a value, or the name alone. Every other byte stays in
// place. Returns the new length; the work is one pass over the text, so a
// file holding thousands of copies costs what reading it costs.
unsigned long RemoveKeyLines(char* text, unsigned long length, const char* section,
                             const char* key);
// The same for a file in UTF-16 (text, length code units in the machine's
// order, its byte-order mark first when it has one).
unsigned long RemoveKeyLinesUtf16(unsigned short* text, unsigned long length, const char* section,
                                  const char* key);
