#pragma once

#include "ui/orvanemainpage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QtTest>

// Helpers for tests that drive the real main window as a user does.
namespace MainWindowFixture {

// The child of that object name, or null with a warning that names it.
template <typename T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Types the channel count into the editor and clicks "+ Add".
inline void addGroup(OrvaneMainPage &window, const QString &channels)
{
    auto *counts = child<QLineEdit>(&window, "m_lineEditChannelCounts");
    QVERIFY(counts);
    counts->selectAll();
    QTest::keyClicks(counts, channels);
    QCOMPARE(counts->text(), channels);
    QTest::mouseClick(child<QPushButton>(&window, "m_btnAddDevice"), Qt::LeftButton);
}

} // namespace MainWindowFixture
