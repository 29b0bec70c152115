// New-game dialog: board side, number of camps and the most letters a camp lays in one turn.
#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QRadioButton;

namespace ivrande {

class plateau;

class TFormParametres : public QDialog {
  Q_OBJECT
 public:
  // Preselects the running game's choices when there is one.
  explicit TFormParametres(const plateau* actuel, QWidget* parent = nullptr);

  int cote() const { return cote_; }
  int optionCamps() const;
  int maxLettres() const;

 public slots:
  void RadioButtonCoteClick(int cote);
  void RadioGroupNbMaxLettresAPlacerClick();
  void ButtonVuClick();

 private:
  QButtonGroup* camps_;
  QButtonGroup* maximum_;
  std::array<QRadioButton*, 6> cotes_{};
  int cote_ = 0;
};

}  // namespace ivrande
