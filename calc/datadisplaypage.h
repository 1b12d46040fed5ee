#pragma once

#include "plan/storageresults.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class DataDisplayPage;
}

// Shows how long video can be kept, by day, week and month. It computes
// nothing: the calculator page hands it the plan's result.
class DataDisplayPage : public QWidget
{
    Q_OBJECT
public:
    // The quiet line under the figures adds this to the page's height.
    static constexpr int ExactLineHeight = 22;

    explicit DataDisplayPage(QWidget *parent = nullptr);
    ~DataDisplayPage() override;

    // Closer set, for when the drive array's fields stand above the page:
    // the page is CompactSaving lower and its figures keep their size.
    static constexpr int CompactSaving = 51;
    void setCompact(bool compact);

public slots:
    void displayTime(const QString &day, const QString &week, const QString &month);
    // A whole result: its figures (a time beyond the figures' limit shown
    // as such) and a quiet line under them with the exact value.
    void displayTimeResult(const TimeResult &result);

private:
    std::unique_ptr<Ui::DataDisplayPage> ui;
    QLabel *m_labelExactTime = nullptr;
    QString m_strDayTemplate;
    QString m_strWeekMonthTemplate;
};
