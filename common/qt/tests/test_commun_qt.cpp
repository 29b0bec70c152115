// Window-layer services on the offscreen platform, in a throw-away HOME.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/chemins.h"
#include "qt/aide.h"
#include "qt/application.h"
#include "qt/association.h"
#include "qt/dialogues_fichiers.h"
#include "qt/icones.h"
#include "qt/impression.h"
#include "qt/lien.h"
#include "qt/messages.h"
#include "qt/progression.h"
#include "qt/shell.h"

using namespace commun;

namespace {

// Titles of the boxes sent while it lives.
struct MessagesVus {
  QStringList titres;
  // The lambda holds `this`, so the object must stay where it was built for as long as it lives.
  // The Ok it answers suits plain messages; demanderOuiNon would read it as "not Yes".
  MessagesVus() {
    intercepterMessages([this](TypeMessage, const QString&, const QString& titre) {
      titres << titre;
      return Reponse::Ok;
    });
  }
  // An empty function brings the real boxes back; otherwise the next message would call a lambda
  // whose object is gone.
  ~MessagesVus() { intercepterMessages({}); }
};

}  // namespace

// QTest runs the private slots in order within one process, so the interceptors, the remembered
// dialog folder and the program folder outlive a slot. A test that sets one of them puts it back
// before it ends, and a new test must do the same.
class TestCommunQt : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls this before the other slots. The two names differ on purpose, so that
  // nomAfficheHorsDesTitres can tell which one is used where.
  void initTestCase() {
    preparerApplication(*qobject_cast<QApplication*>(qApp), QStringLiteral("Essai"),
                        QStringLiteral("L'essai"));
  }

  void demarrage() {
    // A QLocale built without argument is the program's default one, so this checks what
    // preparerApplication installed and not the machine's setting.
    QCOMPARE(QLocale().language(), QLocale::French);
    QCOMPARE(QLocale().toString(2.5, 'f', 1), QStringLiteral("2,5"));
    QCOMPARE(familleSubstituee(QStringLiteral("arial")), QStringLiteral("Liberation Sans"));
    QCOMPARE(familleSubstituee(QStringLiteral("Small Fonts")), QStringLiteral("DejaVu Sans"));
    QVERIFY(QFont::substitutes(QStringLiteral("Times New Roman"))
                .contains(QStringLiteral("Liberation Serif"), Qt::CaseInsensitive));
    QFont f(QStringLiteral("Courier New"));
    // QFont keeps the family asked for; QFontInfo tells the one really used, so this line needs
    // the Liberation fonts installed.
    QCOMPARE(QFontInfo(f).family(), QStringLiteral("Liberation Mono"));
  }

  void qtParleFrancais() {
    QVERIFY2(traductionsQtChargees(), "paquet qt6-translations-l10n absent ?");
    QDialogButtonBox boutons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    // The "&" marks the keyboard shortcut, whose place is up to the translators, so it is dropped
    // before comparing.
    QCOMPARE(boutons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Annuler"));
    // Asks the loaded translations directly, without building a dialog. Context and source text
    // must match Qt's own to the letter: an unknown pair comes back untranslated and fails the
    // comparison.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:").remove(QLatin1Char('&')),
             QStringLiteral("Nom de fichier :"));
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Dossier"));
  }

  void nomAfficheHorsDesTitres() {
    // Qt appends a display name to every window title: only the message boxes get it.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Essai"));
    QCOMPARE(nomAffiche(), QStringLiteral("L'essai"));
    MessagesVus vus;
    // No title is given, so montrer puts nomAffiche() in its place before it calls the
    // interceptor.
    informer(nullptr, QStringLiteral("bonjour"));
    QCOMPARE(vus.titres, QStringList{QStringLiteral("L'essai")});
  }

  // A box really shown: its picture, and lines kept whole when they fit the screen.
  void boiteMontree() {
    // Has to be wider than the 500 pixels or so where Qt wraps, yet narrow enough for
    // lignesEntieres to keep it whole; the width is checked further down.
    const QString syntaxe = QStringLiteral(
        "Syntaxe : ESSAI Plaque1 Plaque2 Plaque3 Plaque4 Plaque5 Plaque6 Resultat Plaque7 Plaque8");
    const QString question =
        QStringLiteral(
            "Ceci remettra tout à zéro.\nÊtes-vous sûr(e) de vouloir REMETTRE À ZÉRO TOUS LES "
            "PARAMÈTRES ?\n") +
        syntaxe;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QString texte;
    int hauteur = 0, interligne = 0, largeur = 0, largeurSyntaxe = 0;
    // demanderOuiNon blocks until the box closes, so the inspection is queued beforehand and runs
    // inside the box's own event loop. What it reads is copied out, because the box no longer
    // exists once the call returns.
    QTimer::singleShot(0, [&] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(boite);
      icone = boite->icon();
      texte = boite->text();
      // The name Qt gives the text label of a message box; montrer looks it up the same way to
      // measure lines.
      const auto* libelle = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      hauteur = libelle->height();
      largeur = libelle->width();
      interligne = libelle->fontMetrics().lineSpacing();
      largeurSyntaxe = libelle->fontMetrics().horizontalAdvance(syntaxe);
      // Ends the box's loop with No, which demanderOuiNon turns into false.
      boite->button(QMessageBox::No)->click();
    });
    QVERIFY(!demanderOuiNon(nullptr, question, QStringLiteral("Confirmation"), TypeMessage::Avertissement));
    QCOMPARE(icone, QMessageBox::Warning);
    QVERIFY(texte.contains(QStringLiteral("PARAMÈTRES\u00A0?")));
    QVERIFY2(largeurSyntaxe > 500, "la ligne doit dépasser la largeur où Qt coupe d'ordinaire");
    // The label grew to the width of the long line, so that line was not cut.
    QVERIFY(largeur >= largeurSyntaxe);
    // Three lines of text, plus some margin, stay under four line heights; a single wrapped line
    // would go past it.
    QVERIFY2(hauteur < 4 * interligne, qPrintable(QStringLiteral("%1 px pour 3 lignes").arg(hauteur)));

    // A paragraph longer than the screen still wraps, at its spaces.
    QString paragraphe;
    // "mot0 " to "mot59 " make 350 characters, meant to go well beyond the 800 pixels that
    // largeurLigneEntiere never exceeds.
    for (int i = 0; i < 60; ++i) paragraphe += QStringLiteral("mot%1 ").arg(i);
    QTimer::singleShot(0, [&] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(boite);
      icone = boite->icon();
      texte = boite->text();
      const auto* libelle = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      hauteur = libelle->height();
      largeur = libelle->width();
      boite->button(QMessageBox::Ok)->click();
    });
    informer(nullptr, QStringLiteral("Court.\n") + paragraphe.trimmed());
    QCOMPARE(icone, QMessageBox::Information);
    // Nothing changes here: "Court." fits but holds no space or hyphen to replace, and the long
    // line keeps its ordinary spaces, which is what lets it wrap.
    QCOMPARE(texte, QStringLiteral("Court.\n") + paragraphe.trimmed());
    QVERIFY2(hauteur >= 4 * interligne, qPrintable(QStringLiteral("%1 px").arg(hauteur)));
    QVERIFY(largeur < 800);
  }

  void iconeInactiveEstEstompee() {
    QPixmap gris(20, 20);
    // A pure grey on purpose: taking its colours away would change nothing, so the fading has to
    // show in the opacity.
    gris.fill(QColor(120, 120, 120));
    const QIcon icone = iconeOutil(gris);
    const QImage actif = icone.pixmap(20, 20, QIcon::Normal).toImage();
    const QImage inactif = icone.pixmap(20, 20, QIcon::Disabled).toImage();
    QCOMPARE(qAlpha(actif.pixel(10, 10)), 255);
    // imageInactive brings the alpha of 255 down to 89, under half.
    QVERIFY(qAlpha(inactif.pixel(10, 10)) < 128);
  }

  // OK is the default button and Escape is Cancel, in French, with the picture the caller names.
  void boiteOkAnnuler() {
    QStringList boutons;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    bool okParDefaut = false;
    QTimer::singleShot(0, [&] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(boite);
      for (QAbstractButton* b : boite->buttons()) boutons << b->text();
      icone = boite->icon();
      okParDefaut = boite->defaultButton() == boite->button(QMessageBox::Ok);
      // Escape is answered by the button montrer names as escape button: Cancel when the box has
      // one, else No.
      QTest::keyClick(boite, Qt::Key_Escape);
    });
    QVERIFY(!demanderOkAnnuler(nullptr, QStringLiteral("Une seule solution."),
                               QStringLiteral("Solution unique"), TypeMessage::Information));
    // The order of the buttons depends on the desktop style, so they are sorted before comparing.
    boutons.sort();
    QCOMPARE(boutons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("OK")}));
    QCOMPARE(icone, QMessageBox::Information);
    QVERIFY(okParDefaut);

    QTimer::singleShot(0, [] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(boite);
      // Return presses the default button, so a true answer also shows that OK is the default.
      QTest::keyClick(boite, Qt::Key_Return);
    });
    QVERIFY(demanderOkAnnuler(nullptr, QStringLiteral("Une seule solution.")));

    // Intercepted, it is a box with a choice: OK and Cancel come back as given.
    intercepterMessages([](TypeMessage t, const QString&, const QString&) {
      // The answer depends on the type received: Annuler comes back only if demanderOkAnnuler
      // announces a Question. Any other type would get Ok and make the result true.
      return t == TypeMessage::Question ? Reponse::Annuler : Reponse::Ok;
    });
    const bool reponse = demanderOkAnnuler(nullptr, QStringLiteral("Continuer ?"));
    // Taken away before the check, because a failing QVERIFY leaves the slot at once.
    intercepterMessages({});
    QVERIFY(!reponse);
  }

  void boitesInterceptees() {
    QList<QPair<TypeMessage, QString>> vus;
    intercepterMessages([&](TypeMessage t, const QString& texte, const QString&) {
      vus.append({t, texte});
      // Oui makes demanderOuiNon return true; informer ignores its answer.
      return t == TypeMessage::Question ? Reponse::Oui : Reponse::Ok;
    });
    informer(nullptr, QStringLiteral("bonjour"));
    QVERIFY(demanderOuiNon(nullptr, QStringLiteral("Rejouer ?")));
    intercepterMessages({});
    QCOMPARE(vus.size(), 2);
    QCOMPARE(vus[1].first, TypeMessage::Question);
    // The space before "?" is still an ordinary one: montrer calls the interceptor before it
    // applies the French typography, so tests compare the caller's own text.
    QCOMPARE(vus[1].second, QStringLiteral("Rejouer ?"));
  }

  void ouvertureDeDocuments() {
    QList<QUrl> ouverts;
    intercepterOuvertures([&](const QUrl& u) {
      ouverts.append(u);
      return true;
    });
    QTemporaryDir d;
    // The space and the accent check that the path survives the trip through a URL; toLocalFile
    // must give back the same text at the end.
    const QString rapport = d.filePath(QStringLiteral("Solutions été.html"));
    // An empty file is enough, since ouvrirDocument asks only whether it exists.
    QFile(rapport).open(QIODevice::WriteOnly);
    QVERIFY(ouvrirDocument(rapport));
    QVERIFY(ouvrirDocument(QStringLiteral("mailto:auteur@example.org")));
    const Resultat absent = ouvrirDocument(d.filePath(QStringLiteral("absent.html")));
    QVERIFY(!absent);
    QVERIFY(QString::fromStdString(absent.erreur()).contains(QStringLiteral("introuvable")));
    QVERIFY(!ouvrirDocument(QStringLiteral("javascript:alert(1)")));
    intercepterOuvertures({});
    // The missing file and the refused scheme were turned down before the interceptor, which
    // leaves the report and the mail link.
    QCOMPARE(ouverts.size(), 2);
    QCOMPARE(ouverts[0].toLocalFile(), rapport);
  }

  // The dialog really shown: Qt's own, in French, opening in the write folder whatever the working
  // folder and listing the games of an extension beyond ASCII; the folder of the file chosen is where
  // the next one opens.
  void dialogueFichierDansLeDossierEcriture() {
    QTemporaryDir ecriture, ailleurs;
    const QString courant = QDir::currentPath();
    // The working folder is neither the write folder nor empty by chance: a dialog that started
    // there would be caught by the folder comparison below.
    QDir::setCurrent(ailleurs.path());
    QDir(ecriture.path()).mkdir(QStringLiteral("parties"));
    // The second name must stay out of the list: the filter becomes "*.zv?", where "?" stands for
    // one character and the name has to end there.
    for (const char* nom : {"essai.zv²", "essai.zv².txt"})
      QFile(ecriture.filePath(QString::fromUtf8(nom))).open(QIODevice::WriteOnly);
    // A folder remembered from an earlier dialog would win over the write folder.
    oublierDossierDialogues();
    QString dossier, libelle;
    QStringList listes;
    bool natif = true;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(d);
      dossier = d->directory().absolutePath();
      natif = !d->testOption(QFileDialog::DontUseNativeDialog);
      if (const auto* l = d->findChild<QLabel*>(QStringLiteral("fileNameLabel"))) libelle = l->text();
      // The folder is read in the background: its files show after a while.
      if (const auto* vue = d->findChild<QAbstractItemView*>(QStringLiteral("treeView"))) {
        // Waits for two rows, the folder and the matching file, for at most 100 turns of 20 ms,
        // about two seconds.
        for (int i = 0; i < 100 && vue->model()->rowCount(vue->rootIndex()) < 2; ++i) QTest::qWait(20);
        for (int i = 0; i < vue->model()->rowCount(vue->rootIndex()); ++i)
          listes << vue->model()->index(i, 0, vue->rootIndex()).data().toString();
      }
      // Cancelling makes choisirFichier return an empty string and leaves the remembered folder
      // untouched, so the second dialog must open in the write folder too.
      d->reject();
    });
    DemandeFichier demande{ModeFichier::Ouvrir,
                           QStringLiteral("Ouvrir une partie"),
                           QStringLiteral("Parties (*.zv²);;Tous fichiers (*)"),
                           ecriture.path().toStdString(),
                           {},
                           {}};
    QCOMPARE(choisirFichier(nullptr, demande), QString());
    QCOMPARE(dossier, ecriture.path());
    QVERIFY(!natif);
    QCOMPARE(libelle.remove(QLatin1Char('&')), QStringLiteral("Nom de fichier :"));
    // Folders come before files, and the ".txt" file is filtered out.
    QCOMPARE(listes, QStringList({QStringLiteral("parties"), QStringLiteral("essai.zv²")}));

    const QString choisi = ecriture.filePath(QStringLiteral("parties/essai.sav"));
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(d);
      dossier = d->directory().absolutePath();
      d->selectFile(choisi);
      // accept() is protected in QFileDialog, so it is called by name through the meta-object. The
      // file need not exist, since saving takes any name.
      QMetaObject::invokeMethod(d, "accept");
    });
    demande.mode = ModeFichier::Enregistrer;
    demande.filtre = QStringLiteral("Parties (*.sav)");
    const QString rendu = choisirFichier(nullptr, demande);
    // Put back before the comparisons, so that a failure does not leave later tests in a temporary
    // folder about to be deleted.
    QDir::setCurrent(courant);
    QCOMPARE(dossier, ecriture.path());
    QCOMPARE(rendu, choisi);
    // The write folder is passed in, yet the folder of the file just chosen comes out: it takes
    // precedence while it exists.
    QCOMPARE(QString::fromStdString(dossierDepartDialogues(ecriture.path().toStdString()).string()),
             ecriture.filePath(QStringLiteral("parties")));
    oublierDossierDialogues();
  }

  // Where each dialog of a run starts and what it offers.
  void dialoguesSuivants() {
    QTemporaryDir ecriture, autre;
    const QString parties = ecriture.filePath(QStringLiteral("parties"));
    QDir(ecriture.path()).mkdir(QStringLiteral("parties"));
    oublierDossierDialogues();
    struct Vu {
      QString dossier, propose;
    };
    QList<Vu> vus;
    QStringList reponses;
    // Each dialog, fully set up, is noted and then answered with the next queued reply. An empty
    // queue answers with an empty string, which counts as a cancel.
    intercepterDialoguesFichiers([&](QFileDialog& d) {
      vus.append({d.directory().absolutePath(),
                  d.selectedFiles().isEmpty() ? QString() : d.selectedFiles().first()});
      return reponses.isEmpty() ? QString() : reponses.takeFirst();
    });
    DemandeFichier ouvrir{ModeFichier::Ouvrir, {}, {}, ecriture.path().toStdString(), {}, {}};
    DemandeFichier sauver{ModeFichier::Enregistrer,    {}, {}, ecriture.path().toStdString(),
                          QStringLiteral("essai.sav"), {}};
    // Cancelled: nothing remembered; a bare name offered in the starting folder.
    QCOMPARE(choisirFichier(nullptr, sauver), QString());
    // A bare answer lies in the dialog's folder; a saved name without extension takes the default one.
    reponses << parties + QStringLiteral("/a.sav") << QStringLiteral("b.sav") << QStringLiteral("c");
    // This dialog still starts in the write folder; its answer is what makes `parties` the folder
    // of the next ones.
    QCOMPARE(choisirFichier(nullptr, ouvrir), parties + QStringLiteral("/a.sav"));
    QCOMPARE(choisirFichier(nullptr, ouvrir), parties + QStringLiteral("/b.sav"));
    sauver.suffixeParDefaut = QStringLiteral("sav");
    // The answer "c" has no extension, so choisirFichier adds ".sav". It does so only when saving
    // and with a default suffix set.
    QCOMPARE(choisirFichier(nullptr, sauver), parties + QStringLiteral("/c.sav"));
    sauver.suffixeParDefaut.clear();
    // A full path is offered where it lies.
    sauver.nomPropose = autre.filePath(QStringLiteral("c.sav"));
    // The queue is empty by now, so this dialog is cancelled: `autre` is shown but not remembered,
    // and `parties` remains the last folder chosen.
    choisirFichier(nullptr, sauver);
    // A remembered folder removed since: back to the write folder.
    QDir(parties).removeRecursively();
    // The remembered path is still set, but is_directory fails on it, so dossierDepartDialogues
    // falls back to the write folder.
    choisirFichier(nullptr, ouvrir);
    intercepterDialoguesFichiers({});
    oublierDossierDialogues();
    // One entry per call, in order: a save, two opens, a save, the save with a full path, and the
    // open after the removal.
    QCOMPARE(vus.size(), 6);
    QCOMPARE(vus[0].dossier, ecriture.path());
    QCOMPARE(vus[0].propose, ecriture.filePath(QStringLiteral("essai.sav")));
    QCOMPARE(vus[1].dossier, ecriture.path());
    QCOMPARE(vus[2].dossier, parties);
    QCOMPARE(vus[3].dossier, parties);
    QCOMPARE(vus[4].dossier, autre.path());
    QCOMPARE(vus[4].propose, autre.filePath(QStringLiteral("c.sav")));
    QCOMPARE(vus[5].dossier, ecriture.path());
  }

  void lienSuitUnClicGauche() {
    int suivis = 0;
    LienCliquable lien(QStringLiteral("https://qrtz.example"), [&] { ++suivis; });
    // The label is never shown, so no layout sizes it. mouseClick aims at the centre, which has to
    // lie inside the rect() that mouseReleaseEvent tests.
    lien.resize(lien.sizeHint());
    QTest::mouseClick(&lien, Qt::RightButton);
    QCOMPARE(suivis, 0);
    QTest::mouseClick(&lien, Qt::LeftButton);
    QCOMPARE(suivis, 1);
    QCOMPARE(lien.textFormat(), Qt::PlainText);
  }

  void aideAbsenteLeDit() {
    QTemporaryDir d;
    // An empty folder stands for a program installed without its help pages.
    definirDossierProgramme(d.path().toStdString());
    QString texte;
    intercepterMessages([&](TypeMessage, const QString& t, const QString&) {
      texte = t;
      return Reponse::Ok;
    });
    QVERIFY(!ouvrirAide(nullptr));
    QVERIFY(texte.contains(QStringLiteral("aide n'est pas disponible")));
    QDir(d.path()).mkdir(QStringLiteral("html"));
    // The page can be empty: it only has to be there for the second attempt to succeed.
    QFile(d.filePath(QStringLiteral("html/index.html"))).open(QIODevice::WriteOnly);
    QUrl ouverte;
    intercepterOuvertures([&](const QUrl& url) {
      ouverte = url;
      return true;
    });
    QVERIFY(ouvrirAide(nullptr));
    QVERIFY(ouverte.isLocalFile());
    QVERIFY(ouverte.fragment().isEmpty());
    // A help context opens the same page at its anchor.
    QVERIFY(ouvrirAide(nullptr, QStringLiteral("index.html"), QStringLiteral("contexte-3")));
    QCOMPARE(ouverte.fragment(), QStringLiteral("contexte-3"));
    QVERIFY(ouverte.path().endsWith(QStringLiteral("/html/index.html")));
    intercepterOuvertures({});
    intercepterMessages({});
    // The temporary folder goes away with `d`, so it must not stay the program's folder.
    definirDossierProgramme({});
  }

  void progression() {
    FenetreProgression p;
    p.afficher();
    p.definirTexte(QStringLiteral("Chargement du dictionnaire"));
    // Values out of range are brought to the nearest end: 150 gives 100, and -3 below gives 0.
    p.definirPourcentage(150);
    QCOMPARE(p.pourcentage(), 100);
    p.definirPourcentage(-3);
    QCOMPARE(p.pourcentage(), 0);
    QCOMPARE(p.texte(), QStringLiteral("Chargement du dictionnaire"));
  }

  void impressionPdf() {
    QTemporaryDir d;
    QLabel diplome(QStringLiteral("Diplôme"));
    // Gives the unshown label a definite size to scale from; imprimerWidget refuses an empty one.
    diplome.resize(300, 200);
    const QString pdf = d.filePath(QStringLiteral("diplome.pdf"));
    QVERIFY(imprimerWidgetPdf(&diplome, pdf));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The printer is local to imprimerWidgetPdf, so the file is finished and closed by the time
    // its opening bytes are read.
    QVERIFY(f.read(5) == "%PDF-");
  }

  void associationParUtilisateur() {
    const QString donnees = qEnvironmentVariable("XDG_DATA_HOME");
    // Stops here unless the data folder is set and lies outside the user's own, because the lines
    // below delete and write real files in it.
    QVERIFY2(!donnees.isEmpty() && !donnees.startsWith(QDir::homePath() + "/.local"),
             "XDG_DATA_HOME de test");
    TypeFichier t{QStringLiteral("Ulvan"),
                  QStringLiteral("zv²"),
                  QStringLiteral("application/x-ulvan-partie"),
                  QStringLiteral("Partie de Ulvan"),
                  QStringLiteral("/opt/mes jeux/Ulvan"),
                  {},
                  {}};
    t.verbes.append({QStringLiteral("conv"), QStringLiteral("Convertir"), QStringLiteral("*")});
    // An entry left by an earlier run would make the next check fail and could leave nothing to
    // write.
    QFile::remove(donnees + QStringLiteral("/applications/qrtz-ulvan.desktop"));
    QVERIFY(!typeFichierEnregistre(t));
    bool modifie = false;
    const Resultat enregistre = enregistrerTypeFichier(t, &modifie);
    QVERIFY(typeFichierEnregistre(t));
    QVERIFY2(enregistre, enregistre.erreur().c_str());
    QVERIFY(modifie);
    QFile desktop(donnees + QStringLiteral("/applications/qrtz-ulvan.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(desktop.readAll());
    // The path holds a space, so it must be quoted to count as one word of the command; %f stays
    // outside the quotes.
    QVERIFY(texte.contains(QStringLiteral("Exec=\"/opt/mes jeux/Ulvan\" %f\n")));
    QVERIFY(texte.contains(QStringLiteral("MimeType=application/x-ulvan-partie;")));
    // The verb's argument is quoted as well and comes before the file.
    QVERIFY(texte.contains(QStringLiteral("Exec=\"/opt/mes jeux/Ulvan\" \"*\" %f")));
    QFile mime(donnees + QStringLiteral("/mime/packages/qrtz-ulvan.xml"));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(mime.readAll()).contains(QStringLiteral("<glob pattern=\"*.zv²\"/>")));
    // Same description, same texts: nothing is written, and `modifie`, true since the first call,
    // must be set back to false.
    QVERIFY(enregistrerTypeFichier(t, &modifie));
    QVERIFY(!modifie);
    // A program that has moved changes the Exec lines, so the entry is written again.
    t.executable = QStringLiteral("/usr/games/Ulvan");
    QVERIFY(enregistrerTypeFichier(t, &modifie));
    QVERIFY(modifie);
  }
};

// Builds the QApplication that initTestCase casts qApp to, then runs the slots. The .moc included
// below is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestCommunQt)
#include "test_commun_qt.moc"
