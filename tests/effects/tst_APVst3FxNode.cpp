/*
 * Hands a test class without slots to the test main macro.
 */
#include "TestGuard.h"

class TestAPVst3FxNode : public QObject
{
    Q_OBJECT
};

ORVIX_TEST_MAIN(TestAPVst3FxNode)
#include "tst_APVst3FxNode.moc"
