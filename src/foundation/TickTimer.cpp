/*
 * Holds the base class's constructor, which passes on the parent, and destructor.
 */
#include "TickTimer.h"

TickTimer::TickTimer(QObject *parent)
    : QObject(parent)
{ }

TickTimer::~TickTimer() = default;
