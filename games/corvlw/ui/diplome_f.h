// The diploma of a won series: the player's name, the levels passed and the score inside an oval
// frame on a tiled background, printable.
#pragma once

#include <QDialog>

class QLabel;

namespace corvlw {

class TfrmDiplome : public QDialog {
  Q_OBJECT
 public:
  TfrmDiplome(const QString& joueur, const QString& serie, int numeroNiveau, int scoreTotal,
              QWidget* parent = nullptr);

  QLabel* LabelNomJoueur = nullptr;
  QLabel* LabelNbNiveaux = nullptr;
  QLabel* LabelNomSerie = nullptr;
  QLabel* LabelScore = nullptr;

 public slots:
  void RubriqueImprimerClick();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void placerLigne(const QList<QLabel*>& labels, int haut);
  QLabel* texte(const QString& t);
  QLabel* valeur(const char* nom, const QString& t);
};

}  // namespace corvlw
