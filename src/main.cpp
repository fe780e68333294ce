// Entry point: reads the options and hands over to the chosen front end.
#include <cstdio>

#include "game/Version.h"

int main() {
    std::printf("torchdeep %s\n", game::VersionText().data());
    return 0;
}
