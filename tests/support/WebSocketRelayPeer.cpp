/*
 * Runs a Python WebSocket server in a child process and steers it with JSON commands. A thread in
 * the script reads them line by line from standard input and passes them to the asyncio loop that
 * also serves the connections; events go back as JSON lines on standard output. Commands other
 * than rules act on the connection opened last: before there is one they are dropped without an
 * event, and sending on one that has closed yields "done" with "closed" set. Rules are kept apart
 * from connections, so they outlast a reconnect and can be set before the first client.
 */
#include "WebSocketRelayPeer.h"

#include <QJsonArray>

namespace {

// argv: cert key ("-" for plain), host, port (0: any free one), greet ("1": send
// "relay_hello" on every new connection).
const char kScript[] = R"PY(
import asyncio, json, ssl, sys, threading, warnings
warnings.simplefilter('ignore')
import websockets

cert, key, host, port, greet = sys.argv[1:6]
loop = asyncio.new_event_loop()
asyncio.set_event_loop(loop)
state = {'ws': None}
rules = {}

def qr_result(address, expires):
    import qrcode
    code = qrcode.QRCode(border=0, error_correction=qrcode.constants.ERROR_CORRECT_M)
    code.add_data(address)
    code.make(fit=True)
    rows = [''.join('1' if m else '0' for m in row) for row in code.get_matrix()]
    return json.dumps({'type': 'qr_login_result', 'ok': True, 'qr': rows, 'address': address,
                       'expiresInMs': expires})

async def answer(ws, text):
    try:
        kind = json.loads(text).get('type', '')
    except Exception:
        return
    for entry in rules.get(kind, []):
        if 'text' in entry:
            await ws.send(entry['text'])
        elif 'qr' in entry:
            await ws.send(qr_result(entry['qr'], entry.get('expiresInMs', 60000)))
        elif 'close' in entry:
            await ws.close(entry['close'], entry.get('reason', ''))
        elif 'pause' in entry:
            ws.transport.pause_reading()

def emit(obj):
    sys.stdout.write(json.dumps(obj) + '\n')
    sys.stdout.flush()

async def handler(ws, path=None):
    state['ws'] = ws
    emit({'ev': 'open', 'path': getattr(ws, 'path', path) or '',
          'userAgent': ws.request_headers.get('User-Agent', ''),
          'key': ws.request_headers.get('Sec-WebSocket-Key', ''),
          'host': ws.request_headers.get('Host', '')})
    try:
        if greet == '1':
            await ws.send(json.dumps({'type': 'relay_hello'}))
        async for message in ws:
            if isinstance(message, str):
                emit({'ev': 'recv', 'text': message})
                await answer(ws, message)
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
    op = cmd['op']
    try:
        if op == 'rule':
            rules[cmd['on']] = cmd['entries']
            emit({'ev': 'ruleSet', 'on': cmd['on']})
            return
        if ws is None:
            return
        if op == 'send':
            await ws.send(cmd['text'])
        elif op == 'sendBytes':
            await ws.send(bytes.fromhex(cmd['hex']))
        elif op == 'qr':
            await ws.send(qr_result(cmd['address'], cmd['expiresInMs']))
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
server = loop.run_until_complete(websockets.serve(handler, host, int(port), ssl=context,
    ping_interval=None, max_size=2**20, max_queue=None, compression=None))
emit({'ev': 'listening', 'port': list(server.sockets)[0].getsockname()[1]})
threading.Thread(target=stdin_thread, daemon=True).start()
loop.run_forever()
)PY";

} // namespace

// Port 0 lets the system choose, and the script reports its choice in "listening". The last
// argument keeps the greeting off, so a client gets no message until the test sends one or a rule
// answers.
bool WebSocketRelayPeer::start(const QString &certPath, const QString &keyPath)
{
    // The script looks for the dash in the certificate's place only; once a certificate is given,
    // the key path is loaded with it.
    const auto orDash = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    return startScript(QByteArray(kScript),
        { orDash(certPath), orDash(keyPath), QStringLiteral("127.0.0.1"), QStringLiteral("0"),
            QStringLiteral("0") });
}

