// TFormFeuilleMatch: the match sheet of the game in progress, one coloured row per turn, with its
// totals line underneath.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QTextEdit;

namespace korventil {

class TFeuilleMatch;

class TFormFeuilleMatch : public QWidget {
  Q_OBJECT
 public:
  explicit TFormFeuilleMatch(const TFeuilleMatch& feuille, QWidget* parent = nullptr);

  // Shows the sheet's rows and status line again.
  void actualiser();
  QString texte() const;
  QString statut() const;
  // Never wider than the layout's rows (it can be narrowed, not stretched past them), and grown to
  // show every row; it never shrinks here.
  void ajusterTaille();
  // Keys the sheet does not use go to the main window (square entry) or the rack (digits, "*").
  std::function<bool(QKeyEvent*)> transmettreTouche;

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  const TFeuilleMatch& feuille_;
  QTextEdit* zone_ = nullptr;
  QLabel* barre_ = nullptr;
};

}  // namespace korventil
