/*
 * Tells a stream entry by its extension alone: "URL" matches, ".url" does not.
 */
#include "LibraryTrack.h"

bool LibraryTrack::isUrl() const
{
    return extension.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0;
}
