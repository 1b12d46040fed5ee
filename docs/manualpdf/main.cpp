// Renders one HTML page of the user manual into a paginated A4 PDF.
//
// QTextDocument::print() would need QPrinter, which lives in QtPrintSupport;
// this tool gets by with QtGui alone: the document is laid out at the page
// size of a QPdfWriter and painted one page at a time. It also adds what a
// printed manual needs and the HTML cannot say: chapters (h1) start on a new
// page, a heading is not left alone at the foot of a page nor a short table
// cut in two, the contents list gets page numbers, and every page a footer.
//
// Pictures that are not there yet (the screenshots are taken after the text
// is written) are left out instead of showing Qt's "broken picture" icon.
//
// Usage: orvane_manualpdf [--font FAMILY]... [--footer FORMAT] INPUT.html OUTPUT.pdf
// FORMAT gets the page number for %1 and the page count for %2.

#include "docs/manualpdf/manualrenderer.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>

#include <cstdio>

namespace {

void printUsage()
{
    std::fputs(
        "usage: orvane_manualpdf [--font FAMILY]... [--footer FORMAT] INPUT.html OUTPUT.pdf\n", stderr);
}

bool parseArguments(const QStringList &arguments, ManualOptions &options)
{
    QStringList positional;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--font") || argument == QLatin1String("--footer")) {
            if (i + 1 >= arguments.size())
                return false;
            const QString value = arguments.at(++i);
            if (argument == QLatin1String("--font"))
                options.fontFamilies.append(value);
            else
                options.footerFormat = value;
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() != 2)
        return false;
    options.input = positional.at(0);
    options.output = positional.at(1);
    return true;
}

QString readUtf8(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

int main(int argc, char *argv[])
{
    // Rendering needs fonts, hence a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);

    ManualOptions options;
    if (!parseArguments(QCoreApplication::arguments(), options)) {
        printUsage();
        return 2;
    }

    bool ok = false;
    const QString html = readUtf8(options.input, &ok);
    if (!ok) {
        std::fprintf(stderr, "orvane_manualpdf: cannot read %s\n", qPrintable(options.input));
        return 1;
    }

    // Written under a temporary name so that a failed run never leaves half a
    // manual where the program looks for it.
    const QString partial = options.output + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setResolution(ManualRenderer::Resolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 16, 20, 12), QPageLayout::Millimeter);
        ManualRenderer renderer(writer, options);
        if (!renderer.render(html)) {
            std::fprintf(stderr, "orvane_manualpdf: cannot write %s\n", qPrintable(partial));
            QFile::remove(partial);
            return 1;
        }
    }
    QFile::remove(options.output);
    if (!QFile::rename(partial, options.output)) {
        std::fprintf(stderr, "orvane_manualpdf: cannot write %s\n", qPrintable(options.output));
        QFile::remove(partial);
        return 1;
    }
    return 0;
}
