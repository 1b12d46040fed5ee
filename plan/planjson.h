#pragma once

#include "catalogue/devicerecords.h"
#include "plan/grouprecording.h"
#include "plan/plandetails.h"
#include "plan/planinputs.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The pieces of the plan file: one group, the calculator inputs, and the
// value checks. Each reader says what is wrong in a short phrase.
class PlanJson
{
    Q_DECLARE_TR_FUNCTIONS(PlanJson)
public:
    // The device editor's own limits.
    static constexpr int ChannelLimit = 1024;
    static constexpr double RateLimitKbps = 10000000.0;
    // Names and the resolution, frame-rate, encoding and scene texts: the
    // longest the catalogue or a user needs, with room to spare.
    static constexpr int TextLimit = 64;

    // A JSON number that is a whole number from low to high.
    static bool wholeNumber(const QJsonValue &value, int low, int high, int *out);

    static QJsonObject groupObject(const StructDeviceItem &group, const GroupRecording &recording = GroupRecording());
    // The group gets number groupNumber and its channel name from it. A
    // group without the recording keys records as groups did before them.
    static bool readGroup(const QJsonValue &value, int groupNumber, StructDeviceItem *group,
        GroupRecording *recording, QString *problem);

    static void writeInputs(const PlanInputs &inputs, QJsonObject *root);
    // Missing page objects keep the defaults; present ones must be whole. A
    // drive array that is on must be one that stores.
    static bool readInputs(const QJsonObject &root, PlanInputs *inputs, QString *problem);

    // The "details" object: four optional texts; absent keys are empty. A
    // text beyond PlanDetails's limits is refused, naming its key.
    static QJsonObject detailsObject(const PlanDetails &details);
    static bool readDetails(const QJsonValue &value, PlanDetails *details, QString *problem);

    // Frame-rate texts as the catalogue lists them: "25", "1/2".
    static QJsonValue frameRateValue(const QString &text);
    static bool frameRateText(const QJsonValue &value, QString *text);
};
