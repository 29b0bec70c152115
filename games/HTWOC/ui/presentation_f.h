// The presentation shown at start-up and by "À propos": the product word, the program's name,
// closed by its button or after three seconds.
#pragma once

#include <QDialog>

namespace htwoc {

struct TextesUi;

class TFormPresentation : public QDialog {
  Q_OBJECT
 public:
  TFormPresentation(QWidget* parent, const TextesUi& tu);
};

}  // namespace htwoc
