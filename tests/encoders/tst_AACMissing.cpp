#include "TestGuard.h"
#include <QtTest>
class TestAACMissing : public QObject
{
    Q_OBJECT
};
ORVIX_TEST_MAIN_APP(TestAACMissing, QCoreApplication)
#include "tst_AACMissing.moc"
