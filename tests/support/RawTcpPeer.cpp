/*
 * Drives a scripted TCP peer that takes client WebSocket frames apart, while what it sends is up
 * to the test. The command methods each pass one JSON object to send(), and the script's events
 * are read through the base class. A usual test calls start(), lets its client connect, calls
 * acceptUpgrade() and then sends bytes built with frame() and closePayload(), which need no
 * running peer.
 */
#include "RawTcpPeer.h"

#include <QJsonArray>
#include <QtEndian>

namespace {

// The asyncio loop owns the socket; a second thread hands it the commands from standard input and
// stops it when that input ends. Commands that come before a client has connected are dropped
// without an event. They run as separate tasks, so the next command can cut into a "send" with
// delays: wait for "sent" first where order matters.
const char kScript[] = R"PY(
import asyncio, base64, hashlib, json, sys, threading

GUID = b'258EAFA5-E914-47DA-95CA-C5AB0DC85B11'
loop = asyncio.new_event_loop()
asyncio.set_event_loop(loop)
state = {'writer': None, 'transport': None}

def emit(obj):
    sys.stdout.write(json.dumps(obj) + '\n')
    sys.stdout.flush()

def parse_frames(buf):
    while len(buf) >= 2:
        b0, b1 = buf[0], buf[1]
        n = b1 & 0x7f
        pos = 2
        form = 7
        if n == 126:
            if len(buf) < 4: return buf
            n = int.from_bytes(buf[2:4], 'big'); pos = 4; form = 16
        elif n == 127:
            if len(buf) < 10: return buf
            n = int.from_bytes(buf[2:10], 'big'); pos = 10; form = 64
        masked = bool(b1 & 0x80)
        mask = b''
        if masked:
            if len(buf) < pos + 4: return buf
            mask = buf[pos:pos + 4]; pos += 4
        if len(buf) < pos + n: return buf
        payload = bytearray(buf[pos:pos + n])
        if masked:
            for i in range(n): payload[i] ^= mask[i % 4]
        emit({'ev': 'frame', 'fin': bool(b0 & 0x80), 'rsv': (b0 >> 4) & 7, 'opcode': b0 & 15,
              'masked': masked, 'mask': mask.hex(), 'lenForm': form, 'length': n,
              'payload': bytes(payload).hex()})
        buf = buf[pos + n:]
    return buf

async def serve(reader, writer):
    state['writer'] = writer
    state['transport'] = writer.transport
    emit({'ev': 'connected'})
    buf = b''
    seen_request = False
    while True:
        data = await reader.read(65536)
        if not data:
            break
        buf += data
        if not seen_request:
            end = buf.find(b'\r\n\r\n')
            if end < 0:
                continue
            head = buf[:end].decode('latin-1')
            buf = buf[end + 4:]
            seen_request = True
            key = ''
            for line in head.split('\r\n')[1:]:
                name, _, value = line.partition(':')
                if name.strip().lower() == 'sec-websocket-key':
                    key = value.strip()
            accept = base64.b64encode(hashlib.sha1(key.encode() + GUID).digest()).decode()
            emit({'ev': 'request', 'head': head, 'key': key, 'accept': accept})
        buf = parse_frames(buf)
    emit({'ev': 'eof'})

async def run_command(cmd):
    op = cmd['op']
    writer = state['writer']
    if op == 'send' and writer:
        data = bytes.fromhex(cmd['hex'])
        pieces = max(1, cmd.get('pieces', 1))
        step = max(1, -(-len(data) // pieces))
        for i in range(0, len(data), step):
            writer.write(data[i:i + step])
            await writer.drain()
            if cmd.get('delayMs', 0) and i + step < len(data):
                await asyncio.sleep(cmd['delayMs'] / 1000.0)
        emit({'ev': 'sent'})
    elif op == 'burst' and writer:
        writer.write(bytes.fromhex(cmd['hex']) * cmd['count'])
        emit({'ev': 'sent'})
        try:
            await writer.drain()
        except Exception:
            pass
    elif op == 'pause' and state['transport']:
        state['transport'].pause_reading()
    elif op == 'resume' and state['transport']:
        state['transport'].resume_reading()
    elif op == 'close' and writer:
        writer.close()

def stdin_thread():
    for line in sys.stdin:
        line = line.strip()
        if line:
            asyncio.run_coroutine_threadsafe(run_command(json.loads(line)), loop)
    loop.call_soon_threadsafe(loop.stop)

server = loop.run_until_complete(asyncio.start_server(serve, '127.0.0.1', 0))
emit({'ev': 'listening', 'port': server.sockets[0].getsockname()[1]})
threading.Thread(target=stdin_thread, daemon=True).start()
loop.run_forever()
)PY";

} // namespace

bool RawTcpPeer::start()
{
    return startScript(QByteArray(kScript), {});
}

void RawTcpPeer::sendBytes(const QByteArray &bytes, int pieces, int delayMs)
{
    // The script rounds the piece size up: 10 bytes in 3 pieces go out as 4, 4 and 2, while 5
    // bytes in 4 pieces make just three writes of 2, 2 and 1. The delay falls between pieces, not
    // after the last.
    send({ { QStringLiteral("op"), QStringLiteral("send") },
        { QStringLiteral("hex"), QString::fromLatin1(bytes.toHex()) },
        { QStringLiteral("pieces"), pieces }, { QStringLiteral("delayMs"), delayMs } });
}

void RawTcpPeer::sendBurst(const QByteArray &chunk, int count)
{
    // The chunk is repeated in Python, so 1024 bytes with count 1024 make 1 MiB from one short
    // command. "sent" is reported before the data drains, so it comes even when the client does
    // not read.
    send({ { QStringLiteral("op"), QStringLiteral("burst") },
        { QStringLiteral("hex"), QString::fromLatin1(chunk.toHex()) },
        { QStringLiteral("count"), count } });
}

void RawTcpPeer::pauseReading()
{
    send({ { QStringLiteral("op"), QStringLiteral("pause") } });
}

void RawTcpPeer::resumeReading()
{
    send({ { QStringLiteral("op"), QStringLiteral("resume") } });
}

void RawTcpPeer::closeConnection()
{
    send({ { QStringLiteral("op"), QStringLiteral("close") } });
}

QJsonObject RawTcpPeer::acceptUpgrade(const QByteArray &tail)
{
    const QJsonObject request = waitForEvent(QStringLiteral("request"));
    if (request.isEmpty())
        return request;
    // The "sent" event of this answer stays queued, so a later wait for "sent" gets it first.
    sendBytes("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Accept: "
        + request.value(QLatin1String("accept")).toString().toLatin1() + "\r\n\r\n" + tail);
    return request;
}

QByteArray RawTcpPeer::frame(
    int opcode, const QByteArray &payload, bool fin, const QByteArray &mask, int rsv)
{
    QByteArray out;
    // Opcode and rsv are cut to their bit fields but not checked, so reserved values can be sent.
    // An unmasked final text frame "Hi" becomes 81 02 48 69.
    out += char((fin ? 0x80 : 0) | ((rsv & 7) << 4) | (opcode & 0x0F));
    const char maskBit = mask.isEmpty() ? char(0) : char(0x80);
    const qsizetype n = payload.size();
    // Takes the shortest length form that fits: 125 stays in the second byte, 200 becomes 126 and
    // 00 C8, 65536 becomes 127 and eight bytes.
    if (n <= 125) {
        out += char(maskBit | char(n));
    } else if (n <= 65535) {
        out += char(maskBit | 126);
        char length[2];
        qToBigEndian<quint16>(quint16(n), length);
        out.append(length, 2);
    } else {
        out += char(maskBit | 127);
        char length[8];
        qToBigEndian<quint64>(quint64(n), length);
        out.append(length, 8);
    }
    if (mask.isEmpty())
        return out + payload;
    // A mask needs at least four bytes, since the loop reads mask.at(i % 4); further ones are
    // ignored.
    out += mask.left(4);
    QByteArray masked = payload;
    for (qsizetype i = 0; i < masked.size(); ++i)
        masked[i] = char(masked.at(i) ^ mask.at(i % 4));
    return out + masked;
}

QByteArray RawTcpPeer::closePayload(quint16 code, const QByteArray &reason)
{
    // Code 1000 gives 03 E8, then the reason. A reason over 123 bytes takes the payload past the
    // 125 a control frame may carry.
    char bytes[2];
    qToBigEndian<quint16>(code, bytes);
    return QByteArray(bytes, 2) + reason;
}
