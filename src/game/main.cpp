#include "game/main_menu.h"

// The command line is not read: the settings file is the only configuration.
int main() {
    return runProgram();
}
