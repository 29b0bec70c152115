// Window tests: message boxes are recorded and answered instead of shown, for as long as the object
// lives (also after a failed check).
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "qt/messages.h"

namespace commun::test {

struct MessageRecu {
  TypeMessage type;
  QString texte;
  QString titre;
};

class MessagesInterceptes {
 public:
  // Boxes get `reponses` in order, then `parDefaut`.
  explicit MessagesInterceptes(Reponse parDefaut = Reponse::Ok);
  ~MessagesInterceptes();
  MessagesInterceptes(const MessagesInterceptes&) = delete;
  MessagesInterceptes& operator=(const MessagesInterceptes&) = delete;

  void repondre(Reponse reponse) { reponses_.push_back(reponse); }
  void definirReponseParDefaut(Reponse reponse) { par_defaut_ = reponse; }

  const std::vector<MessageRecu>& recus() const { return recus_; }
  int nombre() const { return static_cast<int>(recus_.size()); }
  // The last box, or an empty one when none came.
  MessageRecu dernier() const;
  void oublier() { recus_.clear(); }

 private:
  std::vector<MessageRecu> recus_;
  std::deque<Reponse> reponses_;
  Reponse par_defaut_;
};

}  // namespace commun::test
