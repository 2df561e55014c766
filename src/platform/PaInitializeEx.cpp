#include "PaInitializeEx.h"

PaError Pa_InitializeEx(const PaInitializeExParameters *parameters)
{
    if (parameters == nullptr || parameters->size != std::int32_t(sizeof(PaInitializeExParameters)))
        return paBadBufferPtr;
    // Linux builds carry no ASIO host API; the flag has nothing to switch.
    return Pa_Initialize();
}
