// The landing statistics: which player, counts, percentages or order, painted over the board.
#pragma once

#include <QDialog>

#include "engine/partie.h"

class QLabel;
class QPushButton;

namespace htwoc {

struct TextesFenetres;
class ZonePlateau;

class TFormStatistiques : public QDialog {
  Q_OBJECT
 public:
  TFormStatistiques(QWidget* parent, const TextesFenetres& tu, const Partie& partie, ZonePlateau& zone,
                    int joueur);

 protected:
  void done(int resultat) override;

 private:
  void majNom();
  const Partie& partie_;
  ZonePlateau& zone_;
  QLabel* nom_ = nullptr;
  QPushButton* escondre_ = nullptr;
  int modeRetenu_ = 123;
  const TextesFenetres& tu_;
};

}  // namespace htwoc
