// Settings dialogs of the computer players: messages during their turns, their purchase requests.
#pragma once

#include <QDialog>

#include "engine/partie.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace htwoc {

struct TextesFenetres;

// Closing the dialog changes nothing by itself: the caller calls appliquer() after acceptance. The
// texts are held by reference and must outlive it.
class TFormMessagesAutomates : public QDialog {
  Q_OBJECT
 public:
  TFormMessagesAutomates(QWidget* parent, const TextesFenetres& tu, const Options& options);
  // Stores the choices (only after OK).
  void appliquer(Options& options) const;
  QSlider* delai() const { return delai_; }
  QLabel* texteDelai() const { return texteDelai_; }

 private:
  void majTexte();
  const TextesFenetres& tu_;
  QSlider* delai_ = nullptr;
  QLabel* texteDelai_ = nullptr;
  QCheckBox* sansInfo_ = nullptr;
  QCheckBox* interruption_ = nullptr;
};

class TFormDemandesAutomates : public QDialog {
  Q_OBJECT
 public:
  TFormDemandesAutomates(QWidget* parent, const TextesFenetres& tu, int politique);
  int politique() const { return politique_; }
  // No range check: the id less 41 indexes radios_ directly.
  QRadioButton* radio(int id) const;  // 41..47

 private:
  void choisir(int id);
  void majRadios();
  // Packed as frequency * 4 + second choice * 2 + third choice, with frequency 0 to 2. So 6 means
  // frequency 1, second choice 1, third choice 0.
  int politique_;
  std::array<QRadioButton*, 7> radios_{};
};

}  // namespace htwoc
