// The arithmetic of screen scale, kept apart from the Windows side so that
// it is tested natively: a pixel amount laid out for 96 dpi, scaled by the
// ratio of two lengths (the dialog's base units now and at 96 dpi, or the
// screen's dpi and 96), and the picture set nearest to a screen's dpi.
//
// A ratio of two equal numbers gives every amount back unchanged, so at
// 96 dpi nothing moves by a pixel.
#pragma once

struct ScaleRatio {
    int Num; // the length now
    int Den; // the same length at 96 dpi
};

// amount * Num / Den, rounded to the nearest integer, halves away from zero
// (as MulDiv rounds). A ratio with Den <= 0 leaves the amount unchanged.
inline int ScaleAmount(int amount, ScaleRatio ratio) {
    if (ratio.Den <= 0 || ratio.Num == ratio.Den)
        return amount;
    long long product = (long long)amount * ratio.Num;
    long long den = ratio.Den;
    long long magnitude = product < 0 ? -product : product;
    long long q = (2 * magnitude + den) / (2 * den);
    return (int)(product < 0 ? -q : q);
}

// The screen scales the pictures are drawn for, in dpi; the first is the
// pictures' own size.
static const int kPictureDpis[] = {96, 120, 144, 192};
static const int kPictureDpiCount = sizeof kPictureDpis / sizeof kPictureDpis[0];

// The picture set for a screen of `dpi`: the nearest one, the larger at a
// tie (a slightly large picture still fits where a small one leaves a gap).
// At or below 96 dpi, and for an unknown dpi (0 or less), the 96-dpi set.
inline int NearestPictureDpi(int dpi) {
    int best = kPictureDpis[0];
    for (int i = 1; i < kPictureDpiCount; ++i) {
        int candidate = kPictureDpis[i];
        int dBest = dpi > best ? dpi - best : best - dpi;
        int dCandidate = dpi > candidate ? dpi - candidate : candidate - dpi;
        if (dCandidate <= dBest)
            best = candidate;
    }
    return dpi <= kPictureDpis[0] ? kPictureDpis[0] : best;
}
