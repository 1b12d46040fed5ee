// A spin box, combo box or slider takes the mouse wheel only while it has
// the focus: unfocused, the wheel scrolls the page that holds it and gives
// the field no focus.
#include "virad/lineeditinterger.h"
#include "virad/wheelguard.h"

#include "tests/wheelevents.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using MakeField = std::function<QWidget *(QWidget *)>;
using ValueOf = std::function<double(QWidget *)>;
// Both std::function types are registered here so they can serve as QTest data columns.
Q_DECLARE_METATYPE(MakeField)
Q_DECLARE_METATYPE(ValueOf)

class tst_WheelGuard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wheelNeedsFocus_data();
    void wheelNeedsFocus();
    void scrollBarsKeepTheWheel();
};

void tst_WheelGuard::initTestCase()
{
    // Installed twice on purpose: the check below expects a single guard under the application
    // object.
    virad::WheelGuard::install();
    virad::WheelGuard::install();
    QCOMPARE(qApp->findChildren<virad::WheelGuard *>().size(), 1);
}

void tst_WheelGuard::wheelNeedsFocus_data()
{
    QTest::addColumn<MakeField>("make");
    QTest::addColumn<ValueOf>("valueOf");

    // Reads the shown text through the spin box base, so one reader serves both spin-box rows.
    const ValueOf spinValue = [](QWidget *w) { return static_cast<QAbstractSpinBox *>(w)->text().toDouble(); };
    QTest::newRow("the kit's spin box") << MakeField([](QWidget *parent) {
        auto *spin = new virad::LineEditInterger(parent);
        spin->setRange(0, 50);
        spin->setValue(20);
        return spin;
    }) << spinValue;
    QTest::newRow("double spin box") << MakeField([](QWidget *parent) {
        auto *spin = new QDoubleSpinBox(parent);
        spin->setValue(4.0);
        return spin;
    }) << spinValue;
    QTest::newRow("combo box") << MakeField([](QWidget *parent) {
        auto *combo = new QComboBox(parent);
        combo->addItems({ QStringLiteral("RAID 1"), QStringLiteral("RAID 5"), QStringLiteral("RAID 6") });
        combo->setCurrentIndex(1);
        return combo;
    }) << ValueOf([](QWidget *w) { return static_cast<QComboBox *>(w)->currentIndex(); });
    QTest::newRow("slider") << MakeField([](QWidget *parent) {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(0, 24);
        slider->setValue(12);
        return slider;
    }) << ValueOf([](QWidget *w) { return static_cast<QSlider *>(w)->value(); });
}

void tst_WheelGuard::wheelNeedsFocus()
{
    QFETCH(MakeField, make);
    QFETCH(ValueOf, valueOf);

    // A page taller than its view, the field in its middle.
    QScrollArea area;
    area.resize(300, 200);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // 150 pixels above the field and 600 below make the page taller than the 200-pixel view.
    layout->addSpacing(150);
    QWidget *field = make(page);
    layout->addWidget(field);
    auto *other = new QSpinBox(page);
    layout->addWidget(other);
    layout->addSpacing(600);
    area.setWidget(page);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    // The focus goes to the other spin box, so the field starts out unfocused.
    other->setFocus();
    // With the field about 150 pixels down, scrolling by 100 keeps it in view and leaves room to
    // scroll further.
    area.verticalScrollBar()->setValue(100);
    QVERIFY(field->isVisible());

    const double before = valueOf(field);
    // By default one notch gives an angle delta of -120, one notch down, so a scrolled page moves
    // above 100.
    wheelOver(field);
    QCOMPARE(valueOf(field), before);
    QVERIFY(!field->hasFocus());
    QVERIFY2(area.verticalScrollBar()->value() > 100, "the page did not scroll");

    // With the focus, the wheel is the field's.
    field->setFocus();
    // Recorded after the focus change, so the comparison shows that the field's own notch did not
    // move the page.
    const int scrolled = area.verticalScrollBar()->value();
    wheelOver(field);
    QVERIFY(valueOf(field) != before);
    QCOMPARE(area.verticalScrollBar()->value(), scrolled);
}

void tst_WheelGuard::scrollBarsKeepTheWheel()
{
    QScrollArea area;
    area.resize(300, 200);
    auto *page = new QWidget;
    // A 1000-pixel page in a 200-pixel view gives the scroll bar a range.
    page->setMinimumHeight(1000);
    area.setWidget(page);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QScrollBar *bar = area.verticalScrollBar();
    // The scroll bar is unfocused, yet it must still take the wheel.
    QVERIFY(!bar->hasFocus());
    wheelOver(bar);
    QVERIFY(bar->value() > 0);
}

QTEST_MAIN(tst_WheelGuard)
#include "tst_wheelguard.moc"
