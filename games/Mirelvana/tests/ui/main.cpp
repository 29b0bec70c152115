// The window tests of Mirelvana as one program: Korventil's windows over the Creole edition.
#include <QApplication>

int executerTestFenetresCreoles(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return executerTestFenetresCreoles(argc, argv) == 0 ? 0 : 1;
}
