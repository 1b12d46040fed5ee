#pragma once

#include <QString>
#include <QtGlobal>

// The ranges a rate must fall in before anything counts with it. Catalogue
// files are edited by hand and imported from elsewhere, so a rate read from
// them may be anything: "inf", "nan", "1e20", a negative figure. The readers
// treat a rate outside these ranges as absent, which keeps every figure
// derived from the catalogue small enough for the integers it is shown as.
class RateLimits
{
public:
    static constexpr double MaxFrameRate = 1000.0;
    // No camera or recorder channel sends less than 1 kbps; a smaller figure
    // is a mistake, and one such as 1e-300 would make every sum meaningless.
    static constexpr double MinBitrateKbps = 1.0;
    static constexpr double MaxBitrateKbps = 1000000.0;
    // The largest channel bitrate a table bitrate and a frame rate within
    // these limits can give (a table value scaled from 25 to 1000 frames per
    // second stays well below it).
    static constexpr double MaxChannelKbps = MaxBitrateKbps * MaxFrameRate;

    // A finite frame rate above 0 and at most MaxFrameRate frames per second.
    static bool isFrameRate(double framesPerSecond);
    // A bitrate from MinBitrateKbps to MaxBitrateKbps.
    static bool isBitrate(double kbps);

    // A frame-list entry worth offering: a number that isFrameRate() accepts,
    // or a fraction "1/N" with a whole N above 0, which the lists show for
    // rates below one frame per second.
    static bool isFrameRateEntry(const QString &text);
    // The rate a frame-list entry's text stands for when it is parsed (a
    // fraction is not, and gives 0); 0 for text that is not a frame rate.
    static double parsedFrameRate(const QString &text);
    // A base-10 integer bitrate that isBitrate() accepts; 0 for anything else,
    // the figure a table gives for a missing bitrate.
    static int tableBitrate(const QString &text);

    // A bitrate truncated toward zero to whole kbps, for display. A value
    // that is not a number or lies beyond MaxChannelKbps either way gives 0,
    // so the conversion never sees a value the integer cannot hold.
    static qint64 wholeKbps(double kbps);

    // The decimals a rate is shown and typed with: a thousandth of a kbps.
    static constexpr int KbpsDecimals = 3;
    // A bitrate as every view shows it, the editor's rate field and the
    // cards alike: to KbpsDecimals decimals with the trailing zeros dropped,
    // never in exponent form ("2457.6", "25", "1000000"). Nothing is cut
    // off a figure that has fewer decimals. A value that is not a number or
    // lies beyond MaxChannelKbps either way gives "0", as wholeKbps does.
    static QString kbpsText(double kbps);
};
