/*
 * Computes the moment of an equinox and the Japanese calendar day it falls on. A polynomial in the
 * year gives a mean equinox, a sum of cosines corrects it, and subtracting Delta T takes the
 * result from Terrestrial Time to UTC before it is rounded to whole seconds. equinox_in_japan
 * builds on that instant and passes on its nullopt, so both functions share one year range.
 */
#include "calendar/equinox.h"

#include <cmath>
#include <numbers>

namespace parubo {

namespace {

using namespace std::chrono;

// Meeus, table 27.B: the mean equinox (Julian Ephemeris Day) for 1000-3000,
// in Y = (year - 2000) / 1000.
double mean_equinox(int year, Equinox which) {
    const double y = (year - 2000) / 1000.0;
    if (which == Equinox::march) {
        return 2451623.80984 + y * (365242.37404 + y * (0.05169 + y * (-0.00411 + y * -0.00057)));
    }
    return 2451810.21715 + y * (365242.01767 + y * (-0.11575 + y * (0.00337 + y * 0.00078)));
}

// Meeus, table 27.C: amplitude, phase (degrees) and rate (degrees per
// Julian century) of the periodic terms.
struct PeriodicTerm {
    double a, b, c;
};
constexpr PeriodicTerm kTerms[] = {
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
    {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
    {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
    {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
};

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The equinox in Julian Ephemeris Days (Terrestrial Time).
double equinox_jde(int year, Equinox which) {
    const double jde0 = mean_equinox(year, which);
    // Centuries of 36525 days since J2000.0, negative before 2000, to match the per-century rates
    // in kTerms.
    const double t = (jde0 - 2451545.0) / 36525.0;
    const double w = radians(35999.373 * t - 2.47);
    const double dl = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    double s = 0;
    for (const PeriodicTerm& term : kTerms) s += term.a * std::cos(radians(term.b + term.c * t));
    // The sum counts in hundred-thousandths of a day: the largest amplitude, 485, is worth about
    // 0.00485 days, or 7 minutes.
    return jde0 + 0.00001 * s / dl;
}

// Delta T = TT - UT in seconds at decimal year y: the polynomials of Espenak
// and Meeus (NASA's Five Millennium Canon of Solar Eclipses) for 1900 on.
double delta_t_seconds(double y) {
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 + t * -0.000197)));
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    // The last term shrinks to zero at 2150, so this branch meets the next one without a jump. For
    // March 2100, y is about 2100.21 and the result about 203 seconds.
    if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

// Julian days begin at noon, so a midnight ends in .5.
constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr double kSecondsPerDay = 86400;

}  // namespace

std::optional<sys_seconds> equinox_instant(int year, Equinox which) {
    if (year < kFirstEquinoxYear || year > kLastEquinoxYear) return std::nullopt;
    const double month = which == Equinox::march ? 3 : 9;
    // The middle of the month as a fraction of the year: about 0.208 for March, 0.708 for
    // September.
    const double decimal_year = year + (month - 0.5) / 12;
    const double unix_seconds =
        (equinox_jde(year, which) - kUnixEpochJulianDay) * kSecondsPerDay - delta_t_seconds(decimal_year);
    return sys_seconds{seconds{std::llround(unix_seconds)}};
}

std::optional<JapanEquinox> equinox_in_japan(int year, Equinox which) {
    const auto instant = equinox_instant(year, which);
    if (!instant) return std::nullopt;
    const sys_seconds japan = *instant + hours{9};
    // Rounding down matters before 1970, where the counts are negative and truncation toward zero
    // would give the following day. With nine hours added, an instant from 15:00 UTC on lands on
    // the next day in Japan.
    const sys_days day = floor<days>(japan);
    const auto minutes_after = duration_cast<minutes>(japan - day).count();
    return JapanEquinox{Date{day}, static_cast<int>(minutes_after)};
}

}  // namespace parubo
