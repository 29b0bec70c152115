// A window of the main window that stays open beside it and closes only when the main window's
// toggle button asks it to.
#pragma once

#include <QDialog>
#include <QLabel>
#include <map>
#include <string>

namespace tallivan {

class FenetreAnnexe : public QDialog {
  Q_OBJECT
 public:
  explicit FenetreAnnexe(QWidget* parent);
  // Closes and frees the window (the toggle button has been raised).
  void fermer();
  // The text of a label by its name ("LabelTrouvesH"); empty when there is none.
  QString texteLabel(const QString& nom) const;

 protected:
  void closeEvent(QCloseEvent* evenement) override;
  void reject() override;
  QLabel* ajouterLabel(const QString& nom, const QString& texteInitial);
  // "Note : pour fermer cette fenêtre, appuyer sur le bouton " and the button's picture.
  QWidget* note(const QIcon& icone);
  void appliquer(const std::vector<std::pair<std::string, std::string>>& textes);

 private:
  bool fermeturePermise_ = false;
  std::map<QString, QLabel*> labels_;
};

}  // namespace tallivan
