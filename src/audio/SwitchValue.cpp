#include "audio/SwitchValue.h"

SwitchValue::SwitchValue(QObject *parent)
    : QObject(parent)
{
}

SwitchValue::~SwitchValue() = default;
