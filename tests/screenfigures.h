/*
 * Decodes the probe's base64 plan bytes with PlanFile::read, rebuilds a PlanModel from that
 * document plus the reported path and unsaved state, and compares it with the window's figures.
 * problems() checks the title, totals, shown page, calculator fields, drive array, PAL/NTSC and
 * each card in turn. It hands off to timeProblems or sizeProblems only for the page both sides
 * agree on. Most checks compare only the numbers pulled from a text by numbers(), in order. The
 * public accessors let a test read single shown figures itself.
 */
#pragma once

#include "catalogue/ratelimits.h"
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "plan/planformat.h"
#include "plan/plansummary.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

// Holds what the start probe saw on the window after a step ("figures N
// {json}": fields, cards, title, and the plan model's file bytes, path and
// unsaved state) to the plan model's own figures. The texts around a figure
// may change wording; the numbers in them, in order, are the model's. Each
// problem is one line naming the widget, what it shows and what the model
// holds.
class ScreenFigures
{
public:
    // m_fields maps object names to objects with keys such as "text", "shown", "checked", "value",
    // "on" and "index". When the bytes fail to read, m_readable stays false and problems() reports
    // only the read error.
    explicit ScreenFigures(const QJsonObject &figures)
        : m_figures(figures)
        , m_fields(figures.value(QLatin1String("fields")).toObject())
        , m_locale(figures.value(QLatin1String("locale")).toString())
    {
        const PlanReadResult read
            = PlanFile::read(QByteArray::fromBase64(figures.value(QLatin1String("model")).toString().toLatin1()));
        m_readable = read.ok;
        m_error = read.error;
        m_document = read.document;
    }

    bool readable() const { return m_readable; }
    const PlanDocument &document() const { return m_document; }

    // The numbers of a text in order: "Channels: 6    Total bitrate: 14.34
    // Mbps" gives 6 and 14.34.
    static QStringList numbers(const QString &text)
    {
        // A match starts at a digit and keeps commas, so "1,234.5" is one number. A minus sign is
        // not part of it ("-3" gives "3"), nor is a leading point (".5" gives "5"), and only a
        // lowercase "e" starts an exponent.
        static const QRegularExpression number(QStringLiteral("[0-9][0-9,]*(\\.[0-9]+)?(e[+-]?[0-9]+)?"));
        QStringList found;
        auto match = number.globalMatch(text);
        while (match.hasNext())
            found << match.next().captured();
        return found;
    }

    // A big figure as it reads: "12", or "> 3650" beyond the page's limit;
    // the unit beside it aside.
    static QString figure(const QString &text)
    {
        // Empty when the text holds no number; "> 3650 days" gives "> 3650".
        const QString number = numbers(text).value(0);
        return text.startsWith(QLatin1Char('>')) ? QStringLiteral("> ") + number : number;
    }

    QString text(const char *name) const { return field(name).value(QLatin1String("text")).toString(); }
    bool shown(const char *name) const { return field(name).value(QLatin1String("shown")).toBool(); }
    // An unknown name gives an empty object: text is empty, shown is false, and a missing index
    // reads as 0, which counts as the time page.
    bool timePageShown() const { return field("m_tabWidgetSections").value(QLatin1String("index")).toInt() == 0; }

