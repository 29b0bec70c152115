// Number formatting as the French games show it, and printf-style formatting that never takes
// outside text as a format.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace commun {

// Nearest integer, halfway cases to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int64_t arrondiPair(double v);

// Fixed decimals with a decimal comma: reelFr(3.14159, 2) == "3,14".
std::string reelFr(double v, int decimales);

// Thousands grouped by `separateur`: entierMilliers(1234567) == "1 234 567".
std::string entierMilliers(int64_t v, std::string_view separateur = " ");

// One argument of `formater`.
using ArgFormat = std::variant<int64_t, double, std::string_view>;
struct Arg {
  ArgFormat v;
  Arg(int x) : v(static_cast<int64_t>(x)) {}
  Arg(long x) : v(static_cast<int64_t>(x)) {}
  Arg(long long x) : v(static_cast<int64_t>(x)) {}
  Arg(unsigned x) : v(static_cast<int64_t>(x)) {}
  Arg(double x) : v(x) {}
  Arg(const char* s) : v(std::string_view(s)) {}
  Arg(std::string_view s) : v(s) {}
  Arg(const std::string& s) : v(std::string_view(s)) {}
};

// Replaces %s, %d, %u, %x, %X, %f and %e directives (with flags "-", "0", a width and a precision:
// "%5.2f", "%-10s", "%02d") by the arguments in order, and "%%" by "%". Reals use a decimal comma
// when `virguleDecimale`. A missing argument gives an empty text; argument text is copied as it is.
std::string formater(std::string_view modele, std::initializer_list<Arg> args, bool virguleDecimale = true);

}  // namespace commun
