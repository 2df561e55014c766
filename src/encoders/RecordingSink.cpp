#include "encoders/RecordingSink.h"

RecordingSink::RecordingSink(QObject *parent)
    : QObject(parent)
{ }

RecordingSink::~RecordingSink() = default;
