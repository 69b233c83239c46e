// Hexadecimal text of the selection values and the check of a loaded
// selection; see settingstext.h.
#include "app/settingstext.h"

#include "calc/catalogue.h"

unsigned int ParseHex32(const char* text) {
    unsigned int length = 0;
    while (text[length])
        length++;
    unsigned int sum = 0;
    for (unsigned int i = 0; i < length; i++) {
        unsigned int c = (unsigned char)text[i];
        unsigned int digit;
        if (c < 'A')
            digit = c - '0';
        else if (c < 'W')
            digit = c - 'A' + 10;
        else
            digit = c - 'a' + 10;
        digit &= 0xF;
        unsigned int shift = (4 * (length - 1 - i)) % 32;
        sum += digit << shift;
    }
    return sum;
}

bool HexFlagIsOn(const char* text) {
    if (!text[0])
        return false;
    for (const char* c = text; *c; ++c) {
        bool digit =
            (*c >= '0' && *c <= '9') || (*c >= 'A' && *c <= 'F') || (*c >= 'a' && *c <= 'f');
        if (!digit)
            return false;
    }
    return ParseHex32(text) != 0;
}

void FormatHex32(unsigned int value, char* buffer) {
    static const char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < 8; i++)
        buffer[i] = kDigits[(value >> (28 - 4 * i)) & 0xF];
    buffer[8] = 0;
}

void CheckLoadedSelection(int* page, int* point1, int* point2) {
    if (*page < 0 || *page > 2)
        *page = 0;
    // The coil form must be one of the mode's forms (mode 2 offers three);
    // the option one the dimension dialog offers for it: only the mode-0
    // forms with an option group and the pot core (its core list) keep one,
    // every other form runs with option 0, which is also the start-up value.
    const CoilForm* form = FindCoilForm(*page, *point1);
    if (!form) {
        *point1 = 111;
        form = FindCoilForm(*page, *point1);
    }
    if (!OptionBelongsToForm(form, *point2))
        *point2 = 0;
}

// The units [begin, end) with the blanks (space, tab) at both ends dropped
// are `name`, compared without regard to ASCII case.
template <typename Unit> static bool IsName(const Unit* begin, const Unit* end, const char* name) {
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    for (; begin < end; ++begin, ++name) {
        unsigned int a = (unsigned int)*begin, b = (unsigned char)*name;
        if (a >= 'A' && a <= 'Z')
            a = a - 'A' + 'a';
        if (b >= 'A' && b <= 'Z')
            b = b - 'A' + 'a';
        if (!b || a != b)
            return false;
    }
    return *name == 0;
}

// The one pass of RemoveKeyLines over text units (bytes, or UTF-16 code
// units); `mark` units of a byte-order mark open the text.
template <typename Unit>
static unsigned long RemoveLines(Unit* text, unsigned long length, unsigned long mark,
                                 const char* section, const char* key) {
    unsigned long kept = 0; // units kept so far, moved to the front
    bool inSection = false;
    for (unsigned long start = 0; start < length;) {
        unsigned long next = start;
        while (next < length && text[next] != '\n')
            ++next;
        if (next < length)
            ++next; // the line with its LF
        unsigned long end = next;
        while (end > start && (text[end - 1] == '\n' || text[end - 1] == '\r'))
            --end; // the line's own text [start, end)
        unsigned long first = start == 0 && end >= mark ? mark : start;
        while (first < end && (text[first] == ' ' || text[first] == '\t'))
            ++first;
        bool drop = false;
        if (first < end && text[first] == '[') {
            unsigned long close = first + 1;
            while (close < end && text[close] != ']')
                ++close;
            inSection = IsName(text + first + 1, text + close, section);
        } else if (inSection) {
            unsigned long equals = first;
            while (equals < end && text[equals] != '=')
                ++equals;
            drop = IsName(text + first, text + equals, key);
        }
        if (!drop) {
            for (unsigned long i = start; i < next; ++i)
                text[kept++] = text[i];
        }
        start = next;
    }
    return kept;
}

unsigned long RemoveKeyLines(char* text, unsigned long length, const char* section,
                             const char* key) {
    bool mark = length >= 3 && (unsigned char)text[0] == 0xEF && (unsigned char)text[1] == 0xBB &&
                (unsigned char)text[2] == 0xBF;
    return RemoveLines(text, length, mark ? 3 : 0, section, key);
}

unsigned long RemoveKeyLinesUtf16(unsigned short* text, unsigned long length, const char* section,
                                  const char* key) {
    return RemoveLines(text, length, length >= 1 && text[0] == 0xFEFF ? 1 : 0, section, key);
}
