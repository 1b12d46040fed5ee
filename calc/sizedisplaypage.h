#pragma once

#include "plan/storageresults.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class SizeDisplayPage;
}

// Shows the disk capacity a retention time needs, with its unit. It computes
// nothing: the calculator page hands it the plan's result.
class SizeDisplayPage : public QWidget
{
    Q_OBJECT
public:
    explicit SizeDisplayPage(QWidget *parent = nullptr);
    ~SizeDisplayPage() override;

    // Closer set, for when the drive array's fields stand above the page:
    // the circle is CompactSaving smaller and the figure keeps its size.
    static constexpr int CompactSaving = 48;
    void setCompact(bool compact);

public slots:
    void displaySize(const QString &size, const QString &unit);
    // A whole result: its figure (a need beyond the figure's limit shown as
    // such) and a quiet line under it with the exact value.
    void displaySizeResult(const SizeResult &result);

private:
    std::unique_ptr<Ui::SizeDisplayPage> ui;
    QLabel *m_labelExactSize = nullptr;
};
