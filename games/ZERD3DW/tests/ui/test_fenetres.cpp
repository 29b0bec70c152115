// Windows of the duel (to come).
#include "tests/ui/essais.h"

int executerTestsFenetres(int, char**) { return 0; }
