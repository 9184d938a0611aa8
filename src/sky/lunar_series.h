#pragma once

#include <span>

namespace mirenza {

// One periodic term of the Moon's place: the argument is the multiples of the mean elongation
// D, the sun's mean anomaly M, the Moon's mean anomaly M' and its argument of latitude F; the
// coefficients are of the sine in longitude or latitude (10^-6 degrees) and of the cosine in
// distance (metres).
struct LunarTerm {
    int d;
    int m;
    int mPrime;
    int f;
    double sine;
    double cosine;
};

// The truncated ELP-2000/82 series: longitude and distance, and latitude (sine only).
extern const std::span<const LunarTerm> kLunarLongitudeDistanceTerms;
extern const std::span<const LunarTerm> kLunarLatitudeTerms;

}  // namespace mirenza
