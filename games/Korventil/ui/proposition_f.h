// TFormPropositionPose: the player composes, tile by tile, the placement to lay at the end of a turn,
// then chooses its direction and starting square and places it. The checks are the caller's.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korventil {

class TPartie;

class TFormPropositionPose : public QDialog {
  Q_OBJECT
 public:
  // `rack` is the rack window's ten slots; the composed tiles come first in `Jetons`.
  TFormPropositionPose(const TPartie& partie, const std::array<uint8_t, 11>& rack, uint8_t premier,
                       uint8_t dernier, QWidget* parent = nullptr);

  std::array<uint8_t, 11> Jetons{};
  uint8_t DernierJeton = 1;  // the next free slot while composing

  // Checks and scores the placement; false keeps the window open.
  // Shift+Ctrl+D on "Placer": the definition lookup.
  std::function<void()> definition;
  std::function<bool(int colonne, int ligne, uint8_t direction, const std::array<uint8_t, 11>& jetons,
                     uint8_t dernier)>
      valider;

  void definirPosition(int colonne, int ligne, uint8_t direction);
  // Composes the rack window's selected range.
  void proposerCoupJoueur();
  bool taper(QChar lettre);
  // Types the tile whose display spelling is `texte` ("A", "Ch", "?" for a joker); false when none is left.
  bool taperTexte(const QString& texte);
  // Types a whole display text (two-letter tiles as a capital and a lower-case letter): a fault of
  // spelling or a tile not left is shown and nothing is typed.
  bool taperAffichage(const QString& texte);
  // The field where an edition with two-letter tiles takes a typed display text (null otherwise).
  QLineEdit* saisie() const { return saisie_; }
  void effacer();
  void finir();
  bool placer();
  QString pose() const;
  QString reliquat() const;
  bool compositionFinie() const { return fini_; }

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // The display spelling of a tile; "?" for a joker whatever letter it was given.
  QString texteJeton(uint8_t jeton) const;
  void actualiser();
  void creerSaisie(QGridLayout* grille, QLabel* aide);

  const TPartie& partie_;
  std::array<uint8_t, 11> rack_;
  uint8_t premier_, dernier_;
  bool fini_ = false;
  QLabel* pose_ = nullptr;
  QLabel* reliquat_ = nullptr;
  QLabel* chevalet_ = nullptr;
  QButtonGroup* direction_ = nullptr;
  QComboBox* colonne_ = nullptr;
  QComboBox* ligne_ = nullptr;
  QPushButton* placer_ = nullptr;
  QPushButton* proposer_ = nullptr;
  QLineEdit* saisie_ = nullptr;
};

}  // namespace korventil
