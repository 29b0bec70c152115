// The presentation shown at start-up and by "À propos": the product word, the program's name,
// closed by its button or after three seconds.
#pragma once

#include <QDialog>

namespace htwoc {

struct TextesFenetres;

class TFormPresentation : public QDialog {
  Q_OBJECT
 public:
  TFormPresentation(QWidget* parent, const TextesFenetres& tu);
};

// "Version details": the program's version, path, internal version and file date and time; empty
// when the program file cannot be read.
QString texteVersion(const TextesFenetres& tu, const QString& programme);

}  // namespace htwoc