    QStringList problems() const
    {
        QStringList problems;
        if (!m_readable)
            return { QStringLiteral("the plan model's own file bytes do not read back: ") + m_error };
        // Path and modified come from the probe, not the file bytes, so the title check sees the
        // window's own state.
        PlanModel model(m_document);
        model.setFilePath(m_figures.value(QLatin1String("path")).toString());
        model.setModified(m_figures.value(QLatin1String("modified")).toBool());
        const PlanInputs &inputs = model.inputs();
        const auto expect = [&problems](bool ok, const QString &what, const QString &shown, const QString &model) {
            if (!ok)
                problems << QStringLiteral("%1 shows \"%2\", the plan model holds %3").arg(what, shown, model);
        };
        // The lists must match in count and order: "Channels: 6 Total bitrate: 14.34 Mbps" passes
        // only against {"6", "14.34"}.
        const auto numbersOf = [&](const char *name, const QStringList &model) {
            const QStringList shownNumbers = numbers(text(name));
            expect(shownNumbers == model, QLatin1String(name), text(name), model.join(QLatin1Char(' ')));
        };

        expect(m_figures.value(QLatin1String("title")).toString() == title(model), QStringLiteral("the title"),
            m_figures.value(QLatin1String("title")).toString(), title(model));
        numbersOf("m_labelPlanTotals",
            { QString::number(model.totalChannels()), PlanFormat::totalMbpsText(model.plan(), m_locale) });

        const bool timeShown = inputs.shownPage == PlanInputs::Page::Time;
        // Both the section index and the top tab bar's switch must agree with the model's shown
        // page.
        expect(timePageShown() == timeShown && on("m_topTabBar") == timeShown, QStringLiteral("the page"),
            timePageShown() ? QStringLiteral("time") : QStringLiteral("size"),
            timeShown ? QStringLiteral("time") : QStringLiteral("size"));
        // Page figures are compared only when the section index matches; otherwise the page
        // mismatch above is the only report, and figures of the other page are never compared.
        if (timePageShown() == timeShown)
            timeShown ? timeProblems(model, &problems) : sizeProblems(model, &problems);

        // An empty or non-numeric field reads as 0, so it passes when the shown disk size is 0.
        expect(text("m_lineEditGT").toLongLong() == inputs.shownDiskSize(), QStringLiteral("m_lineEditGT"),
            text("m_lineEditGT"), QString::number(inputs.shownDiskSize()));
        expectChecked("m_radioBtnTB", inputs.shownDiskUnit() == CapacityUnit::TB, &problems);
        expectChecked("m_radioBtnGB", inputs.shownDiskUnit() == CapacityUnit::GB, &problems);
        expectValue("m_spinBoxTime", inputs.timeDailyHours, &problems);
        expectValue("m_horizontalSliderTime", inputs.timeDailyHours, &problems);
        expect(text("m_lineEditSaveTime").toInt() == inputs.retention, QStringLiteral("m_lineEditSaveTime"),
            text("m_lineEditSaveTime"), QString::number(inputs.retention));
        expectChecked("m_radioBtnDay", inputs.retentionUnit == RetentionUnit::Day, &problems);
        expectChecked("m_radioBtnWeek", inputs.retentionUnit == RetentionUnit::Week, &problems);
        expectChecked("m_radioMonth", inputs.retentionUnit == RetentionUnit::Month, &problems);
        expectValue("m_spinBoxDailyTime", inputs.sizeDailyHours, &problems);
        expectValue("m_hSliderDailyTime", inputs.sizeDailyHours, &problems);
        // The spin box is compared with the rounded percent, so 12.5 must show as 13.
        expectValue("m_spinHeadroom", qRound(inputs.headroomPercent), &problems);

        const DriveArray &array = inputs.driveArray;
        expectChecked("m_checkBoxDriveArray", array.isEnabled(), &problems);
        // The RAID combo is compared through its "data" key against the level as an int, not
        // through "value".
        expectValue("m_comboRaidLevel", static_cast<int>(array.level()), &problems, "data");
        expectValue("m_spinDriveSize", array.driveTB(), &problems);
        expectValue("m_spinDrives", array.drives(), &problems);
        expectValue("m_spinHotSpares", array.hotSpares(), &problems);
        // An empty plan shows a picture in the calculator's place.
        const bool usable = array.isEnabled() && array.isValid() && shown("m_checkBoxDriveArray");
        expect(shown("m_labelUsableCapacity") == usable, QStringLiteral("m_labelUsableCapacity"),
            shown("m_labelUsableCapacity") ? QStringLiteral("shown") : QStringLiteral("hidden"),
            usable ? QStringLiteral("a usable array") : QStringLiteral("none"));
        if (usable)
            numbersOf("m_labelUsableCapacity", { QString::number(array.usableTB(), 'g', 10) });
        // Checked only on the size page and only while the label is shown, against the whole text.
        if (array.isEnabled() && !timeShown && shown("m_labelDrivesNeeded")) {
            const QString needed = DriveArray::drivesNeededText(
                array.drivesNeeded(model.sizeResult().exactGB), array.hotSpares());
            expect(text("m_labelDrivesNeeded") == needed, QStringLiteral("m_labelDrivesNeeded"),
                text("m_labelDrivesNeeded"), needed);
        }
        expect(on("PalNtscSwitch") == (model.frameStandard() == FrameStandard::Pal), QStringLiteral("PAL/NTSC"),
            on("PalNtscSwitch") ? QStringLiteral("PAL") : QStringLiteral("NTSC"),
            model.frameStandard() == FrameStandard::Pal ? QStringLiteral("PAL") : QStringLiteral("NTSC"));
        cardProblems(model, &problems);
        return problems;
    }

