// The presentation.
#include "ui/presentation_f.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/edition.h"
#include "qt/messages.h"

namespace htwoc {

namespace {

// Builds a small frameless dialog that dismisses itself, and composes the version text that one of
// its buttons shows. The constructor lays out the letter tiles, the wording and two buttons, then
// arms a single-shot timer; the timer and the first button both end in accept(). The version
// button stops that timer before it calls texteVersion, so the dialog does not vanish underneath
// the message box.
constexpr const char* VERSION_FICHIER = "1.0.0";
// The adjacent literals join at compile time. QT_VERSION_STR names the Qt headers used for the
// build, not the library loaded at run time.
constexpr const char* VERSION_INTERNE = "1.0.0 Qt " QT_VERSION_STR;

}  // namespace

QString texteVersion(const TextesFenetres& tu, const QString& programme) {
  const QFileInfo info(programme);
  // An empty string is the failure signal: the version button tests isEmpty() to choose a warning
  // instead of the details.
  if (!info.exists()) return {};
  const QDateTime quand = info.lastModified();
  // One arg() call with five arguments substitutes in a single pass, so a path that itself
  // contains "%3" is inserted as it is. Chained calls would replace that "%3" with the internal
  // version.
  return QString::fromUtf8(tu.modeleVersion)
      .arg(QString::fromLatin1(VERSION_FICHIER), programme, QString::fromLatin1(VERSION_INTERNE),
           quand.toString(QStringLiteral("dd/MM/yyyy")), quand.toString(QStringLiteral("HH:mm:ss")));
}

TFormPresentation::TFormPresentation(QWidget* parent, const TextesFenetres& tu)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Prs"));
  setWindowTitle(tu.titrePlateau);
  auto* v = new QVBoxLayout(this);
  auto* lettres = new QHBoxLayout;
  const QString mot = QStringLiteral("HALTIMOR");
  for (QChar c : mot) {
    auto* l = new QLabel(QString(c), this);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(32, 32);
    l->setStyleSheet(
        QStringLiteral("background:#008000;color:white;font-weight:bold;font-size:20px;"
                       "border:1px solid black"));
    lettres->addWidget(l);
  }
  v->addLayout(lettres);
  auto* texte = new QLabel(tu.aPrepausTexte, this);
  texte->setAlignment(Qt::AlignCenter);
  texte->setWordWrap(true);
  v->addWidget(texte);
  auto* clavar = new QPushButton(tu.clavarPresentation, this);
  clavar->setObjectName(QStringLiteral("ok"));
  auto* version = new QPushButton(tu.detailVersion, this);
  version->setObjectName(QStringLiteral("version"));
  // Without this the button would be auto-default like others in a QDialog, and Enter could
  // trigger it when it has the focus.
  version->setAutoDefault(false);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(clavar);
  boutons->addWidget(version);
  boutons->addStretch();
  v->addLayout(boutons);
  connect(clavar, &QPushButton::clicked, this, &QDialog::accept);
  auto* fermeture = new QTimer(this);
  fermeture->setSingleShot(true);
  connect(fermeture, &QTimer::timeout, this, &QDialog::accept);
  fermeture->start(3000);
  // The lambda keeps a reference to tu, so the texts must outlive the dialog; the timer is a child
  // of the dialog and lives as long as it does.
  connect(version, &QPushButton::clicked, this, [this, fermeture, &tu] {
    fermeture->stop();  // the details stay until read
    const QString texte = texteVersion(tu, QCoreApplication::applicationFilePath());
    if (texte.isEmpty())
      commun::avertir(this, tu.versionIntrouvable);
    else
      commun::informer(this, texte, tu.titreVersion);
  });
  // Always centred on the board window: its position is never restored.
  if (parent) {
    // The layout's size must be applied first, because rect().center() is half the dialog's size
    // and would otherwise shift the dialog off centre. With no parent, placement is left to the
    // window system.
    adjustSize();
    move(parent->frameGeometry().center() - rect().center());
  }
}

}  // namespace htwoc
