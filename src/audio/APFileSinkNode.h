#pragma once

#include "audio/APBaseNode.h"

#include <QFile>
#include <QString>

// Writes every interleaved block it receives as raw little-endian float32 to
// one file. Audio processor thread; owned by the AudioProcessor's node list.
class APFileSinkNode : public APBaseNode
{
    Q_OBJECT
public:
    explicit APFileSinkNode(const QString &fileName);
    ~APFileSinkNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;

private:
    QString m_fileName;
    QFile m_file;
};
