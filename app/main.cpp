#include "app/commandline.h"
#include "app/startmarks.h"
#include "app/windowstart.h"

int main(int argc, char *argv[])
{
    apt::StartMarks::begin();
    // Decided before any application object exists: a command or a wrong use
    // must neither need a display nor reach a running Orvane.
    const apt::CommandLine::Request request = apt::CommandLine::parse(argc, argv);
    if (request.action != apt::CommandLine::Action::Window)
        return apt::CommandLine::run(request, argc, argv);
    return apt::runWindow(argc, argv);
}
