/*
 * Answers with fixed values; nothing is requested from the system.
 */
#include "MicrophonePermission.h"

void requestMicrophonePermission()
{
}

int microphonePermissionStatus()
{
    return 1;
}

QString microphonePermissionStatusText()
{
    return QStringLiteral("Granted");
}
