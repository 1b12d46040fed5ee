#pragma once

// What the units that run the real window at screen sizes share: the
// program's skin, style and translations, and whether a control shows its
// text whole.

#include "app/toolsapplication.h"
#include "toolkit/core/guienvironment.h"
#include "toolkit/core/targetpath.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

namespace ScreenUnit {

template <typename T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

inline QString nameOf(const QWidget *widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(), QLatin1String(widget->metaObject()->className()));
}

// Whether the text of a label needs more room than the label has.
inline bool labelTextCut(const QLabel *label)
{
    // Blanks at the end of a text show nothing when they are cut.
    QString text = label->text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    if (text.isEmpty())
        return false;
    const QRect room = label->contentsRect();
    if (label->wordWrap())
        return label->heightForWidth(room.width()) > room.height() + 1;
    if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        return document.idealWidth() > room.width() + 1 || document.size().height() > room.height() + 1;
    }
    const QFontMetrics metrics(label->font());
    const QSize needed = metrics.size(0, text);
    return needed.width() > room.width() + 1 || needed.height() > room.height() + 1;
}

inline bool buttonTextCut(const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return false;
    if (qobject_cast<const QPushButton *>(button)) {
        const int needed = button->fontMetrics().horizontalAdvance(button->text())
            + (button->icon().isNull() ? 0 : button->iconSize().width());
        return needed > button->width();
    }
    // Radio buttons, check boxes and tool buttons: their own hint is what
    // their indicator, arrow, gap and text need.
    return button->sizeHint().width() > button->width() + 1;
}

// A spin box's or line edit's text beyond the room its field draws text in:
// inside the padding its style gives it and its text margins, less the two
// pixels each side Qt keeps.
inline bool lineTextCut(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const int room = contents.marginsRemoved(edit->textMargins()).width() - 4;
    return edit->fontMetrics().horizontalAdvance(edit->text()) > room;
}

// The field inside a spin box has no padding of its own: the box pads it.
inline bool spinTextCut(const QAbstractSpinBox *spin)
{
    const auto *edit = spin->findChild<QLineEdit *>();
    return edit && edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width() - 4;
}

// A combo box's shown entry beyond its edit field, as its style lays it out.
inline bool comboTextCut(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    const QRect field
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return combo->fontMetrics().horizontalAdvance(combo->currentText()) > field.width();
}

// A widget that does not lie whole inside its window, as a fault; or empty.
inline QString outsideFault(const QWidget *widget, const QWidget *window)
{
    const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (window->rect().contains(rect))
        return QString();
    return QStringLiteral("%1 outside the window at %2,%3 %4x%5")
        .arg(nameOf(widget))
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// A label or button whose text needs more room than it has, as faults.
inline QStringList textFaults(const QWidget *widget)
{
    QStringList faults;
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && labelTextCut(label))
        faults << QStringLiteral("%1 text cut: %2").arg(nameOf(widget), label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && buttonTextCut(button))
        faults << QStringLiteral("%1 text cut: %2").arg(nameOf(widget), button->text());
    return faults;
}

// The same for the fields: spin boxes, combo boxes and line edits.
inline QStringList fieldFaults(const QWidget *widget)
{
    QStringList faults;
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget); spin && spinTextCut(spin))
        faults << QStringLiteral("%1 text cut: %2").arg(nameOf(widget), spin->text());
    if (const auto *combo = qobject_cast<const QComboBox *>(widget); combo && comboTextCut(combo))
        faults << QStringLiteral("%1 text cut: %2").arg(nameOf(widget), combo->currentText());
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget); edit && lineTextCut(edit))
        faults << QStringLiteral("%1 text cut: %2").arg(nameOf(widget), edit->text());
    return faults;
}

// The program's translations of one language ("en" or "zh"), installed
// while it lives, with the toolkit's language and locale to match.
class ScreenLanguage
{
public:
    ~ScreenLanguage() { set(QStringLiteral("en")); }

    void set(const QString &language)
    {
        for (const auto &translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
        m_translators.clear();
        const bool chinese = language == QLatin1String("zh");
        const QStringList files = chinese ? QStringList { QStringLiteral("orvane_zh.qm"),
            QStringLiteral("qt_zh_CN.qm"), QStringLiteral("MovraGUIToolkit_zh.qm") }
                                          : QStringList { QStringLiteral("orvane_en.qm") };
        for (const QString &file : files) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file, QLatin1String(ORVANE_STAGE_DIR) + QStringLiteral("/translations"))) {
                QCoreApplication::installTranslator(translator.get());
                m_translators.push_back(std::move(translator));
            }
        }
        MovraGUIToolkit::InitGuiLanguage(chinese ? 1 : 0);
        MovraGUIToolkit::InitGuiLocale(chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                               : QLocale(QLocale::English, QLocale::UnitedStates));
    }

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// Runs a test object under the program's application object, with its
// catalogue, skin and style.
template <typename Test> int runScreenUnit(const char *name, int argc, char *argv[])
{
    apt::ToolsApplication app(
        QStringLiteral("%1%2").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid()), argc, argv);
    MovraGUIToolkit::SetTargetPathOverride(QString::fromLatin1(ORVANE_STAGE_DIR));
    QCoreApplication::addLibraryPath(QString::fromLatin1(ORVANE_STAGE_DIR) + QStringLiteral("/plugins"));
    app.loadConfigure();
    app.loadFont();
    app.loadSkin();
    app.loadStyle();
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace ScreenUnit