    // The window's title for the model's file and unsaved state.
    static QString title(const PlanModel &model)
    {
        // With no path and no asking state the title is "Orvane". A modified plan with groups and
        // no path gives "Untitled* - Orvane". A saved, unmodified file gives its fileName()
        // followed by " - Orvane".
        const bool asks = model.isModified() && !model.isEmpty();
        if (model.filePath().isEmpty() && !asks)
            return QStringLiteral("Orvane");
        const QString name = model.filePath().isEmpty() ? QStringLiteral("Untitled") : model.fileName();
        return name + (model.isModified() ? QStringLiteral("*") : QString()) + QStringLiteral(" - Orvane");
    }

    QString shownDay() const { return figure(text("m_labelByDay")); }
    // The figure and its unit: "12 TB", "> 50000 TB".
    QString shownSize() const
    {
        const QString shown = text("m_labelDisplaySize");
        // The unit is the last space-separated word: "> 50000 TB" gives "> 50000" plus " TB".
        return figure(shown) + QLatin1Char(' ') + shown.section(QLatin1Char(' '), -1);
    }
    QJsonArray cards() const { return m_figures.value(QLatin1String("cards")).toArray(); }

private:
    QJsonObject field(const char *name) const { return m_fields.value(QLatin1String(name)).toObject(); }
    bool on(const char *name) const { return field(name).value(QLatin1String("on")).toBool(); }

