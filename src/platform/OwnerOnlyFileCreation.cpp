#include "OwnerOnlyFileCreation.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

OwnerOnlyFileCreation::OwnerOnlyFileCreation()
{
#ifdef Q_OS_UNIX
    m_previous = ::umask(077);
#endif
}

OwnerOnlyFileCreation::~OwnerOnlyFileCreation()
{
#ifdef Q_OS_UNIX
    ::umask(mode_t(m_previous));
#endif
}
