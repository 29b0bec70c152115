/*
 * Records each requested URL through a hook tied to this object's address, which the destructor
 * therefore removes.
 */
#include "test/ouvertures_interceptees.h"

#include "qt/shell.h"

namespace commun::test {

OuverturesInterceptees::OuverturesInterceptees(bool reussir) {
  intercepterOuvertures([this, reussir](const QUrl& url) {
    urls_.append(url);
    return reussir;
  });
}

OuverturesInterceptees::~OuverturesInterceptees() { intercepterOuvertures({}); }

}  // namespace commun::test
