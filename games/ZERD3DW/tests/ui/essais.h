// The window test classes of the duel, run one after the other by one program.
#pragma once

int executerTestsDessin(int argc, char** argv);
int executerTestsFenetres(int argc, char** argv);
