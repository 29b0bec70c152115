// TFormSolutions: the retained solutions of the turn, ordered by preference, for the player to preview
// on the board and pick; Escape hands over to the proposal window.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;

namespace korventil {

class TListeSolutions;
class TSolution;

class TFormSolutions : public QDialog {
  Q_OBJECT
 public:
  explicit TFormSolutions(QWidget* parent = nullptr);

  // Fills the list with "%4d. " and each text, sorted by order number then text; the label from its
  // first line's figures.
  void remplir(const TListeSolutions& retenues, const std::vector<int>& ordres, int top, int pourcentage,
               const QString& typeQualite, const QString& statut);
  // Index in the retained list of the selected item, or -1.
  int indiceChoisi() const;
  QListWidget* liste() const { return liste_; }
  QLabel* presentation() const { return presentation_; }

  // Shows a solution on the board (null: removes the preview).
  std::function<void(const TSolution*)> apercu;
  // Shift+Ctrl+D: the definition lookup over the list.
  std::function<void()> definition;

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void hideEvent(QHideEvent* evenement) override;

 private:
  const TListeSolutions* retenues_ = nullptr;
  QLabel* presentation_ = nullptr;
  QListWidget* liste_ = nullptr;
  QLabel* statut_ = nullptr;
};

}  // namespace korventil
