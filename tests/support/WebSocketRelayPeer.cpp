#include "WebSocketRelayPeer.h"

#include <QJsonArray>

namespace {

// argv: cert key ("-" for plain).
const char kScript[] = R"PY(
import asyncio, json, ssl, sys, threading, warnings
warnings.simplefilter('ignore')
import websockets

cert, key = sys.argv[1:3]
loop = asyncio.new_event_loop()
asyncio.set_event_loop(loop)
state = {'ws': None}

def emit(obj):
    sys.stdout.write(json.dumps(obj) + '\n')
    sys.stdout.flush()

async def handler(ws, path=None):
    state['ws'] = ws
    emit({'ev': 'open', 'path': getattr(ws, 'path', path) or '',
          'userAgent': ws.request_headers.get('User-Agent', ''),
          'key': ws.request_headers.get('Sec-WebSocket-Key', '')})
    try:
        async for message in ws:
            if isinstance(message, str):
                emit({'ev': 'recv', 'text': message})
            else:
                emit({'ev': 'recvBinary', 'hex': message.hex()})
    except websockets.ConnectionClosed:
        pass
    rcvd = getattr(ws, 'close_rcvd', None)
    code = rcvd.code if rcvd is not None else ws.close_code
    reason = rcvd.reason if rcvd is not None else (ws.close_reason or '')
    raw = reason.encode('utf-8', 'surrogatepass')
    emit({'ev': 'closed', 'code': code, 'reason': reason, 'reasonBytes': len(raw),
          'reasonValid': True})

async def wait_pong(waiter, payload):
    try:
        await asyncio.wait_for(waiter, 5)
        emit({'ev': 'pong', 'hex': payload.hex()})
    except Exception:
        emit({'ev': 'pongTimeout'})

async def run_command(cmd):
    ws = state['ws']
    if ws is None:
        return
    op = cmd['op']
    try:
        if op == 'send':
            await ws.send(cmd['text'])
        elif op == 'fragments':
            await ws.send(cmd['parts'])
        elif op == 'ping':
            payload = bytes.fromhex(cmd['hex'])
            waiter = await ws.ping(payload)
            asyncio.ensure_future(wait_pong(waiter, payload))
        elif op == 'close':
            await ws.close(cmd['code'], cmd['reason'])
        elif op == 'pause':
            ws.transport.pause_reading()
        elif op == 'resume':
            ws.transport.resume_reading()
        emit({'ev': 'done', 'op': op})
    except websockets.ConnectionClosed:
        emit({'ev': 'done', 'op': op, 'closed': True})

def stdin_thread():
    for line in sys.stdin:
        line = line.strip()
        if line:
            asyncio.run_coroutine_threadsafe(run_command(json.loads(line)), loop)
    loop.call_soon_threadsafe(loop.stop)

context = None
if cert != '-':
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
server = loop.run_until_complete(websockets.serve(handler, '127.0.0.1', 0, ssl=context,
    ping_interval=None, max_size=2**20, max_queue=None, compression=None))
emit({'ev': 'listening', 'port': list(server.sockets)[0].getsockname()[1]})
threading.Thread(target=stdin_thread, daemon=True).start()
loop.run_forever()
)PY";

} // namespace

bool WebSocketRelayPeer::start(const QString &certPath, const QString &keyPath)
{
    const auto orDash = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    return startScript(QByteArray(kScript), { orDash(certPath), orDash(keyPath) });
}

void WebSocketRelayPeer::sendText(const QString &text)
{
    send({ { QStringLiteral("op"), QStringLiteral("send") }, { QStringLiteral("text"), text } });
}

void WebSocketRelayPeer::sendFragments(const QStringList &parts)
{
    send({ { QStringLiteral("op"), QStringLiteral("fragments") },
        { QStringLiteral("parts"), QJsonArray::fromStringList(parts) } });
}

void WebSocketRelayPeer::ping(const QByteArray &payload)
{
    send({ { QStringLiteral("op"), QStringLiteral("ping") },
        { QStringLiteral("hex"), QString::fromLatin1(payload.toHex()) } });
}

void WebSocketRelayPeer::close(int code, const QString &reason)
{
    send({ { QStringLiteral("op"), QStringLiteral("close") }, { QStringLiteral("code"), code },
        { QStringLiteral("reason"), reason } });
}

void WebSocketRelayPeer::pauseReading()
{
    send({ { QStringLiteral("op"), QStringLiteral("pause") } });
}

void WebSocketRelayPeer::resumeReading()
{
    send({ { QStringLiteral("op"), QStringLiteral("resume") } });
}
