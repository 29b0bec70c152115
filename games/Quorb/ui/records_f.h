// The records window: the record game's sheet beside the best score of each category.
#pragma once

#include <QDialog>
#include <array>

#include "engine/records.h"
#include "ui/noms_feuille.h"

class QLabel;

namespace quorb {

class TFormRecords : public QDialog {
  Q_OBJECT
 public:
  // Shows `records`, which must outlive the window; it is read again each time the window opens.
  explicit TFormRecords(const Records& records, QWidget* parent = nullptr);

  // Fills the labels from the records.
  void FormShow();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* creerLabel(const QString& nom, const QRect& zone, const QColor& couleur);

  const Records& records_;
  // By name index; the totals have no category record.
  std::array<QLabel*, NB_NOMS> labelsPartie_{};
  std::array<QLabel*, NB_NOMS> labelsCombinaison_{};
};

}  // namespace quorb
