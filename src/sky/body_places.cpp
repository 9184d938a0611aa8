/*
 * Computes where the Sun, the Moon and five planets stand as seen from the earth's centre at a
 * Unix time. solarSystemAt turns the time into Julian days of universal and then terrestrial time.
 * It sums the planetary series for the earth and each planet, corrects each planet for the light's
 * travel time, and evaluates a truncated lunar series. Every vector ends up on the J2000 mean
 * equator in astronomical units, and skyPointOf turns one into right ascension and declination in
 * degrees.
 */
#include "sky/body_places.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "sky/lunar_series.h"
#include "sky/planet_series.h"

namespace mirenza {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kRadiansPerArcsecond = kRadiansPerDegree / 3600;
constexpr double kJ2000 = 2451545.0;  // Julian day of 2000-01-01T12:00 TT
// The Julian day on which Unix time zero falls.
constexpr double kUnixEpoch = 2440587.5;
constexpr double kSecondsPerDay = 86400;
constexpr double kDaysPerCentury = 36525;
// Days that light needs to cross one astronomical unit, used for the planets' light time.
constexpr double kLightDaysPerAu = 0.0057755183;
constexpr double kKilometresPerAu = 149597870.7;

Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Terrestrial time less universal time, in seconds, by the polynomials of Espenak and Meeus.
double deltaT(double julianDayUt) {
    // The fractional year picks the polynomial, and each range stops short of its bound, so 2005.0
    // already takes the next one. Example: at year 2025, t = 25 gives 62.92 + 8.054 + 3.493, about
    // 74.47 seconds.
    const double year = 2000 + (julianDayUt - kJ2000 - 14) / 365.24217;
    if (year < 1961) {
        const double t = year - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (year < 1986) {
        const double t = year - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (year < 2005) {
        const double t = year - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 +
                                          t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (year < 2050) {
        const double t = year - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    // From 2050 on, a parabola in centuries since 1820 is used, less a correction that shrinks to
    // zero at 2150 and stays zero after it.
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * std::max(0.0, 2150 - year);
}

// Each entry of the series holds the cosine terms of one power of time: the first entry is
// multiplied by 1, the second by millennia, the third by millennia squared, and so on.
double sumPowers(PowerSeries series, double millennia) {
    double sum = 0;
    double power = 1;
    for (const auto& terms : series) {
        double part = 0;
        for (const PeriodicTerm& term : terms) {
            part += term.amplitude * std::cos(term.phase + term.frequency * millennia);
        }
        sum += part * power;
        power *= millennia;
    }
    return sum;
}

// VSOP87's ecliptic and equinox of J2000 turned onto the J2000 mean equator (the FK5 frame).
Vector3 equatorialFromVsop(Vector3 v) {
    return {v.x + 0.000000440360 * v.y - 0.000000190919 * v.z,
            -0.000000479966 * v.x + 0.917482137087 * v.y - 0.397776982902 * v.z,
            0.397776982902 * v.y + 0.917482137087 * v.z};
}

// The series give longitude and latitude in radians and the radius in astronomical units; they are
// made rectangular on the ecliptic before the change of frame.
Vector3 heliocentric(Planet planet, double millennia) {
    const PlanetSeries& series = planetSeries(planet);
    const double longitude = sumPowers(series.longitude, millennia);
    const double latitude = sumPowers(series.latitude, millennia);
    const double radius = sumPowers(series.radius, millennia);
    return equatorialFromVsop({radius * std::cos(latitude) * std::cos(longitude),
                               radius * std::cos(latitude) * std::sin(longitude),
                               radius * std::sin(latitude)});
}

// Frame rotations: the same vector on axes turned by `angle` about x, y or z.
Vector3 turnedAboutX(Vector3 v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x, c * v.y + s * v.z, -s * v.y + c * v.z};
}
Vector3 turnedAboutZ(Vector3 v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * v.x + s * v.y, -s * v.x + c * v.y, v.z};
}
Vector3 turnedAboutY(Vector3 v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * v.x - s * v.z, v.y, s * v.x + c * v.z};
}

// The mean equator and equinox of the date `centuries` from J2000 back onto those of J2000
// (the precession of IAU 1976).
Vector3 precessedToJ2000(Vector3 v, double centuries) {
    const double t = centuries;
    // Each angle is a polynomial in arcseconds of Julian centuries, turned into radians; they are
    // applied as z, then -theta, then zeta, which reverses the rotations that carry J2000's frame
    // to the date's.
    const double zeta = (2306.2181 + (0.30188 + 0.017998 * t) * t) * t * kRadiansPerArcsecond;
    const double z = (2306.2181 + (1.09468 + 0.018203 * t) * t) * t * kRadiansPerArcsecond;
    const double theta = (2004.3109 - (0.42665 + 0.041833 * t) * t) * t * kRadiansPerArcsecond;
    return turnedAboutZ(turnedAboutY(turnedAboutZ(v, z), -theta), zeta);
}

// Coefficients start with the constant term; the sum is taken in degrees and returned in radians.
// Example: {119.75, 131.849} at t = 1 gives 251.599 degrees.
double degreesPolynomial(double t, std::initializer_list<double> coefficients) {
    double sum = 0;
    double power = 1;
    for (const double c : coefficients) {
        sum += c * power;
        power *= t;
    }
    return sum * kRadiansPerDegree;
}

// The Moon from the earth's centre on the mean equator and equinox of J2000.
Vector3 moonFromEarth(double centuries) {
    const double t = centuries;
    const double meanLongitude = degreesPolynomial(
        t, {218.3164477, 481267.88123421, -0.0015786, 1 / 538841.0, -1 / 65194000.0});
    const double elongation = degreesPolynomial(
        t, {297.8501921, 445267.1114034, -0.0018819, 1 / 545868.0, -1 / 113065000.0});
    const double sunAnomaly =
        degreesPolynomial(t, {357.5291092, 35999.0502909, -0.0001536, 1 / 24490000.0});
    const double moonAnomaly = degreesPolynomial(
        t, {134.9633964, 477198.8675055, 0.0087414, 1 / 69699.0, -1 / 14712000.0});
    const double latitudeArgument = degreesPolynomial(
        t, {93.2720950, 483202.0175233, -0.0036539, -1 / 3526000.0, 1 / 863310000.0});
    // These three angles feed only the additive terms of longitude and latitude below.
    const double a1 = degreesPolynomial(t, {119.75, 131.849});
    const double a2 = degreesPolynomial(t, {53.09, 479264.290});
    const double a3 = degreesPolynomial(t, {313.45, 481266.484});
    // Terms with the sun's anomaly shrink with the earth's orbit's eccentricity.
    const double eccentricity = 1 - 0.002516 * t - 0.0000074 * t * t;
    auto argument = [&](const LunarTerm& term) {
        return term.d * elongation + term.m * sunAnomaly + term.mPrime * moonAnomaly +
               term.f * latitudeArgument;
    };
    // A term with m of ±1 is scaled by the eccentricity once, one with ±2 by its square, and one
    // without m not at all.
    auto factor = [&](const LunarTerm& term) { return std::pow(eccentricity, std::abs(term.m)); };
    // Longitude and latitude are summed in millionths of a degree, as their conversions below
    // show.
    double longitude = 3958 * std::sin(a1) + 1962 * std::sin(meanLongitude - latitudeArgument) +
                       318 * std::sin(a2);
    double distance = 0;
    for (const LunarTerm& term : kLunarLongitudeDistanceTerms) {
        const double angle = argument(term);
        longitude += factor(term) * term.sine * std::sin(angle);
        distance += factor(term) * term.cosine * std::cos(angle);
    }
    double latitude =
        -2235 * std::sin(meanLongitude) + 382 * std::sin(a3) +
        175 * std::sin(a1 - latitudeArgument) + 175 * std::sin(a1 + latitudeArgument) +
        127 * std::sin(meanLongitude - moonAnomaly) - 115 * std::sin(meanLongitude + moonAnomaly);
    for (const LunarTerm& term : kLunarLatitudeTerms) {
        latitude += factor(term) * term.sine * std::sin(argument(term));
    }
    const double lambda = meanLongitude + longitude * 1e-6 * kRadiansPerDegree;
    const double beta = latitude * 1e-6 * kRadiansPerDegree;
    // The distance sum is in metres, hence the division by 1000 before it joins the kilometres;
    // the result is then turned into astronomical units.
    const double radius = (385000.56 + distance / 1000) / kKilometresPerAu;
    // On the ecliptic of the date, then its equator, then J2000's.
    const Vector3 ecliptic{radius * std::cos(beta) * std::cos(lambda),
                           radius * std::cos(beta) * std::sin(lambda), radius * std::sin(beta)};
    // The mean obliquity of the date; turning by its negative about x lays the ecliptic onto the
    // date's equator, and precession then carries that equator back to J2000's.
    const double obliquity =
        degreesPolynomial(t, {23.4392911111, -0.0130041667, -1.6389e-7, 5.0361e-7});
    return precessedToJ2000(turnedAboutX(ecliptic, -obliquity), t);
}

}  // namespace

double length(Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

SkyPoint skyPointOf(Vector3 v) {
    // Right ascension runs from 0 to below 360 degrees; declination uses hypot, so it stays
    // accurate near the poles.
    double ra = std::atan2(v.y, v.x) / kRadiansPerDegree;
    if (ra < 0) {
        ra += 360;
    }
    return {ra, std::atan2(v.z, std::hypot(v.x, v.y)) / kRadiansPerDegree};
}

SolarSystemPlaces solarSystemAt(UnixSeconds moment) {
    // Unix seconds become Julian days in universal time; for example, 0 gives 2440587.5.
    const double julianDayUt = kUnixEpoch + static_cast<double>(moment) / kSecondsPerDay;
    // deltaT returns seconds, so it is turned into days before it is added.
    const double julianDayTt = julianDayUt + deltaT(julianDayUt) / kSecondsPerDay;
    const double centuries = (julianDayTt - kJ2000) / kDaysPerCentury;
    // The planetary series run on Julian millennia, while the lunar and precession formulas run on
    // centuries.
    const double millennia = centuries / 10;

    SolarSystemPlaces places;
    const Vector3 earth = heliocentric(Planet::Earth, millennia);
    // The sun seen from the earth is the earth's heliocentric vector reversed.
    places.sunFromEarth = Vector3{} - earth;
    const Vector3 moon = moonFromEarth(centuries);
    // The Moon is stored from the earth and from the sun, with no light-time correction.
    places.bodies[static_cast<std::size_t>(SolarSystemBody::Moon)] = {moon, earth + moon};
    constexpr std::pair<SolarSystemBody, Planet> kPlanets[] = {
        {SolarSystemBody::Mercury, Planet::Mercury},
        {SolarSystemBody::Venus, Planet::Venus},
        {SolarSystemBody::Mars, Planet::Mars},
        {SolarSystemBody::Jupiter, Planet::Jupiter},
        {SolarSystemBody::Saturn, Planet::Saturn}};
    for (const auto& [body, planet] : kPlanets) {
        // The planet where it was when its light left it: two steps settle the light's time.
        Vector3 fromSun = heliocentric(planet, millennia);
        // Each step recomputes the planet at the moment its light left it, from the distance of
        // the previous estimate, while the earth stays at the moment itself. Example: 5 AU gives
        // about 0.0289 days, some 42 minutes earlier.
        for (int step = 0; step < 2; ++step) {
            const double lightDays = length(fromSun - earth) * kLightDaysPerAu;
            fromSun = heliocentric(planet, millennia - lightDays / (kDaysPerCentury * 10));
        }
        // Stored like the Moon's entry: the light-time place seen from the earth, then the same
        // place from the sun.
        places.bodies[static_cast<std::size_t>(body)] = {fromSun - earth, fromSun};
    }
    return places;
}

}  // namespace mirenza
