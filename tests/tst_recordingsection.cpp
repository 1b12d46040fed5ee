#include "ui/recordingsection.h"

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

// The group's recording fields: a greyed field shows the value that applies.
class tst_RecordingSection : public QObject
{
    Q_OBJECT

private slots:
    void greyedShareShowsWhatApplies_data();
    void greyedShareShowsWhatApplies();
};

void tst_RecordingSection::greyedShareShowsWhatApplies_data()
{
    // Modes chosen one after another from a group on motion at 30 %, with the
    // share shown, whether it can be changed and the share the group records.
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("recorded");
    QTest::newRow("to continuous") << QList<int> { 0 } << 100 << false << 100;
    QTest::newRow("and back to motion") << QList<int> { 0, 1 } << 30 << true << 30;
    QTest::newRow("twice") << QList<int> { 0, 1, 0 } << 100 << false << 100;
}

void tst_RecordingSection::greyedShareShowsWhatApplies()
{
    QFETCH(QList<int>, modes);
    QFETCH(int, shown);
    QFETCH(bool, enabled);
    QFETCH(int, recorded);

    RecordingSection section;
    GroupRecording motion;
    motion.mode = GroupRecording::Mode::Motion;
    motion.activityPercent = 30;
    section.setRecording(motion);
    auto *mode = section.findChild<QComboBox *>(QStringLiteral("m_comboRecordingMode"));
    auto *share = section.findChild<QSpinBox *>(QStringLiteral("m_spinActivity"));
    QVERIFY(mode && share);
    QCOMPARE(share->value(), 30);

    for (const int index : modes)
        mode->setCurrentIndex(index);
    QCOMPARE(share->value(), shown);
    QCOMPARE(share->isEnabled(), enabled);
    QCOMPARE(section.recording().activityPercent, recorded);
}

QTEST_MAIN(tst_RecordingSection)
#include "tst_recordingsection.moc"
