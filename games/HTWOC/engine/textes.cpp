// Filling the models of the rules' texts.
#include "engine/textes.h"

namespace htwoc {

std::string remplir(std::string_view modele, std::initializer_list<commun::Arg> args) {
  // Our models write longs as "%ld"; the shared formatter knows "%d".
  std::string m;
  m.reserve(modele.size());
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] == '%' && i + 2 < modele.size() + 0 && modele[i + 1] == 'l' && modele[i + 2] == 'd') {
      m += "%d";
      i += 2;
    } else {
      m += modele[i];
    }
  }
  return commun::formater(m, args, false);
}

}  // namespace htwoc
