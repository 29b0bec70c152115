// TFormSituationJetons: where the tiles are (bag, rack, board), per letter and in the bag's draw
// order, each coloured by its place. Shown modally, closed by Escape, Enter or its menu.
#pragma once

#include <QDialog>

#include "engine/outils/situation_jetons.h"

class QLabel;
class QTextEdit;

namespace korventil {

class TFormSituationJetons : public QDialog {
  Q_OBJECT
 public:
  TFormSituationJetons(const SituationJetons& situation, const Edition& edition, QWidget* parent = nullptr);

  QTextEdit* ordreTirage() const { return ordre_; }
  // A label by its name ("LabelLegende1", "LabelSacA", "Label_", ...).
  QLabel* etiquette(const QString& nom) const;

  static QColor couleur(LieuJeton lieu);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void contextMenuEvent(QContextMenuEvent* evenement) override;

 private:
  QTextEdit* ordre_ = nullptr;
};

}  // namespace korventil
