// The decimal text of a 32-bit integer ("-2147483648" to "2147483647"): the
// number of a result block in the results log. Portable: no Windows header.
#pragma once

// Room for the longest text, the sign and the terminator included.
enum { kDecimalIntSize = 12 };

// Writes `value` as decimal digits, with a leading "-" when negative.
template <int N> inline void FormatDecimal(int value, char (&buffer)[N]) {
    static_assert(N >= kDecimalIntSize, "a 32-bit value needs 12 bytes");
    // The magnitude as unsigned, so the most negative value has one too.
    unsigned int magnitude = value < 0 ? 0u - (unsigned int)value : (unsigned int)value;
    char digits[kDecimalIntSize];
    int n = 0;
    do {
        digits[n++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    char* out = buffer;
    if (value < 0)
        *out++ = '-';
    while (n > 0)
        *out++ = digits[--n];
    *out = 0;
}
