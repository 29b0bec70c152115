/*
 * Records each message box through a hook that captures the object, so the destructor unhooks it.
 * The default answer is read when a box arrives: changing it affects later boxes once the queue is
 * empty.
 */
#include "test/messages_interceptes.h"

namespace commun::test {

MessagesInterceptes::MessagesInterceptes(Reponse parDefaut) : par_defaut_(parDefaut) {
  intercepterMessages([this](TypeMessage type, const QString& texte, const QString& titre) {
    recus_.push_back({type, texte, titre});
    if (reponses_.empty()) return par_defaut_;
    const Reponse r = reponses_.front();
    reponses_.pop_front();
    return r;
  });
}

MessagesInterceptes::~MessagesInterceptes() { intercepterMessages({}); }

MessageRecu MessagesInterceptes::dernier() const {
  return recus_.empty() ? MessageRecu{TypeMessage::Information, {}, {}} : recus_.back();
}

}  // namespace commun::test
