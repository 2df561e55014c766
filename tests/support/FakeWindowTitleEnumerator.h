#pragma once

#include "platform/WindowTitleEnumerator.h"

#include <QMutex>

// A window list set by tests in place of the display's. Any thread; the list
// is guarded because the song-title poll reads it from workers.
class FakeWindowTitleEnumerator : public WindowTitleEnumerator
{
    Q_OBJECT

public:
    explicit FakeWindowTitleEnumerator(QObject *parent = nullptr);

    void setWindows(const QList<WindowEntry> &windows);
    void setAvailable(bool available);
    int cleanupCount() const;

    bool isAvailable() const override;
    QList<WindowEntry> enumerateWindows() override;
    void cleanup() override;

private:
    mutable QMutex m_mutex;
    QList<WindowEntry> m_windows;
    bool m_available = true;
    int m_cleanups = 0;
};
