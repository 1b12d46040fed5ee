#include "app/filenamecodec.h"

#include <utility>

namespace apt {

namespace {

// MIB numbers of the locale codecs this one stands in for.
constexpr int Utf8Mib = 106;
constexpr int AsciiMib = 3;
// Outside IANA's numbers, so no lookup by number finds this codec by mistake.
constexpr int OwnMib = -106;
// A byte B that is not UTF-8 reads as EscapeBase + B.
constexpr ushort EscapeBase = 0xF700;
constexpr uint FirstEscape = EscapeBase + 0x80;
constexpr uint LastEscape = EscapeBase + 0xFF;

bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence that starts at bytes[0] and
// its code point, 0 when it is not one, or -1 when the bytes end before a
// sequence that is well-formed so far.
int sequence(const uchar *bytes, int available, uint *codePoint)
{
    const uchar lead = bytes[0];
    int length = 0;
    uint value = 0;
    uint lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    for (int index = 1; index < length; ++index) {
        if (index >= available)
            break;
        if (!isContinuation(bytes[index]))
            return 0;
        value = (value << 6) | (bytes[index] & 0x3F);
        // Checked as early as the second byte allows, so a truncated
        // sequence is kept only while it can still become a good one.
        if (index == 1) {
            const uint partial = value << (6 * (length - 2));
            if (partial < lowest || (partial >= 0xD800 && partial <= 0xDFFF) || partial > 0x10FFFF)
                return 0;
        }
    }
    if (available < length)
        return -1;
    // These name bytes that are not UTF-8; written as UTF-8 they are kept
    // as their bytes.
    if (value >= FirstEscape && value <= LastEscape)
        return 0;
    *codePoint = value;
    return length;
}

} // namespace

void FileNameCodec::install()
{
    const QTextCodec *locale = QTextCodec::codecForLocale();
    if (locale && (locale->mibEnum() == Utf8Mib || locale->mibEnum() == AsciiMib)) {
        // Qt keeps every codec made until it ends.
        QTextCodec::setCodecForLocale(new FileNameCodec);
    }
}

QByteArray FileNameCodec::name() const
{
    return QByteArrayLiteral("x-orvane-utf-8-names");
}

int FileNameCodec::mibEnum() const
{
    return OwnMib;
}

QString FileNameCodec::convertToUnicode(const char *in, int length, ConverterState *state) const
{
    // Bytes of a sequence cut by the end of the previous piece come first.
    QByteArray joined;
    const uchar *bytes = reinterpret_cast<const uchar *>(in);
    if (state && state->remainingChars > 0) {
        for (int index = 0; index < state->remainingChars; ++index)
            joined.append(char(state->state_data[index]));
        joined.append(in, length);
        state->remainingChars = 0;
        bytes = reinterpret_cast<const uchar *>(joined.constData());
        length = joined.size();
    }

    QString text;
    text.reserve(length);
    int index = 0;
    while (index < length) {
        const uchar byte = bytes[index];
        if (byte < 0x80) {
            text.append(QChar(byte));
            ++index;
            continue;
        }
        uint codePoint = 0;
        const int used = sequence(bytes + index, length - index, &codePoint);
        if (used == -1 && state) {
            state->remainingChars = length - index;
            for (int kept = 0; kept < state->remainingChars; ++kept)
                state->state_data[kept] = bytes[index + kept];
            break;
        }
        if (used <= 0) {
            text.append(QChar(ushort(EscapeBase + byte)));
            ++index;
            continue;
        }
        if (QChar::requiresSurrogates(codePoint)) {
            text.append(QChar(QChar::highSurrogate(codePoint)));
            text.append(QChar(QChar::lowSurrogate(codePoint)));
        } else {
            text.append(QChar(ushort(codePoint)));
        }
        index += used;
    }
    return text;
}

QByteArray FileNameCodec::convertFromUnicode(const QChar *in, int length, ConverterState *state) const
{
    QByteArray bytes;
    bytes.reserve(length * 3);
    // A high surrogate that ended the previous piece.
    ushort pendingHigh = 0;
    if (state && state->remainingChars > 0) {
        pendingHigh = ushort(state->state_data[0]);
        state->remainingChars = 0;
    }
    const auto appendCodePoint = [&bytes](uint codePoint) {
        if (codePoint < 0x80) {
            bytes.append(char(codePoint));
        } else if (codePoint < 0x800) {
            bytes.append(char(0xC0 | (codePoint >> 6)));
            bytes.append(char(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            bytes.append(char(0xE0 | (codePoint >> 12)));
            bytes.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
            bytes.append(char(0x80 | (codePoint & 0x3F)));
        } else {
            bytes.append(char(0xF0 | (codePoint >> 18)));
            bytes.append(char(0x80 | ((codePoint >> 12) & 0x3F)));
            bytes.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
            bytes.append(char(0x80 | (codePoint & 0x3F)));
        }
    };
    const auto unencodable = [&bytes, state] {
        bytes.append('?');
        if (state)
            ++state->invalidChars;
    };

    for (int index = 0; index < length; ++index) {
        const ushort unit = in[index].unicode();
        if (pendingHigh) {
            const ushort high = std::exchange(pendingHigh, ushort(0));
            if (QChar::isLowSurrogate(unit)) {
                appendCodePoint(QChar::surrogateToUcs4(high, unit));
                continue;
            }
            unencodable();
        }
        if (QChar::isHighSurrogate(unit)) {
            if (index + 1 == length && state) {
                state->remainingChars = 1;
                state->state_data[0] = unit;
            } else {
                pendingHigh = unit;
            }
        } else if (unit >= FirstEscape && unit <= LastEscape) {
            bytes.append(char(unit - EscapeBase));
        } else if (QChar::isLowSurrogate(unit)) {
            unencodable();
        } else {
            appendCodePoint(unit);
        }
    }
    if (pendingHigh)
        unencodable();
    return bytes;
}

} // namespace apt
