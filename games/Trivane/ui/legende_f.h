// The legend: what each picture of the board means, for each team.
#pragma once

#include <QPointer>
#include <QWidget>

#include <QAction>

namespace trivane {

class TfrmLegende : public QWidget {
  Q_OBJECT
 public:
  // `fenetre` is the main window, whose "Légende..." item `rubrique` the legend keeps checked.
  TfrmLegende(QWidget* fenetre, QAction* rubrique = nullptr);
  void definirRubrique(QAction* rubrique) { rubrique_ = rubrique; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QWidget* fenetre_;
  QPointer<QAction> rubrique_;
};

}  // namespace trivane
