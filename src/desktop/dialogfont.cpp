#include "dialogfont.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace Marbellan {

namespace {

// Where the font the caller gave a control is kept, so a second fit starts from it.
constexpr char GivenFontProperty[] = "marbellanGivenFont";
constexpr qreal SizeStep = 0.25;

QFont givenFont(QWidget *control)
{
    const QVariant kept = control->property(GivenFontProperty);
    if (kept.isValid())
        return kept.value<QFont>();
    control->setProperty(GivenFontProperty, control->font());
    return control->font();
}

// The rectangle a label lays its text out in: inside frame and margin, and past
// the indent a framed label keeps on its aligned sides.
QRectF labelTextArea(const QLabel &label, const QFontMetricsF &metrics)
{
    QRectF area = label.contentsRect();
    const int margin = label.margin();
    area.adjust(margin, margin, -margin, -margin);
    qreal indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = std::floor(metrics.horizontalAdvance(u'x') / 2) - margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

QRectF buttonTextArea(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QRectF area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    if (!button.icon().isNull())
        area.setLeft(area.left() + button.iconSize().width() + 4);
    return area;
}

bool textFits(const QRectF &area, const QFontMetricsF &metrics, const QString &text, int flags)
{
    const QRectF needed = (flags & Qt::TextWordWrap)
        ? metrics.boundingRect(QRectF(0, 0, area.width(), 1e6), flags, text)
        : QRectF(0, 0, metrics.size(flags, text).width(), metrics.size(flags, text).height());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

bool textsFit(const QWidget *control, const QStringList &laterTexts, const QFont &font)
{
    const QFontMetricsF metrics(font, control);
    QRectF area;
    int flags = 0;
    QString current;
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        area = labelTextArea(*label, metrics);
        flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        current = label->text();
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(current))
            return true;
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        area = buttonTextArea(*button);
        flags = Qt::TextShowMnemonic;
        current = button->text();
    } else {
        return true;
    }
    // Every box holds a line even when empty, so its height counts then too.
    if (metrics.height() > area.height())
        return false;
    const auto fits = [&](const QString &text) { return text.isEmpty() || textFits(area, metrics, text, flags); };
    return fits(current) && std::all_of(laterTexts.begin(), laterTexts.end(), fits);
}

// The given font at size points for the largest given size: every control shrinks
// by the same factor, and the largest lands on size exactly.
QFont scaled(const QFont &given, qreal size, qreal largest)
{
    if (size == largest)
        return given;
    QFont font = given;
    font.setPointSizeF(given.pointSizeF() * size / largest);
    return font;
}

bool allFit(const QList<QWidget *> &controls, const QHash<const QWidget *, QStringList> &laterTexts,
            const QList<QFont> &given, qreal size, qreal largest)
{
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (!textsFit(controls[i], laterTexts.value(controls[i]), scaled(given[i], size, largest)))
            return false;
    }
    return true;
}

} // namespace

QFont DialogFont(qreal pointSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), font.family()});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

void FitTextsToBoxes(const QList<QWidget *> &controls, const QHash<const QWidget *, QStringList> &laterTexts)
{
    QList<QFont> given;
    qreal largest = 0;
    for (QWidget *control : controls) {
        given.append(givenFont(control));
        largest = std::max(largest, given.last().pointSizeF());
    }
    if (largest <= 0)
        return;
    // Step down a quarter point of the largest size at a time: widths grow with
    // size only roughly, as hinting rounds each size its own way. The steps are
    // counted, not summed, so the last one lands on the floor.
    qreal size = largest;
    for (int steps = 1; size > MinFittedPointSize && !allFit(controls, laterTexts, given, size, largest); ++steps)
        size = std::max(MinFittedPointSize, largest - steps * SizeStep);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QFont font = scaled(given[i], size, largest);
        if (controls[i]->font() != font)
            controls[i]->setFont(font);
    }
}

} // namespace Marbellan
