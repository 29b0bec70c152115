// Window tests: documents, addresses and mail links are recorded instead of opened, for as long as
// the object lives (also after a failed check).
#pragma once

#include <QList>
#include <QUrl>

namespace commun::test {

class OuverturesInterceptees {
 public:
  // Each opening succeeds when `reussir`, else the desktop is taken to have refused it.
  explicit OuverturesInterceptees(bool reussir = true);
  ~OuverturesInterceptees();
  OuverturesInterceptees(const OuverturesInterceptees&) = delete;
  OuverturesInterceptees& operator=(const OuverturesInterceptees&) = delete;

  const QList<QUrl>& urls() const { return urls_; }

 private:
  QList<QUrl> urls_;
};

}  // namespace commun::test
