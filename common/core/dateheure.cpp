/*
 * Converts between calendar fields and a day count with a time fraction, and reads the system
 * clocks. Both directions go through whole days since 1970-01-01, shifted by a constant to the
 * 1899-12-30 origin. The calendar work uses integers only, in 400-year blocks of 146097 days, with
 * years that start in March so that the leap day falls last.
 */
#include "dateheure.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace commun {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t joursDepuisEpoque(int64_t a, int64_t m, int64_t j) {
  // January and February belong to the previous March-based year.
  a -= m <= 2;
  const int64_t ere = (a >= 0 ? a : a - 399) / 400;
  const int64_t ae = a - ere * 400;
  // Day within the March-based year, from 0: for 30 December, (153 * 9 + 2) / 5 = 275, plus 29
  // gives 304.
  const int64_t jda = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
  const int64_t jde = ae * 365 + ae / 4 - ae / 100 + jda;
  return ere * 146097 + jde - 719468;
}

void dateCivile(int64_t z, int& a, int& m, int& j) {
  z += 719468;
  // Rounds toward minus infinity, so jde stays in 0..146096 for days before the origin too.
  const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t jde = z - ere * 146097;
  // The corrections take out leap days before dividing, so the last day of a block does not spill
  // into a new year: 146096 gives 145999 / 365 = 399.
  const int64_t ae = (jde - jde / 1460 + jde / 36524 - jde / 146096) / 365;
  const int64_t jda = jde - (365 * ae + ae / 4 - ae / 100);
  const int64_t mp = (5 * jda + 2) / 153;
  j = static_cast<int>(jda - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  a = static_cast<int>(ae + ere * 400 + (m <= 2));
}

const int64_t kDecalage = joursDepuisEpoque(1899, 12, 30);

}  // namespace

double versDateDelphi(const DateHeure& d) {
  const double jours = static_cast<double>(joursDepuisEpoque(d.annee, d.mois, d.jour) - kDecalage);
  const double fraction =
      (((d.heure * 60.0 + d.minute) * 60.0 + d.seconde) * 1000.0 + d.milliseconde) / 86400000.0;
  // Delphi stores dates before 1899-12-30 with a negative day and a positive time fraction.
  return jours >= 0 ? jours + fraction : jours - fraction;
}

DateHeure depuisDateDelphi(double valeur) {
  DateHeure r;
  // Out-of-range or non-finite values give the default date, 1899-12-30 at midnight, and never
  // reach the integer conversions below.
  if (!std::isfinite(valeur) || std::fabs(valeur) > 3.0e6) return r;
  const double jours = std::trunc(valeur);
  // The fraction counts forward whatever the sign: -1.25 is day -1 at 06:00.
  int64_t ms = std::llround(std::fabs(valeur - jours) * 86400000.0);
  int64_t j = static_cast<int64_t>(jours);
  // Rounding can reach a full day: 1.9999999999 gives 86400000 ms, which becomes day 2 at 00:00.
  if (ms >= 86400000) {
    ms -= 86400000;
    j += valeur >= 0 ? 1 : -1;
  }
  dateCivile(j + kDecalage, r.annee, r.mois, r.jour);
  r.heure = static_cast<int>(ms / 3600000);
  r.minute = static_cast<int>(ms / 60000 % 60);
  r.seconde = static_cast<int>(ms / 1000 % 60);
  r.milliseconde = static_cast<int>(ms % 1000);
  return r;
}

int jourDeSemaine(double valeur) {
  // Adding 7 keeps the remainder positive for negative days: day 1 gives 14 % 7 + 1 = 1, and day
  // -1 gives 12 % 7 + 1 = 6.
  const int64_t j = static_cast<int64_t>(std::trunc(valeur));
  // 1899-12-30 was a Saturday (7).
  return static_cast<int>(((j % 7) + 7 + 6) % 7) + 1;
}

DateHeure HorlogeSysteme::maintenant() const {
  using namespace std::chrono;
  const auto t = system_clock::now();
  const std::time_t s = system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&s, &tm);
  DateHeure d;
  d.annee = tm.tm_year + 1900;
  d.mois = tm.tm_mon + 1;
  d.jour = tm.tm_mday;
  d.heure = tm.tm_hour;
  d.minute = tm.tm_min;
  d.seconde = tm.tm_sec;
  // Taken from the same instant as the seconds, so the two cannot straddle a change of second.
  d.milliseconde = static_cast<int>(duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000);
  return d;
}

int64_t HorlogeSysteme::tickMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace commun
