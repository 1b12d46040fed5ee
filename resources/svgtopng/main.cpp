// svgtopng --out DIR [--qrc FILE --prefix PREFIX] [--scales 1,2 | --size N] SRCROOT FILE...
//
// Every FILE below SRCROOT keeps its relative path under DIR. An .svg file is
// rendered to .png at its own size for scale 1 and to name@Nx.png for scale N,
// or with --size to name.png at N x N pixels (desktop icons); any other file
// is copied unchanged. With --qrc, a resource collection listing
// every output under PREFIX is written, so rcc can compile it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

bool renderSvg(const QString &source, const QString &target, int scale, int edge)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: cannot read %s\n", qPrintable(source));
        return false;
    }
    // --size gives N x N and ignores the scale; otherwise the default size is multiplied, e.g. 24
    // x 24 at scale 2 gives 48 x 48.
    const QSize size = edge > 0 ? QSize(edge, edge) : renderer.defaultSize() * scale;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialized, so they are cleared to transparency first.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    // Creates the output folders that mirror the source's relative path.
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!image.save(target, "PNG")) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(target));
        return false;
    }
    return true;
}

bool copyFile(const QString &source, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite, so any earlier output is removed first.
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        std::fprintf(stderr, "svgtopng: cannot copy %s\n", qPrintable(source));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Runs without a display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QString outDir, qrcPath, prefix = QStringLiteral("/");
    QList<int> scales { 1 };
    int edge = 0;
    // Each option takes the next argument as its value, and unknown options swallow theirs. An
    // option with no value ends parsing, which leaves no files and leads to the usage text.
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (args.isEmpty())
            break;
        const QString value = args.takeFirst();
        if (option == QLatin1String("--out")) {
            outDir = value;
        } else if (option == QLatin1String("--qrc")) {
            qrcPath = value;
        } else if (option == QLatin1String("--prefix")) {
            prefix = value;
        } else if (option == QLatin1String("--scales")) {
            scales.clear();
            for (const QString &s : value.split(QLatin1Char(',')))
                scales.append(s.toInt());
        } else if (option == QLatin1String("--size")) {
            edge = value.toInt();
            // Later options win, so a --scales after --size brings back several scales.
            scales = { 1 };
        }
    }
    if (outDir.isEmpty() || args.isEmpty()) {
        std::fprintf(stderr,
            "usage: svgtopng --out DIR [--qrc FILE --prefix P] [--scales 1,2 | --size N] SRCROOT FILE...\n");
        // Exit code 2 means bad usage, 1 means a failed file or qrc.
        return 2;
    }
    const QDir root(args.takeFirst());
    const QDir out(outDir);

    QStringList aliases;
    QStringList targets;
    bool ok = true;
    for (const QString &file : qAsConst(args)) {
        // Files given with relative paths are resolved against the working directory before being
        // made relative to SRCROOT.
        const QString relative = root.relativeFilePath(QFileInfo(file).absoluteFilePath());
        if (relative.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            const QString base = relative.left(relative.size() - 4);
            for (int scale : qAsConst(scales)) {
                const QString name = scale == 1 ? base + QStringLiteral(".png")
                                                : base + QStringLiteral("@%1x.png").arg(scale);
                // Rendering comes before && ok, so every file is still tried after a failure.
                ok = renderSvg(file, out.filePath(name), scale, edge) && ok;
                aliases << name;
                targets << out.filePath(name);
            }
        } else {
            ok = copyFile(file, out.filePath(relative)) && ok;
            aliases << relative;
            targets << out.filePath(relative);
        }
    }

    if (!qrcPath.isEmpty()) {
        // QSaveFile replaces the qrc file only on commit, so a failed write leaves any earlier
        // file as it was.
        QSaveFile qrc(qrcPath);
        if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
            return 1;
        QTextStream stream(&qrc);
        stream << "<RCC>\n  <qresource prefix=\"" << prefix << "\">\n";
        for (int i = 0; i < aliases.size(); ++i)
            stream << "    <file alias=\"" << aliases.at(i) << "\">" << targets.at(i) << "</file>\n";
        stream << "  </qresource>\n</RCC>\n";
        stream.flush();
        if (!qrc.commit())
            return 1;
    }
    return ok ? 0 : 1;
}
