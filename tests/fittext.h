#pragma once

// Whether a widget's text has the room it needs, for the tests that show
// the real window at the screen sizes it serves.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>

inline QString nameOf(const QWidget *widget)
{
    return QStringLiteral("%1 (%2)").arg(
        widget->objectName(), QLatin1String(widget->metaObject()->className()));
}

// Whether the text of a label needs more room than the label has.
inline bool labelTextCut(const QLabel *label)
{
    const QString text = label->text();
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
    // Radio buttons and check boxes: the indicator, the gap and the text.
    return button->sizeHint().width() > button->width() + 1;
}

// Whether a list's shown item needs more room than its edit field has.
inline bool comboTextCut(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    const QRect field
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return combo->fontMetrics().horizontalAdvance(combo->currentText()) > field.width();
}

// A spin box asks for the room of its longest text (range, special value,
// prefix and suffix); less than that cuts some value it can show.
inline bool spinTextCut(const QAbstractSpinBox *spin)
{
    return spin->minimumSizeHint().width() > spin->width();
}
