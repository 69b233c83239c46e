// Conversion between 64-bit reals and the program's decimal text: an optional
// minus sign, digits and a point, no exponent. Every number that Kavrel shows,
// stores or reads passes through these three calls, so their rounding fixes
// every digit a user sees. Portable: no Windows header.
//
// The texts are the same on every build: the digits come from x87 extended
// arithmetic, and each call resets the floating-point state first (it leaves
// the x87 rounding to nearest with a 64-bit significand, exceptions masked).
#pragma once

// Reads the leading number of `text` into *result; never fails (non-numbers
// read as 0). An optional sign only as the very first character, then digits,
// then a point followed by at least one digit; whatever follows is ignored:
// ".5" is 0.5, "5." is 5, "1.2.3" is 1.2, "1e5" is 1, " 5" is 0, "-" is -0.
void ParseReal(const char* text, double* result);

// Writes *value with `places` digits after the point into `out`; trailing
// zeros (and then a bare point) are dropped unless keepZeros is non-zero.
// The integer digits are exact; the fraction is rounded upwards at the
// (18 - places)-th decimal for magnitudes of at least one half, to nearest
// below one half, and then cut to `places` digits (with 8 places 1.13 gives
// "1.13" and 2.9999999999999996 gives "3").
//
// The designed range is magnitudes below 2^56 and places 0..9; outside it:
//  - places below 0 count as 0, above 9 as 9;
//  - positive and negative zero both give "0" (whatever keepZeros is);
//  - infinities give "inf" and "-inf", every NaN gives "nan";
//  - magnitudes of 2^56 and more give an exponent form: an optional "-", one
//    digit, the point and `places` digits of the significand rounded to
//    nearest (trailing zeros treated as above), "e+" and the decimal exponent,
//    e.g. "7.2057594e+16" or "1e+20". ParseReal reads such a text only up to
//    the "e" (1e+20 comes back as 1), so these values do not survive a
//    round trip through text.
// The longest text is kRealTextSize bytes with the terminator.
void FormatReal(const double* value, char* out, int places, int keepZeros);

// Whether FormatReal writes `value` as plain decimal text that ParseReal
// reads back as the same value: a finite value of magnitude below 2^56. A
// value outside this range is never shown in a field nor stored.
bool RealHasText(double value);
// The range in words, for the messages that name the limit.
#define KAVREL_NUMBER_LIMIT_TEXT "72057594037927936 (2^56)"

// Rounds decimal `text` to `places` digits after the point into `out`: the
// value read by ParseReal is rounded at `places` decimals to nearest, ties to
// even (on the stored binary value: "2.675" gives "2.67", "0.135" gives
// "0.14"), written by FormatReal with 8 places and keepZeros, and cut
// `places` characters after the point.
//
// Outside the designed range (places 1..8): places below 1 count as 1,
// above 8 as 8. The texts FormatReal gives outside its range ("inf", "-inf",
// "nan", the exponent form) are read as the values they stand for, and values
// that are not finite or of magnitude 2^56 and more are written by FormatReal
// with `places` places directly, so "inf" stays "inf" and "1.23456789e+20"
// to 2 places gives "1.23e+20". Every result fits in kRealTextSize bytes.
void RoundToPlaces(const char* text, char* out, int places, int keepZeros);

// Room for the longest text FormatReal and RoundToPlaces write: a sign, 17
// integer digits, the point, 9 places and the terminator. The texts outside
// the designed range ("-inf", "nan", the exponent form) are shorter.
enum { kRealTextSize = 29 };

// The forms the program calls: the same conversions into an array whose size
// they see, so that an array shorter than kRealTextSize does not compile
// instead of being overrun.
template <int N>
inline void FormatRealSized(const double* value, char (&out)[N], int places, int keepZeros) {
    static_assert(N >= kRealTextSize, "a real's text needs kRealTextSize bytes");
    FormatReal(value, out, places, keepZeros);
}
template <int N>
inline void RoundToPlacesSized(const char* text, char (&out)[N], int places, int keepZeros) {
    static_assert(N >= kRealTextSize, "a real's text needs kRealTextSize bytes");
    RoundToPlaces(text, out, places, keepZeros);
}
