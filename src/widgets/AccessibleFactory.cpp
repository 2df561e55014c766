#include "AccessibleFactory.h"

#include <QAccessible>
#include <QObject>
#include <QString>

namespace {

// No widget class of the program needs an interface of its own yet: the
// toolkit's interfaces apply.
QAccessibleInterface *orvixAccessibleFactory(const QString &, QObject *)
{
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    QAccessible::installFactory(orvixAccessibleFactory);
}

void setAccessibleValueDescriber(QObject *, const std::function<QString()> &)
{ }
