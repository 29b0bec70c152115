// The window tests of Korventil as one program: every test class runs in turn under one application.
#include <QApplication>

int executerTestJournalRecherche(int argc, char** argv);
int executerTestMainF(int argc, char** argv);
int executerTestOutils(int argc, char** argv);
int executerTestOutilsTour(int argc, char** argv);
int executerTestPatience(int argc, char** argv);
int executerTestPrmPose(int argc, char** argv);

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  int echecs = 0;
  for (auto executer : {executerTestJournalRecherche, executerTestMainF, executerTestOutils,
                        executerTestOutilsTour, executerTestPatience, executerTestPrmPose})
    echecs += executer(argc, argv);
  return echecs == 0 ? 0 : 1;
}
