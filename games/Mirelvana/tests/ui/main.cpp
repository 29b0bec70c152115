// The window tests of Mirelvana as one program: Korventil's windows over the Creole edition.
#include <QApplication>

int executerTestFenetresCreoles(int argc, char** argv);
int executerTestFeuilleCreole(int argc, char** argv);
int executerTestMotsCreoles(int argc, char** argv);
int executerTestOutilsCreoles(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int fenetres = executerTestFenetresCreoles(argc, argv);
  const int mots = executerTestMotsCreoles(argc, argv);
  const int outils = executerTestOutilsCreoles(argc, argv);
  const int feuille = executerTestFeuilleCreole(argc, argv);
  return fenetres == 0 && mots == 0 && outils == 0 && feuille == 0 ? 0 : 1;
}
