#pragma once

#include <QString>

// A small tmpfs mounted on a folder for one test, so that writes meet a real
// full disk ("No space left on device"), or, with an inode limit, a disk out
// of inodes where no new file can be made. A folder inside it can be covered
// for a while by a read-only mount, as when a share drops out or a disk is
// remounted: files open there stay writable, nothing new can be made in it
// ("Read-only file system"). Needs the right to mount (root, as the test
// machines run); without it isMounted() is false and reason() says why, for
// the test to skip. Test thread only; every mount is undone when this ends
// (lazily, should a file still be open).
class SmallDisk
{
public:
    // inodes 0: the tmpfs default.
    SmallDisk(const QString &folder, int kiloBytes, int inodes = 0);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString folder() const { return m_folder; }

    // Covers folder (made when missing) with a read-only mount until
    // uncover; false, with reason(), when that cannot be done.
    bool coverReadOnly(const QString &folder);
    void uncover();
    // Makes empty files in folder until the disk has no inode left; their
    // count. freeInodes removes them again.
    int takeAllInodes(const QString &folder);
    void freeInodes();

private:
    QString m_folder;
    QString m_reason;
    QString m_covered;
    QString m_inodeFolder;
    int m_inodeFiles = 0;
    bool m_mounted = false;
};