// With greet on, "relay_hello" is sent before the script reads the client's first message, so it
// precedes any rule's answer on that connection.
bool WebSocketRelayPeer::startRelay(const RelayOptions &options)
{
    const auto orDash = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    return startScript(QByteArray(kScript),
        { orDash(options.certPath), orDash(options.keyPath), options.host,
            QString::number(options.port),
            options.greet ? QStringLiteral("1") : QStringLiteral("0") });
}

// Waits for the script to confirm the rule, so that a message the client sends afterwards already
// meets it. The entries run in order for each matching message, which is why a close belongs last:
// a text after it would find the connection closed. An empty list silences the type.
void WebSocketRelayPeer::onMessage(const QString &type, const QJsonArray &entries)
{
    send({ { QStringLiteral("op"), QStringLiteral("rule") }, { QStringLiteral("on"), type },
        { QStringLiteral("entries"), entries } });
    waitForEvent(QStringLiteral("ruleSet"));
}

// One message gets all the texts, each as a WebSocket message of its own and in list order.
void WebSocketRelayPeer::answer(const QString &type, const QStringList &texts)
{
    QJsonArray entries;
    for (const QString &text : texts)
        entries.append(QJsonObject { { QStringLiteral("text"), text } });
    onMessage(type, entries);
}

// Hex, because a JSON command cannot carry raw bytes: the bytes 00 ff travel as "00ff" and the
// script turns them back into a binary message.
void WebSocketRelayPeer::sendBytes(const QByteArray &data)
{
    send({ { QStringLiteral("op"), QStringLiteral("sendBytes") },
        { QStringLiteral("hex"), QString::fromLatin1(data.toHex()) } });
}

// The script draws the code itself, without a border, and sends it as rows of "1" (dark) and "0"
// beside the address.
void WebSocketRelayPeer::sendQr(const QString &address, int expiresInMs)
{
    send({ { QStringLiteral("op"), QStringLiteral("qr") }, { QStringLiteral("address"), address },
        { QStringLiteral("expiresInMs"), expiresInMs } });
}

void WebSocketRelayPeer::sendText(const QString &text)
{
    send({ { QStringLiteral("op"), QStringLiteral("send") }, { QStringLiteral("text"), text } });
}

// The library sends a list as one message with a frame for each part, so "ab" and "cd" reach the
// client as the single text "abcd".
void WebSocketRelayPeer::sendFragments(const QStringList &parts)
{
    send({ { QStringLiteral("op"), QStringLiteral("fragments") },
        { QStringLiteral("parts"), QJsonArray::fromStringList(parts) } });
}

// The script waits up to 5 s for the pong in a task of its own, so "done" comes before "pong" or
// "pongTimeout" and other commands still run meanwhile.
void WebSocketRelayPeer::ping(const QByteArray &payload)
{
    send({ { QStringLiteral("op"), QStringLiteral("ping") },
        { QStringLiteral("hex"), QString::fromLatin1(payload.toHex()) } });
}

// Starts the closing handshake. The later "closed" event carries the code and reason of the
// client's close frame if one arrived, not simply those given here.
void WebSocketRelayPeer::close(int code, const QString &reason)
{
    send({ { QStringLiteral("op"), QStringLiteral("close") }, { QStringLiteral("code"), code },
        { QStringLiteral("reason"), reason } });
}

// Unread data then piles up in the socket buffers until the client's own writes back up. Messages
// the script had already read are still reported.
void WebSocketRelayPeer::pauseReading()
{
    send({ { QStringLiteral("op"), QStringLiteral("pause") } });
}

// Also ends a pause that a rule entry began; the script does not resume by itself.
void WebSocketRelayPeer::resumeReading()
{
    send({ { QStringLiteral("op"), QStringLiteral("resume") } });
}