    void expectChecked(const char *name, bool model, QStringList *problems) const
    {
        const bool checked = field(name).value(QLatin1String("checked")).toBool();
        if (checked != model)
            *problems << QStringLiteral("%1 is %2checked, the plan model says %3")
                             .arg(QLatin1String(name), checked ? QString() : QStringLiteral("un"),
                                 model ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    }

    void expectValue(const char *name, double model, QStringList *problems, const char *key = "value") const
    {
        const double value = field(name).value(QLatin1String(key)).toDouble();
        // Adding 1.0 lets zero compare, since qFuzzyCompare fails when either side is exactly 0.
        if (!qFuzzyCompare(1.0 + value, 1.0 + model))
            *problems << QStringLiteral("%1 shows %2, the plan model holds %3")
                             .arg(QLatin1String(name))
                             .arg(value)
                             .arg(model);
    }

    void timeProblems(const PlanModel &model, QStringList *problems) const
    {
        const TimeResult time = model.timeResult();
        // Out of range, each figure becomes the cap that figure() reads from a "> N" label.
        const QString day = time.outOfRange ? QStringLiteral("> 3650") : time.day;
        const QString week = time.outOfRange ? QStringLiteral("> 521") : time.week;
        const QString month = time.outOfRange ? QStringLiteral("> 121") : time.month;
        const QString shown = QStringList { figure(text("m_labelByDay")), figure(text("m_labelByWeek")),
            figure(text("m_labelByMonth")) }
                                  .join(QStringLiteral(" / "));
        const QString held = QStringList { day, week, month }.join(QStringLiteral(" / "));
        if (shown != held)
            *problems << QStringLiteral("the time page shows %1 (day / week / month), the plan model gives %2")
                             .arg(shown, held);
        // The line under the figures says the exact days and hours, or how
        // the groups' own retention stands; nothing when nothing is computed.
        QStringList candidates { StorageResults::exactText(time.exactDays, m_locale),
            StorageResults::exactText(time.exactHours, m_locale), m_locale.toString(time.leftGB(), 'f', 0),
            m_locale.toString(std::ceil(-time.leftGB()), 'f', 0) };
        const QStringList exact = numbers(text("m_labelExactTime"));
        bool known = true;
        // Every number in the label must be one of the candidates.
        for (const QString &number : exact)
            known = known && candidates.contains(number);
        // In the plain case (computed, days not negative, and no reserve that fails to fit or
        // takes everything) the exact days must appear. With nothing computed, the label must hold
        // no number.
        const bool plain = time.computed && time.exactDays >= 0.0
            && !(time.hasReserve() && (!time.reserveFits() || time.allReserved()));
        if (!known || (plain && !exact.contains(candidates.at(0))) || (!time.computed && !exact.isEmpty()))
            *problems << QStringLiteral("m_labelExactTime shows \"%1\", the plan model gives %2 days, %3 hours, %4 GB left")
                             .arg(text("m_labelExactTime"), candidates.at(0), candidates.at(1), candidates.at(2));
    }

    void sizeProblems(const PlanModel &model, QStringList *problems) const
    {
        const SizeResult size = model.sizeResult();
        const QString held = size.outOfRange ? QStringLiteral("> 50000 TB") : size.size + QLatin1Char(' ') + size.unit;
        if (shownSize() != held)
            *problems << QStringLiteral("the size page shows %1, the plan model gives %2").arg(shownSize(), held);
        const QStringList candidates { StorageResults::exactText(size.exactGB, m_locale),
            StorageResults::exactText(size.exactGB / 1000.0, m_locale) };
        const QStringList exact = numbers(text("m_labelExactSize"));
        // With a positive size, the first number must be the GB text; otherwise the label must
        // show none. Every number must be the GB or TB (GB / 1000) text.
        bool known = size.exactGB > 0.0 ? exact.value(0) == candidates.at(0) : exact.isEmpty();
        for (const QString &number : exact)
            known = known && candidates.contains(number);
        if (!known)
            *problems << QStringLiteral("m_labelExactSize shows \"%1\", the plan model gives %2 GB")
                             .arg(text("m_labelExactSize"), candidates.at(0));
    }

    void cardProblems(const PlanModel &model, QStringList *problems) const
    {
        const QJsonArray shownCards = cards();
        const QVector<PlanModel::GroupId> ids = model.ids();
        // A count mismatch ends the card check, since rows cannot be paired.
        if (shownCards.size() != ids.size()) {
            *problems << QStringLiteral("the list shows %1 cards, the plan model holds %2 groups")
                             .arg(shownCards.size())
                             .arg(ids.size());
            return;
        }
        for (int row = 0; row < ids.size(); ++row) {
            const QJsonObject card = shownCards.at(row).toObject();
            // Row r of the list pairs with the r-th id of the model.
            const DeviceGroup group(model.group(ids.at(row)), model.recording(ids.at(row)));
            const auto cardText = [&card](const char *name) {
                return card.value(QLatin1String(name)).toObject().value(QLatin1String("text")).toString();
            };
            // The card's tip carries the group's Mbps, the third of the five compared parts.
            QStringList held { QString::number(group.channels()), RateLimits::kbpsText(group.kbpsPerChannel()),
                PlanFormat::mbpsText(group.totalKbps(), m_locale) };
            QStringList shown { numbers(cardText("m_labelDeviceCounts")).join(QLatin1Char(' ')),
                numbers(cardText("m_labelDeviceBitRate")).join(QLatin1Char(' ')),
                numbers(card.value(QLatin1String("tip")).toString()).join(QLatin1Char(' ')) };
            const GroupRecording &recording = group.recording();
            QStringList recordingNumbers;
            // Recording numbers, in order: activity only in Motion mode, own hours, own retention,
            // and audio when above 0. A hidden label counts as empty, which matches a group with
            // none of these.
            if (recording.mode == GroupRecording::Mode::Motion)
                recordingNumbers << QString::number(recording.activityPercent);
            if (recording.hasOwnHours())
                recordingNumbers << QString::number(recording.hoursPerDay);
            if (recording.hasOwnRetention())
                recordingNumbers << QString::number(recording.retentionDays);
            if (recording.audioKbps > 0.0)
                recordingNumbers << QString::number(recording.audioKbps, 'g', 10);
            held << recordingNumbers.join(QLatin1Char(' ')) << typedName(group.record().strChannelName);
            const bool recordingShown
                = card.value(QLatin1String("m_labelRecording")).toObject().value(QLatin1String("shown")).toBool();
            shown << (recordingShown ? numbers(cardText("m_labelRecording")).join(QLatin1Char(' ')) : QString())
                  << typedName(cardText("m_labelChannelGroupName"));
            if (shown != held)
                *problems << QStringLiteral("card %1 shows [%2], the plan model holds [%3] (channels, kbps, "
                                            "group Mbps, recording, name)")
                                 .arg(row)
                                 .arg(shown.join(QStringLiteral(" | ")), held.join(QStringLiteral(" | ")));
        }
    }

    // The name as typed: a card keeps the group number it was added under,
    // while the plan's file numbers the groups as they stand.
    static QString typedName(QString name)
    {
        // Strips every trailing "(N)" group: "Gate(2)(3)" gives "Gate" and "Channel Name(3)" gives
        // "Channel Name".
        static const QRegularExpression numbers(QStringLiteral("(\\([0-9]+\\))+$"));
        return name.remove(numbers);
    }

    QJsonObject m_figures;
    QJsonObject m_fields;
    // Built from the probe's locale name and used to format every expected number.
    QLocale m_locale;
    bool m_readable = false;
    QString m_error;
    PlanDocument m_document;
};
