/*
 * Builds the level holder under its QObject parent, which, if given, deletes it.
 */
#include "audio/LevelSource.h"

LevelSource::LevelSource(QObject *parent)
    : QObject(parent)
{
}

LevelSource::~LevelSource() = default;
