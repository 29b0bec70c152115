/*
 * Records file dialogs along two paths: the shared hook notes a dialog and returns the next queued
 * answer, while a polling timer notes and rejects a modal QFileDialog that did not go through the
 * hook. Both feed the same list. A second class moves the process to another folder and back.
 */
#include "test/fichiers_interceptes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "core/chemins.h"
#include "qt/dialogues_fichiers.h"

namespace commun::test {

FichiersInterceptes::FichiersInterceptes() {
  oublierDossierDialogues();
  intercepterDialoguesFichiers([this](QFileDialog& d) {
    noter(d);
    if (reponses_.empty()) return QString();
    const QString r = reponses_.front();
    reponses_.pop_front();
    return r;
  });
  QObject::connect(&guet_, &QTimer::timeout, [this] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      noter(*d);
      d->reject();
    }
  });
  // A modal dialog runs its own event loop, so this timer still fires while the test is blocked
  // inside it.
  guet_.start(20);
}

void FichiersInterceptes::noter(const QFileDialog& d) {
  const QString dossier = QDir::cleanPath(d.directory().absolutePath());
  QString propose;
  // An offered name is what the save dialog's name field holds.
  if (d.acceptMode() == QFileDialog::AcceptSave && !d.selectedFiles().isEmpty())
    propose = QDir::cleanPath(d.selectedFiles().first());
  vus_.push_back({d.windowTitle(), dossier, propose, d.acceptMode() == QFileDialog::AcceptSave});
}

FichiersInterceptes::~FichiersInterceptes() {
  // The hook captures this object and must be gone before its members are.
  intercepterDialoguesFichiers({});
  oublierDossierDialogues();
}

QStringList FichiersInterceptes::dossiers() const {
  QStringList l;
  for (const auto& v : vus_) l << v.dossier;
  return l;
}

// The current folder is saved in the initialiser, before the body changes it.
LanceDepuis::LanceDepuis(const QString& dossier) : courant_(QDir::currentPath()) {
  QDir::setCurrent(dossier);
  definirDossierProgramme(dossier.toStdString());
}

LanceDepuis::~LanceDepuis() {
  QDir::setCurrent(courant_);
  definirDossierProgramme({});
}

}  // namespace commun::test
