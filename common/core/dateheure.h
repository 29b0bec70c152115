// Dates and times as the games store them (Delphi date-times) and a clock that tests can replace.
#pragma once

#include <cstdint>
#include <string>

namespace commun {

struct DateHeure {
  int annee = 1899, mois = 12, jour = 30;
  int heure = 0, minute = 0, seconde = 0, milliseconde = 0;
  bool operator==(const DateHeure&) const = default;
};

// Days since 1899-12-30 with the time of day as fraction (negative dates as Delphi encodes them).
double versDateDelphi(const DateHeure& d);
DateHeure depuisDateDelphi(double valeur);
// Day of week, 1 = Sunday .. 7 = Saturday (Delphi's DayOfWeek).
int jourDeSemaine(double valeur);

// Local time and a monotonic millisecond tick. Engines read time only through this.
class Horloge {
 public:
  virtual ~Horloge() = default;
  virtual DateHeure maintenant() const = 0;
  virtual int64_t tickMs() const = 0;
  double maintenantDelphi() const { return versDateDelphi(maintenant()); }
};

class HorlogeSysteme : public Horloge {
 public:
  DateHeure maintenant() const override;
  int64_t tickMs() const override;
};

// A clock that shows what the test sets.
class HorlogeFixe : public Horloge {
 public:
  DateHeure date;
  int64_t tick = 0;
  DateHeure maintenant() const override { return date; }
  int64_t tickMs() const override { return tick; }
};

}  // namespace commun
