/*
 * Pairs an id string with one attribute list that lives from the message's construction. Both
 * objects are counted separately.
 */
#include "platform/vst3/Vst3HostMessage.h"

#include "platform/vst3/Vst3HostAttributeList.h"

#include <QDebug>

namespace vst3 {

HostMessage::HostMessage()
    : m_attributes(new HostAttributeList)
{ }

HostMessage::~HostMessage()
{
    // Gives up only the message's own reference; a list that someone else has addRef'ed outlives
    // the message.
    m_attributes->release();
}

tresult HostMessage::queryInterface(const TUID iid, void **obj)
{
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IMessage::iid.data())) {
        addRef();
        *obj = static_cast<IMessage *>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

uint32 HostMessage::release()
{
    const uint32 n = --m_refs;
    if (n == 0)
        delete this;
    return n;
}

void HostMessage::setMessageID(FIDString id)
{
    // A std::string can't be built from a null pointer, so null becomes an empty id.
    m_id = id ? id : "";
    if (tracing())
        qDebug().noquote() << "VST3 message:" << QString::fromUtf8(m_id.c_str());
}

bool HostMessage::tracing()
{
    // Read once, on the first call. Only presence counts, so a value of 0 also turns tracing on.
    static const bool on = qEnvironmentVariableIsSet("ORVIX_VST3_TRACE_MESSAGES");
    return on;
}

IAttributeList *HostMessage::getAttributes()
{
    // Borrowed: the message keeps its reference.
    return m_attributes;
}

} // namespace vst3
