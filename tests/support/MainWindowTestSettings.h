#pragma once

#include <QString>

class QSettings;

// The settings a test writes before it builds a main window, so that the
// window starts without questions and without reaching outside the test.
// Each test adds what it is about on top.
class MainWindowTestSettings
{
public:
    // No close question and no update check; the command server, the link
    // server, recording and streaming stay off at launch; no web-remote
    // pairing; no short-term loudness on the meters.
    static void writeQuietLaunch(QSettings &ini);

    // For the settings window's tests: no close or disconnect question, the
    // close checks find a record folder and file name under dataDir, and one
    // server record keeps the start-up from asking for one.
    static void writeSettingsWindowLaunch(QSettings &ini, const QString &dataDir);

    // The one server record ("Local") the start-up wants to find.
    static void writeOneServer(QSettings &ini);
};
