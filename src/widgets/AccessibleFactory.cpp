#include "AccessibleFactory.h"

#include "widgets/SliderSpinBoxWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDoubleSpinBox>

namespace {

// The composite slider reads as one slider whose value text is the spin box's.
class AccessibleSliderSpinBox : public QAccessibleWidget
{
public:
    explicit AccessibleSliderSpinBox(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Slider)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto *w = static_cast<SliderSpinBoxWidget *>(widget());
        if (t == QAccessible::Value)
            return w->spinBox()->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *orvixAccessibleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("SliderSpinBoxWidget"))
        return new AccessibleSliderSpinBox(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    QAccessible::installFactory(orvixAccessibleFactory);
}
