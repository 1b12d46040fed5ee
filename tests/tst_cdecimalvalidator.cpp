/*
 * Checks CDecimalValidator built with a maximum of 204800 and three decimals. It first calls
 * validate on whole strings, then types keys into a CLineEdit that owns the validator. Acceptable
 * text is ASCII digits with at most one point and three decimals, no higher than the maximum; a
 * lone point is Intermediate. Typing shows that a refused keystroke never enters the text.
 */
#include "toolkit/cdecimalvalidator.h"
#include "toolkit/clineedit.h"

#include <QtTest>

class tst_CDecimalValidator : public QObject
{
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void typingIntoField_data();
    void typingIntoField();
};

void tst_CDecimalValidator::validate_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("value");

    // States are stored as int because the data column is int.
    const int ok = QValidator::Acceptable;
    const int bad = QValidator::Invalid;
    // 204800 with three decimals, the editor's rate field.
    QTest::newRow("empty text is allowed") << "" << ok << 0.0;
    QTest::newRow("a whole number") << "2457" << ok << 2457.0;
    QTest::newRow("one decimal") << "2457.6" << ok << 2457.6;
    QTest::newRow("three decimals") << "12.125" << ok << 12.125;
    QTest::newRow("a fourth decimal") << "12.1255" << bad << 0.0;
    QTest::newRow("a point typed last is the whole number") << "12." << ok << 12.0;
    QTest::newRow("a point typed first") << ".5" << ok << 0.5;
    QTest::newRow("a lone point may grow") << "." << int(QValidator::Intermediate) << 0.0;
    QTest::newRow("two points") << "1.2.3" << bad << 0.0;
    QTest::newRow("the maximum itself") << "204800" << ok << 204800.0;
    // This has only three decimals but is over the maximum by its value, so it fails.
    QTest::newRow("a crumb above the maximum") << "204800.001" << bad << 0.0;
    QTest::newRow("a seventh digit") << "1234567" << bad << 0.0;
    QTest::newRow("a minus sign") << "-1" << bad << 0.0;
    QTest::newRow("a comma") << "4,5" << bad << 0.0;
    QTest::newRow("an exponent") << "1e3" << bad << 0.0;
    QTest::newRow("a blank") << "4 " << bad << 0.0;
    QTest::newRow("Arabic-Indic digits") << QString(QChar(0x0661)) << bad << 0.0;
}

void tst_CDecimalValidator::validate()
{
    QFETCH(QString, input);
    QFETCH(int, state);
    QFETCH(double, value);

    MovraGUIToolkit::CDecimalValidator validator(204800, 3);
    QString text = input;
    // The cursor sits at the end, as if the text had just been typed.
    int pos = text.size();
    QCOMPARE(int(validator.validate(text, pos)), state);
    // What a field that accepted the text reads it as.
    if (state == QValidator::Acceptable)
        QCOMPARE(text.toDouble(), value);
}

void tst_CDecimalValidator::typingIntoField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Each keystroke is checked on its own. In "300000" the sixth 0 would give 300000 > 204800, so
    // it is refused and 30000 is left. In "1.2.3" the second point is refused, so the 3 follows
    // "1.2" to give "1.23".
    QTest::newRow("a fourth decimal never enters") << "25.6001" << "25.600";
    QTest::newRow("a value above the maximum stops at the last valid text") << "300000" << "30000";
    QTest::newRow("a second point never enters") << "1.2.3" << "1.23";
    QTest::newRow("letters never enter") << "4a0.5" << "40.5";
}

void tst_CDecimalValidator::typingIntoField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    MovraGUIToolkit::CLineEdit edit;
    // The edit is the validator's parent, so the validator is deleted with the edit.
    edit.setValidator(new MovraGUIToolkit::CDecimalValidator(204800, 3, &edit));
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
}

QTEST_MAIN(tst_CDecimalValidator)
#include "tst_cdecimalvalidator.moc"
