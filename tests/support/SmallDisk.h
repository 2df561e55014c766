#pragma once

#include <QString>

// A small tmpfs mounted on a folder for one test, so that writes meet a real
// full disk ("No space left on device"). Needs the right to mount (root, as
// the test machines run); without it isMounted() is false and reason() says
// why, for the test to skip. Test thread only; the folder is unmounted when
// this ends (lazily, should a file still be open).
class SmallDisk
{
public:
    SmallDisk(const QString &folder, int kiloBytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString folder() const { return m_folder; }

private:
    QString m_folder;
    QString m_reason;
    bool m_mounted = false;
};
