/*
 * Shows the score in a label and offers the same number to assistive technology. The constructor
 * registers a factory that makes a panel's accessible object, which keeps no score of its own but
 * reads the label's text at each query. showScore sets the text before announcing the value, so a
 * query prompted by that event finds the new number.
 */
#include "scorepanel.h"

#include "accessiblechildren.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <limits>

namespace Marbellan {

namespace {

class ScorePanelAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ScorePanelAccessible(ScorePanel *panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    ScorePanel *panel() const { return static_cast<ScorePanel *>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        //: What a screen reader reads of the score panel; %1 is the score.
        if (kind == QAccessible::Name)
            return ScorePanel::tr("Score: %1").arg(panel()->text());
        if (kind == QAccessible::Value)
            return panel()->text();
        return QAccessibleWidget::text(kind);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast picks the second base, whose address may differ from the object's; a void
        // pointer could not be adjusted later.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // An empty label, as before the first showScore, reads as 0.
    QVariant currentValue() const override { return panel()->text().toInt(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    // The meta-object's class name includes the namespace. Null leaves other classes to other
    // factories.
    if (className == QLatin1String("Marbellan::ScorePanel"))
        return new ScorePanelAccessible(static_cast<ScorePanel *>(object));
    return nullptr;
}

} // namespace

ScorePanel::ScorePanel(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QLatin1String(ScorePanelName));
    InstallAccessibleFactory(accessibleFor);
}

void ScorePanel::showScore(int score)
{
    const QString number = QString::number(score);
    if (text() == number)
        return;
    // QLabel::setText tells the new name, which carries the score too; the value is ours to tell.
    setText(number);
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent changed(this, score);
    QAccessible::updateAccessibility(&changed);
}

} // namespace Marbellan
