// The yardstick for the command line: a QtCore program that starts, prints
// one line and ends.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("{}\n");
    return 0;
}
