/*
 * Turns a live audio graph into plain, sorted text, so that a test can compare a whole graph with
 * a list of strings. The node list runs each node of the processor through one formatter, which
 * picks the parameters worth comparing by class name. The connection list is read from the
 * receiving side, through the peer that each input port records. A lookup by object name serves
 * tests that need the node itself.
 */
#pragma once

#include "audio/APBaseNode.h"
#include "audio/APBufferSinkNode.h"
#include "audio/APBufferSourceNode.h"
#include "audio/APChannelSelectorNode.h"
#include "audio/APMuxNode.h"
#include "audio/AudioProcessor.h"

#include <QStringList>

// Text dumps of the audio graph an AudioProcessor holds: one line per node
// ("name|class|parameters") and one per connection ("src:port -> dst:port"),
// each list sorted. Test main thread, while the graph is not being rebuilt.
namespace AudioChainDump {

// Channel numbers are printed as the mapping stores them: the pairs 1 to 2 and 2 to 1 give
// "1>2,2>1".
inline QString mappingText(const APChannelMapping &mapping)
{
    QStringList pairs;
    for (const ChannelPair &pair : mapping)
        pairs << QStringLiteral("%1>%2").arg(pair.inputChannel).arg(pair.outputChannel);
    return pairs.join(QLatin1Char(','));
}

inline QString nodeLine(APBaseNode *node)
{
    // The comparisons below match this name exactly, so a class not listed, or a renamed one,
    // falls through to an empty detail.
    const QString cls = QString::fromLatin1(node->metaObject()->className());
    const APBaseNode::NodeParams params = node->getNodeParams();
    QString detail;
    if (cls == QLatin1String("APSplitterNode"))
        detail = QStringLiteral("outputs=%1").arg(params.outPortCount);
    else if (cls == QLatin1String("APMixerNode") || cls == QLatin1String("APMuxNode"))
        detail = QStringLiteral("inputs=%1").arg(params.inPortCount);
    else if (cls == QLatin1String("APBufferSourceNode") || cls == QLatin1String("APFileSourceNode")
        || cls == QLatin1String("APSrtSourceNode"))
        detail = QStringLiteral("rate=%1 channels=%2")
                     .arg(params.outSampleRate)
                     .arg(node->getOutputPort(0)->channelCount);
    else if (cls == QLatin1String("APResamplerNode"))
        detail = QStringLiteral("rate=%1").arg(params.outSampleRate);
    else if (auto *selector = qobject_cast<APChannelSelectorNode *>(node))
        detail = QStringLiteral("map=") + mappingText(selector->getChannelMapping());
    else if (auto *sink = qobject_cast<APBufferSinkNode *>(node))
        detail = QStringLiteral("map=") + mappingText(sink->getChannelMapping());
    return node->objectName() + QLatin1Char('|') + cls + QLatin1Char('|') + detail;
}

inline QStringList nodes(const AudioProcessor *processor)
{
    QStringList lines;
    for (APBaseNode *node : processor->nodes())
        lines << nodeLine(node);
    lines.sort();
    return lines;
}

inline QStringList connections(const AudioProcessor *processor)
{
    QStringList lines;
    for (APBaseNode *node : processor->nodes()) {
        for (int port = 0; port < node->getNodeParams().inPortCount; ++port) {
            const APBaseNode::InputPort *input = node->getInputPort(port);
            // An open input gives no line. It shows only in the "inputs=" count of a mixer or mux.
            if (!input || !input->connected || !input->peerNode)
                continue;
            lines << QStringLiteral("%1:%2 -> %3:%4")
                         .arg(input->peerNode->objectName())
                         .arg(input->peerPortNum)
                         .arg(node->objectName())
                         .arg(port);
        }
    }
    lines.sort();
    return lines;
}

// Returns the first node with that name, or nullptr when there is none. The pointer is good until
// the graph is rebuilt.
inline APBaseNode *find(const AudioProcessor *processor, const QString &name)
{
    for (APBaseNode *node : processor->nodes()) {
        if (node->objectName() == name)
            return node;
    }
    return nullptr;
}

} // namespace AudioChainDump
