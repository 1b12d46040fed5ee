#include "app/commandline.h"
#include "app/filenamecodec.h"
#include "app/startmarks.h"
#include "app/windowstart.h"

#include <clocale>

int main(int argc, char *argv[])
{
    apt::StartMarks::begin();
    // Before any name is decoded: the arguments, and every path from here on,
    // keep the exact bytes of the file they name.
    std::setlocale(LC_ALL, "");
    apt::FileNameCodec::install();
    // Decided before any application object exists: a command or a wrong use
    // must neither need a display nor reach a running Orvane.
    const apt::CommandLine::Request request = apt::CommandLine::parse(argc, argv);
    if (request.action != apt::CommandLine::Action::Window)
        return apt::CommandLine::run(request, argc, argv);
    return apt::runWindow(argc, argv, request.plan);
}
