#pragma once

#include <QTextCodec>

namespace apt {

// File names on Linux are bytes; the locale only suggests that they are
// UTF-8. Qt's UTF-8 codec turns bytes that are not UTF-8 (a GBK name from a
// Windows share) into U+FFFD, so such a name could neither be opened nor told
// apart from another. This codec is UTF-8 that keeps each such byte B as the
// private-use character U+F700 + B (U+F780..U+F7FF) and writes it back as
// the same byte, so every name survives QFile::decodeName and
// QFile::encodeName, and everything Qt builds on them (QFileInfo, QDir, the
// file dialog, the arguments, the hand-over, the settings).
//
// Not lone surrogates, as Python's surrogateescape has it: QRegularExpression
// refuses a text that is not valid UTF-16, so such a name would match no
// name filter ("*.orvane" in the file dialog, QDir's filters) and stay out
// of sight. So that no two names meet, bytes that would read as one of these
// characters (EF 9E 80..EF 9F BF) are kept byte by byte too. Valid UTF-8
// reads and writes exactly as with Qt's own codec otherwise.
class FileNameCodec : public QTextCodec
{
public:
    // Makes the codec the locale's when the locale's own is UTF-8 (or plain
    // ASCII, the C locale, where names are taken as UTF-8 too). Call early in
    // main(), before any name is decoded; the codec lives until the end.
    static void install();

    QByteArray name() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override;
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *state) const override;
};

} // namespace apt
