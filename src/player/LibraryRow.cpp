#include "LibraryRow.h"

#include "library/LibraryManager.h"

QString LibraryRow::audioPath() const
{
    // A copied track plays from its store file; the source path may be long gone.
    if (!isReferenced && uid > 0 && !fileHash.isEmpty() && !extension.isEmpty())
        return LibraryManager::instance()->audioFilePath(fileHash, extension);
    return filePath;
}
