/*
 * Relays messages from m_source to the half held in m_destination, and keeps a counted reference
 * on both. connect publishes the destination before the source learns of the proxy, disconnect
 * clears it before the source lets go, and notify only reads the atomic pointer.
 */
#include "platform/vst3/Vst3ConnectionProxy.h"

namespace vst3 {

ConnectionProxy::ConnectionProxy(IConnectionPoint *source)
    : m_source(source)
{
    if (m_source)
        m_source->addRef();
}

ConnectionProxy::~ConnectionProxy()
{
    if (IConnectionPoint *d = m_destination.exchange(nullptr))
        d->release();
    if (m_source)
        m_source->release();
}

tresult ConnectionProxy::queryInterface(const TUID iid, void **obj)
{
    if (!obj)
        return kInvalidArgument;
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IConnectionPoint::iid.data())) {
        addRef();
        *obj = static_cast<IConnectionPoint *>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

uint32 ConnectionProxy::release()
{
    const uint32 n = --m_refs;
    if (n == 0)
        delete this;
    return n;
}

tresult ConnectionProxy::connect(IConnectionPoint *other)
{
    if (!other || !m_source)
        return kInvalidArgument;
    // One destination at a time: a second connect gets kResultFalse until disconnect has run.
    if (m_destination.load())
        return kResultFalse;
    other->addRef();
    // Set before the source's connect, so a message sent from inside that call already finds its
    // destination.
    m_destination.store(other);
    const tresult r = m_source->connect(this);
    if (r != kResultOk) {
        if (IConnectionPoint *d = m_destination.exchange(nullptr))
            d->release();
    }
    return r;
}

tresult ConnectionProxy::disconnect(IConnectionPoint *other)
{
    IConnectionPoint *d = m_destination.load();
    // A null other stands for whichever half is connected; a different half is refused.
    if (!d || (other && other != d))
        return kInvalidArgument;
    // From here on notify returns kResultFalse, even while the source is still detaching.
    m_destination.store(nullptr);
    const tresult r = m_source ? m_source->disconnect(this) : kResultOk;
    d->release();
    return r;
}

tresult ConnectionProxy::notify(IMessage *message)
{
    IConnectionPoint *d = m_destination.load();
    if (!d)
        return kResultFalse;
    return d->notify(message);
}

} // namespace vst3
