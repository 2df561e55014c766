#include "TestGuard.h"
class TestWebManagerTls : public QObject
{
    Q_OBJECT
};
ORVIX_TEST_MAIN_APP(TestWebManagerTls, QCoreApplication)
#include "tst_WebManagerTls.moc"
