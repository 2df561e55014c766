#pragma once

#include <QFileDevice>
#include <QString>

// The files of the settings folder that only their owner may read: the
// settings file, the password file, plug-in states and the loading marker.
// Static; any thread.
class OwnerOnlyFile
{
public:
    static constexpr QFileDevice::Permissions FileMode
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    static constexpr QFileDevice::Permissions DirMode
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

    // Readies the place of an owner-only file for its atomic replace: its folder
    // exists (0700 when made here), an existing file loses its group and other
    // bits (the replace gives the new copy that file's mode). A new file is not
    // made here: it appears only complete, renamed into place, with the mode the
    // writer's OwnerOnlyFileCreation gives its temporary copy.
    static bool preparePlace(const QString &path);
    // A file or folder of this user's (not a link) that others may use gets
    // `mode`; what another user owns is left as it is.
    static void dropGroupAndOther(const QString &path, QFileDevice::Permissions mode);
};
