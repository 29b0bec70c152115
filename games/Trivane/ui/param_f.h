// The new-game dialog: two or three teams, which of them the computer plays, then their heuristics.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QRadioButton;

namespace trivane {

class TPartie;
class TPastille;

class TfrmParametres : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmParametres(QWidget* parent = nullptr);

  // Shows the dialog for the running game `actuelle`; on OK `nouvelle` holds the new game, set up
  // and with its heuristics approved. On Cancel (here or in the heuristics dialog) nothing changes.
  int Executer(const TPartie& actuelle, TPartie& nouvelle);

  QRadioButton* radioNbJoueurs(int nb) const { return nb == 3 ? radio3_ : radio2_; }
  QCheckBox* checkBox(int equipe) const { return cases_[static_cast<size_t>(equipe)]; }

 public slots:
  void RadioGroupNbJoueursClick();
  void ButtonOkClick();

 private:
  void FormShow(const TPartie& actuelle);

  QRadioButton* radio2_ = nullptr;
  QRadioButton* radio3_ = nullptr;
  std::array<QCheckBox*, 4> cases_{};
  std::array<TPastille*, 4> pastilles_{};
  TPartie* nouvelle_ = nullptr;
};

}  // namespace trivane
