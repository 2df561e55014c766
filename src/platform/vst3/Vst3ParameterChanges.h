#pragma once

#include "platform/vst3/Vst3Processing.h"

#include <vector>

namespace vst3 {

// The points of one parameter within a block. Owned by ParameterChanges.
class ParamValueQueue final : public IParamValueQueue
{
public:
    explicit ParamValueQueue(int32 pointRoom);

    tresult queryInterface(const TUID iid, void **obj) override;
    uint32 addRef() override { return 1; }
    uint32 release() override { return 1; }

    ParamID getParameterId() override { return m_id; }
    int32 getPointCount() override { return m_count; }
    tresult getPoint(int32 index, int32 &sampleOffset, ParamValue &value) override;
    tresult addPoint(int32 sampleOffset, ParamValue value, int32 &index) override;

    void reset(ParamID id);

private:
    struct Point
    {
        int32 offset;
        ParamValue value;
    };
    ParamID m_id = 0;
    std::vector<Point> m_points;
    int32 m_count = 0;
};

// The parameter changes of one block, in or out. Queues are kept between
// blocks, so a block within the reserved room allocates nothing. Used by one
// thread at a time (the audio processor thread while blocks run); owned by
// the plug-in host.
class ParameterChanges final : public IParameterChanges
{
public:
    explicit ParameterChanges(int32 queueRoom = 0, int32 pointRoom = 16);
    ~ParameterChanges();
    ParameterChanges(const ParameterChanges &) = delete;
    ParameterChanges &operator=(const ParameterChanges &) = delete;

    tresult queryInterface(const TUID iid, void **obj) override;
    uint32 addRef() override { return 1; }
    uint32 release() override { return 1; }

    int32 getParameterCount() override { return m_used; }
    IParamValueQueue *getParameterData(int32 index) override;
    IParamValueQueue *addParameterData(const ParamID &id, int32 &index) override;

    void clearQueue() { m_used = 0; }

private:
    std::vector<ParamValueQueue *> m_queues;
    int32 m_used = 0;
    int32 m_pointRoom;
};

} // namespace vst3
