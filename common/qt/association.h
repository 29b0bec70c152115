// Per-user registration of a program's file type, the freedesktop way: a shared-mime-info type and
// a .desktop entry whose command receives the file (%f). Never system-wide.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/resultat.h"

namespace commun {

struct TypeFichier {
  QString programme;    // "Ulvan": names the files we write
  QString extension;    // without the dot: "zv²"
  QString typeMime;     // "application/x-ulvan-partie"
  QString description;  // "Partie de Ulvan"
  QString executable;   // absolute path of the program
  QString icone;        // optional: icon name or absolute path
  // Further verbs (a conversion command...): label and the argument put before %f.
  struct Verbe {
    QString identifiant;  // "conv"
    QString libelle;      // "Convertir en texte"
    QString argument;     // "*"
  };
  QList<Verbe> verbes;
};

// Writes $XDG_DATA_HOME/mime/packages/qrtz-<programme>.xml and
// $XDG_DATA_HOME/applications/qrtz-<programme>.desktop when missing or different, then refreshes
// the desktop's databases where their tools are installed. A failure with a French reason when a
// file cannot be written; `modifie` tells whether anything was written.
Resultat enregistrerTypeFichier(const TypeFichier& type, bool* modifie = nullptr);
// True when this user already has the desktop entry of `type` (whatever it holds).
bool typeFichierEnregistre(const TypeFichier& type);

// The two texts written (for tests).
QString contenuMime(const TypeFichier& type);
QString contenuDesktop(const TypeFichier& type);

}  // namespace commun
