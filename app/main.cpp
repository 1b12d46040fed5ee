#include "app/commandline.h"
#include "app/windowstart.h"

int main(int argc, char *argv[])
{
    if (apt::CommandLine::isCommand(argc, argv))
        return apt::CommandLine::run(argc, argv);
    return apt::runWindow(argc, argv);
}
