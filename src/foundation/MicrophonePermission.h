#pragma once

#include <QString>

// The platform's microphone permission. A desktop system grants capture
// without asking, so these answer "granted"; the main window relies only on
// this contract. Any thread.
void requestMicrophonePermission();
int microphonePermissionStatus();          // 0 not yet decided, 1 granted, 2 denied
QString microphonePermissionStatusText();
