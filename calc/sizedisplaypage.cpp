#include "calc/sizedisplaypage.h"

#include "toolkit/core/guienvironment.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace Ui {

class SizeDisplayPage
{
public:
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout;
    QLabel *m_labelDisplaySizeTitle;
    QWidget *m_WidgetSizeBack;
    QGridLayout *gridLayout_2;
    QLabel *m_labelDisplaySize;

    void setupUi(QWidget *page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("SizeDisplayPage"));
        page->resize(322, 340);

        gridLayout = new QGridLayout(page);
        gridLayout->setSpacing(0);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        m_labelDisplaySizeTitle = new QLabel(page);
        m_labelDisplaySizeTitle->setObjectName(QStringLiteral("m_labelDisplaySizeTitle"));
        verticalLayout->addWidget(m_labelDisplaySizeTitle);

        m_WidgetSizeBack = new QWidget(page);
        m_WidgetSizeBack->setObjectName(QStringLiteral("m_WidgetSizeBack"));
        m_WidgetSizeBack->setMinimumSize(QSize(320, 320));
        m_WidgetSizeBack->setMaximumSize(QSize(320, 320));
        m_WidgetSizeBack->setStyleSheet(QStringLiteral("/*border-radius:160;\nbackground-color:pink;*/"));
        gridLayout_2 = new QGridLayout(m_WidgetSizeBack);
        gridLayout_2->setSpacing(0);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        m_labelDisplaySize = new QLabel(m_WidgetSizeBack);
        m_labelDisplaySize->setObjectName(QStringLiteral("m_labelDisplaySize"));
        m_labelDisplaySize->setMinimumSize(QSize(250, 110));
        m_labelDisplaySize->setMaximumSize(QSize(250, 110));
        m_labelDisplaySize->setStyleSheet(QStringLiteral("/*background-color:blue*/\nfont-size:30px;\n"));
        gridLayout_2->addWidget(m_labelDisplaySize, 0, 0, 1, 1);
        verticalLayout->addWidget(m_WidgetSizeBack);
        verticalLayout->setStretch(1, 1);

        gridLayout->addLayout(verticalLayout, 0, 0, 1, 1);

        retranslateUi(page);
    }

    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QCoreApplication::translate("SizeDisplayPage", "SizeDisplayPage"));
        m_labelDisplaySizeTitle->setText(
            QCoreApplication::translate("SizeDisplayPage", "Calculate the required disk capacity :"));
        m_labelDisplaySize->setText(QCoreApplication::translate("SizeDisplayPage",
            "<html><head/><body><p align=\"center\"><span style=\" font-size:48pt; color:#467dd3;\">0</span>"
            "<span style=\" font-size:20pt; color:#467dd3;\">MB</span></p></body></html>"));
    }
};

} // namespace Ui

namespace {

// Fixed markup, not translated. A figure beyond the limit has its ">" at a
// third of the figure's size, so that "> 50000 TB" stays inside the circle.
QString sizeMarkup(const QString &size, const QString &unit, bool beyond = false)
{
    const QString sign = beyond
        ? QLatin1String("<span style=\" font-size:16pt; color:#467dd3;\">&gt; </span>")
        : QString();
    const QString sizeTemplate
        = QLatin1String("\t<html>\t<head/>\t\t<body>\t\t\t<p align=\"center\">\t\t\t\t")
        + sign
        + QLatin1String("<span style=\" font-size:48pt; color:#467dd3;\">%1</span>"
                        "\t\t\t\t<span style=\" font-size:16pt; color:#467dd3;\"/>"
                        "\t\t\t\t<span style=\" font-size:20pt; color:#467dd3;\">%2</span>"
                        "\t\t\t</p>\t\t</body>\t</html>\t");
    return sizeTemplate.arg(size).arg(unit);
}

constexpr int CircleSize = 320;

} // namespace

SizeDisplayPage::SizeDisplayPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SizeDisplayPage)
{
    ui->setupUi(this);

    // Five digits at 48 pt with their unit, or "> 50000 TB", need the whole
    // width of the circle.
    ui->m_labelDisplaySize->setFixedWidth(ui->m_WidgetSizeBack->minimumWidth());

    // Always there, empty when there is nothing to say: the line never moves
    // anything else, even while the device list reports under its lock.
    m_labelExactSize = new QLabel(ui->m_WidgetSizeBack);
    m_labelExactSize->setObjectName(QStringLiteral("m_labelExactSize"));
    m_labelExactSize->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_labelExactSize->setFixedHeight(22);
    ui->gridLayout_2->addWidget(m_labelExactSize, 1, 0, 1, 1);
}

SizeDisplayPage::~SizeDisplayPage() = default;

void SizeDisplayPage::setCompact(bool compact)
{
    const int side = CircleSize - (compact ? CompactSaving : 0);
    ui->m_WidgetSizeBack->setFixedSize(side, side);
    // The style sheet rounds the smaller circle by this property.
    ui->m_WidgetSizeBack->setProperty("compact", compact ? QStringLiteral("true") : QStringLiteral("false"));
    ui->m_WidgetSizeBack->style()->unpolish(ui->m_WidgetSizeBack);
    ui->m_WidgetSizeBack->style()->polish(ui->m_WidgetSizeBack);
    ui->m_labelDisplaySize->setFixedWidth(side);
}

void SizeDisplayPage::displaySize(const QString &size, const QString &unit)
{
    ui->m_labelDisplaySize->setText(sizeMarkup(size, unit));
}

void SizeDisplayPage::displaySizeResult(const SizeResult &result)
{
    displaySize(result.size, result.unit);
    if (result.outOfRange) {
        ui->m_labelDisplaySize->setText(
            sizeMarkup(QString::number(StorageResults::TerabyteDisplayLimit), QStringLiteral("TB"), true));
    }

    // A zero need (no devices, no time) shows the zero alone.
    const double gb = result.exactGB;
    if (!(gb > 0.0)) {
        m_labelExactSize->clear();
        return;
    }
    // One rule with the time page's line; the figure above is rounded up, so
    // a value cut to two decimals never reads past it.
    const QLocale locale = MovraGUIToolkit::GuiLocale();
    const QString gbText = StorageResults::exactText(gb, locale);
    if (gb < StorageResults::GigabyteDisplayLimit)
        m_labelExactSize->setText(tr("%1 GB").arg(gbText));
    else
        m_labelExactSize->setText(
            tr("%1 GB (%2 TB)").arg(gbText, StorageResults::exactText(gb / 1000.0, locale)));
}
