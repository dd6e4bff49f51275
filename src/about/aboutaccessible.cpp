#include "aboutaccessible.h"

#include "accessiblechildren.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace Marbellan {

namespace {

constexpr char AboutLineProperty[] = "marbellanAboutLine";

// A line of the About box, read as the label it is, and related to the box it
// labels. Qt 6.4 carries no description-for relation to AT-SPI; label-for is the
// nearest, and a related label is not read again beside the box's description.
class AboutLineAccessible : public QAccessibleWidget
{
public:
    explicit AboutLineAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *box = QAccessible::queryAccessibleInterface(widget()->window()))
                related.append({box, QAccessible::Labelled});
        }
        return related;
    }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLabel") && object->property(AboutLineProperty).toBool())
        return new AboutLineAccessible(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

void InstallAboutAccessibility()
{
    InstallAccessibleFactory(accessibleFor);
}

void MarkAboutLine(QWidget *label)
{
    label->setProperty(AboutLineProperty, true);
}

} // namespace Marbellan
