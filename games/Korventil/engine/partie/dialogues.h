// What the game asks or tells the player in the middle of a rule; the windows implement it, tests script it.
#pragma once

#include <string>

namespace korventil {

class DialoguesPartie {
 public:
  virtual ~DialoguesPartie() = default;
  // The joker-letter question. `motPartiel` is the word built so far followed by "?". Answers the
  // letter code chosen (2..the edition's last code), or a negative value when the player cancels.
  virtual int demanderLettreJoker(const std::string& motPartiel) = 0;
  // A warning message box with no owner window.
  virtual void avertir(const std::string& texte, const std::string& titre) = 0;
};

}  // namespace korventil
