// Kavrel's own conversion between 64-bit reals and decimal text.
//
// The digits come from extended-precision (x87, 64-bit significand)
// arithmetic, never from the C library, so that the texts are the same on
// every build and every shown value follows the same rounding steps:
// the integer digits are the exact integer part, the fraction is rounded
// upwards at the (18 - places)-th decimal for values of at least one half
// (by rounding toward minus infinity on a negated product) and to nearest
// below one half, and then cut to the number of places.
//
// Every operation starts from the reset floating-point state; only the
// fraction step of FormatReal runs with rounding toward minus infinity. The
// operations whose result depends on the rounding mode read their operands
// from volatile variables between compiler barriers, so the compiler can
// neither fold them nor move them across the mode switch.
#include "numtext/numtext.h"

#include <stdint.h>
#include <string.h>

#include "numtext/fpu.h"

namespace {

// 10^1 .. 10^18, all exact in extended precision. There is no entry for 10^0.
const long double kPowersOfTen[18] = {
    1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L,
};

// log10(2) to the precision of the extended format.
const long double kLog10Of2 = 0.301029995663981195213738894724493026768L;

// 2^56: from here on the 18-digit scaling no longer gives exact integer digits.
const long double kFormatLimit = 72057594037927936.0L;

const uint64_t kSignBit = 0x8000000000000000ull;

// The one work area into which every scaled value is written as exactly 18
// decimal digits with leading zeros before digits are copied out of it.
char DigitBuffer[18];

long double PowerOfTen(int i) {
    return kPowersOfTen[i - 1];
}

// 10^n for 0 <= n <= 4932, built from the table (exact up to 10^27, within a
// few units of the last place beyond). Used only for texts of huge values.
long double PowerOfTenAny(int n) {
    long double r = 1.0L;
    while (n > 18) {
        r *= kPowersOfTen[17];
        n -= 18;
    }
    if (n > 0)
        r *= PowerOfTen(n);
    return r;
}

// Rounds to a whole number in the current x87 rounding mode (frndint).
inline long double RoundToInteger(long double v) {
    __asm__ __volatile__("frndint" : "+t"(v));
    return v;
}

inline void CompilerBarrier() {
    __asm__ __volatile__("" : : : "memory");
}

// Writes the whole number v (0 <= v < 10^18) as 18 digits into DigitBuffer.
void FillDigitBuffer(long double v) {
    // The callers' scalings keep v in range; the guard keeps the conversion
    // below defined whatever happens.
    if (!(v >= 0.0L) || v >= PowerOfTen(18))
        v = 0.0L;
    uint64_t u = (uint64_t)v;
    for (int i = 17; i >= 0; i--) {
        DigitBuffer[i] = (char)('0' + u % 10);
        u /= 10;
    }
}

// Binary exponent e of x = m * 2^e, 1 <= m < 2, for a finite non-zero value
// given by its bits (subnormals included).
int BinaryExponent(uint64_t bits) {
    int field = (int)((bits >> 52) & 0x7FF);
    if (field != 0)
        return field - 1023;
    uint64_t mantissa = bits & 0xFFFFFFFFFFFFFull;
    return (63 - __builtin_clzll(mantissa)) - 1074;
}

// The fraction step for x >= 1/2: ceil((x - floor(x)) * 10^D), obtained as
// -floor((floor(x) - x) * 10^D) with every step rounded toward minus infinity
// (frndint is floor in that mode, and the rounded product is never above the
// exact one, so a non-zero remainder always rounds the fraction up).
long double RoundedUpFraction(long double x, long double scale) {
    volatile long double in = x;
    volatile long double factor = scale;
    volatile long double out;
    CompilerBarrier();
    SetFpuControl(kFpuDown);
    CompilerBarrier();
    {
        long double a = in;
        long double f = factor;
        long double t = RoundToInteger(a) - a;
        out = RoundToInteger(t * f);
    }
    CompilerBarrier();
    SetFpuControl(kFpuNearest);
    CompilerBarrier();
    return -out;
}

// Removes trailing zeros after a point (unless keepZeros) and then a bare
// trailing point; `end` is the length of the text in out.
int TrimFraction(char* out, int start, int end, int keepZeros) {
    int point = -1;
    for (int i = start; i < end; i++) {
        if (out[i] == '.')
            point = i;
    }
    if (point < 0)
        return end;
    if (!keepZeros) {
        while (end > point + 1 && out[end - 1] == '0')
            end--;
    }
    if (end == point + 1)
        end--;
    return end;
}

// Adds one to the decimal integer in out[start..end), carrying through its
// digits; returns the new end (one longer when the integer was all nines).
int IncrementInteger(char* out, int start, int end) {
    for (int i = end - 1; i >= start; i--) {
        if (out[i] != '9') {
            out[i]++;
            return end;
        }
        out[i] = '0';
    }
    memmove(out + start + 1, out + start, (size_t)(end - start));
    out[start] = '1';
    return end + 1;
}

// Texts of magnitudes of 2^56 and more: one digit, the point and `places`
// digits of the significand rounded to nearest, then "e+" and the decimal
// exponent ("7.2057594e+16"). x is the magnitude, k the exponent estimate,
// which is the true decimal exponent or one more.
int WriteExponentForm(long double x, int k, char* out, int pos, int places, int keepZeros) {
    int exponent = k;
    long double low = PowerOfTenAny(places);
    long double q = x / PowerOfTenAny(exponent - places);
    if (q < low) {
        exponent--;
        q = x / PowerOfTenAny(exponent - places);
    }
    long double y = RoundToInteger(q);
    if (y >= PowerOfTenAny(places + 1)) { // 9.99..96 rounded up to 10.00..0
        exponent++;
        y = low;
    }
    FillDigitBuffer(y);
    int start = pos;
    const char* digits = DigitBuffer + 17 - places;
    out[pos++] = digits[0];
    out[pos++] = '.';
    for (int i = 1; i <= places; i++)
        out[pos++] = digits[i];
    pos = TrimFraction(out, start, pos, keepZeros);
    out[pos++] = 'e';
    out[pos++] = '+';
    char reversed[8];
    int count = 0;
    do {
        reversed[count++] = (char)('0' + exponent % 10);
        exponent /= 10;
    } while (exponent > 0);
    while (count > 0)
        out[pos++] = reversed[--count];
    return pos;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Recognises the texts that FormatReal gives outside its range ("inf",
// "-inf", "nan" and the exponent form), so that RoundToPlaces keeps them
// instead of reading them as their leading digits.
bool ReadOutOfRangeText(const char* text, double* result) {
    static const double kInfinity = __builtin_inf();
    if (strcmp(text, "inf") == 0 || strcmp(text, "-inf") == 0) {
        *result = text[0] == '-' ? -kInfinity : kInfinity;
        return true;
    }
    if (strcmp(text, "nan") == 0) {
        *result = __builtin_nan("");
        return true;
    }
    const char* p = text;
    bool negative = *p == '-';
    if (negative)
        p++;
    if (*p < '1' || *p > '9')
        return false;
    long double significand = *p++ - '0';
    if (*p == '.') {
        p++;
        if (!IsDigit(*p))
            return false;
        long double scale = 1.0L;
        while (IsDigit(*p) && scale < 1e10L) {
            scale *= 10.0L;
            significand += (*p++ - '0') / scale;
        }
    }
    if (p[0] != 'e' || p[1] != '+' || !IsDigit(p[2]) || !IsDigit(p[3]))
        return false;
    p += 2;
    int exponent = 0;
    while (IsDigit(*p) && exponent < 1000)
        exponent = exponent * 10 + (*p++ - '0');
    if (*p != '\0' || exponent < 16 || exponent > 308)
        return false;
    double value = (double)(significand * PowerOfTenAny(exponent));
    *result = negative ? -value : value;
    return true;
}

} // namespace

void ParseReal(const char* text, double* result) {
    ResetFloatState();
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        p++;
    }
    long double value = 0.0L;
    while (IsDigit(*p))
        value = value * 10.0L + (long double)(*p++ - '0');
    if (*p == '.' && IsDigit(p[1])) {
        const char* first = p + 1;
        const char* last = first;
        while (IsDigit(*last))
            last++;
        long double fraction = 0.0L;
        while (last > first) {
            last--;
            fraction = (fraction + (long double)(*last - '0')) / 10.0L;
        }
        value += fraction;
    }
    double rounded = (double)value;
    *result = negative ? -rounded : rounded;
}

bool RealHasText(double value) {
    long double magnitude = value < 0 ? -(long double)value : (long double)value;
    return magnitude < kFormatLimit; // false for infinities and NaN, too
}

void FormatReal(const double* value, char* out, int places, int keepZeros) {
    ResetFloatState();
    double v = *value;
    uint64_t bits;
    memcpy(&bits, &v, sizeof bits);
    if (bits == 0 || bits == kSignBit) { // positive and negative zero
        strcpy(out, "0");
        return;
    }
    if (((bits >> 52) & 0x7FF) == 0x7FF) {
        if (bits & 0xFFFFFFFFFFFFFull)
            strcpy(out, "nan");
        else
            strcpy(out, (bits & kSignBit) ? "-inf" : "inf");
        return;
    }
    if (places < 0)
        places = 0;
    if (places > 9)
        places = 9;

    int pos = 0;
    long double x = v;
    if (bits & kSignBit) {
        out[pos++] = '-';
        x = -x;
    }

    // Decimal exponent estimate: floor(log10 x) or one more; negative
    // exactly when x < 1/2.
    int e = BinaryExponent(bits);
    int k = (int)RoundToInteger((long double)e * kLog10Of2);

    if (x >= kFormatLimit) {
        pos = WriteExponentForm(x, k, out, pos, places, keepZeros);
        out[pos] = '\0';
        return;
    }

    // Integer digits: x scaled to 17 or 18 digits, rounded to nearest; its
    // first k - z + 1 significant digits are the integer part.
    int intStart = pos;
    if (k >= 0) {
        long double scaled = x;
        if (k < 17)
            scaled *= PowerOfTen(17 - k);
        FillDigitBuffer(RoundToInteger(scaled));
        int z = 0;
        while (z < 18 && DigitBuffer[z] == '0')
            z++;
        int count = k - z + 1;
        if (count > 18 - z)
            count = 18 - z;
        for (int i = 0; i < count; i++)
            out[pos++] = DigitBuffer[z + i];
    }
    if (pos == intStart)
        out[pos++] = '0';

    // Fraction digits: D = 18 - places digits of the scaled fraction, of
    // which the leading `places` are kept and the rest dropped.
    int d = 18 - places;
    long double fraction;
    if (k >= 0) {
        fraction = RoundedUpFraction(x, PowerOfTen(d));
        if (fraction >= PowerOfTen(d)) { // a whole unit: carry
            fraction = 0.0L;
            pos = IncrementInteger(out, intStart, pos);
        }
    } else {
        fraction = RoundToInteger(x * PowerOfTen(d));
    }
    FillDigitBuffer(fraction);
    out[pos++] = '.';
    for (int i = 0; i < places; i++)
        out[pos++] = DigitBuffer[places + i];
    pos = TrimFraction(out, intStart, pos, keepZeros);
    out[pos] = '\0';
}

void RoundToPlaces(const char* text, char* out, int places, int keepZeros) {
    if (places < 1)
        places = 1;
    if (places > 8)
        places = 8;
    double value;
    ResetFloatState(); // also for reading the texts of huge values
    if (!ReadOutOfRangeText(text, &value))
        ParseReal(text, &value);

    ResetFloatState();
    long double scale = PowerOfTen(places);
    long double rounded = RoundToInteger((long double)value * scale) / scale;
    double result = (double)rounded;

    long double magnitude = result < 0 ? -(long double)result : (long double)result;
    if (!(magnitude < kFormatLimit)) {
        // Infinity, NaN and huge values keep their own texts, with `places`
        // digits in the significand of the exponent form.
        FormatReal(&result, out, places, keepZeros);
        return;
    }
    FormatReal(&result, out, 8, keepZeros);
    char* point = strchr(out, '.');
    if (point != nullptr && strlen(point + 1) > (size_t)places)
        point[1 + places] = '\0';
}
