// Window tests: file dialogs are recorded and answered instead of shown, for as long as the object
// lives (also after a failed check). Each test starts as a fresh run: no folder remembered. A file
// dialog opened around the shared one is recorded too, and cancelled, so that it cannot hang a test.
#pragma once

#include <QString>
#include <QTimer>
#include <deque>
#include <vector>

class QFileDialog;

namespace commun::test {

struct DialogueFichierVu {
  QString titre;
  // The folder it opened in, and the file it offered (a full path, empty when none).
  QString dossier;
  QString propose;
  bool enregistrer = false;
};

class FichiersInterceptes {
 public:
  FichiersInterceptes();
  ~FichiersInterceptes();
  FichiersInterceptes(const FichiersInterceptes&) = delete;
  FichiersInterceptes& operator=(const FichiersInterceptes&) = delete;

  // The next dialogs get these answers in order (a bare name lies in the dialog's folder), then
  // are cancelled.
  void repondre(const QString& fichier) { reponses_.push_back(fichier); }

  const std::vector<DialogueFichierVu>& vus() const { return vus_; }
  QStringList dossiers() const;

 private:
  void noter(const QFileDialog& d);

  std::vector<DialogueFichierVu> vus_;
  std::deque<QString> reponses_;
  QTimer guet_;
};

// The program as started from `dossier` (a folder of its own, such as a read-only install): that
// folder is the working folder and the program folder for as long as the object lives.
class LanceDepuis {
 public:
  explicit LanceDepuis(const QString& dossier);
  ~LanceDepuis();
  LanceDepuis(const LanceDepuis&) = delete;
  LanceDepuis& operator=(const LanceDepuis&) = delete;

 private:
  QString courant_;
};

}  // namespace commun::test
