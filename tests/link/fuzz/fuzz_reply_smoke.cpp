// The fuzz target's short, repeatable pass: seeded random inputs and mutations of sound frames, the
// same on every run, so a failure here can be run again as it was.
#include <QByteArray>
#include <cstdio>
#include <random>

#include "link/frames.h"
#include "replyfuzz.h"

namespace {

using Rng = std::mt19937;

QByteArray randomBytes(Rng& rng, int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b.append(char(rng() & 0xFF));
    return b;
}

// A sound frame of either kind.
QByteArray soundFrame(Rng& rng) {
    switch (rng() % 4) {
        case 0:
            return pabx::BuildControlFrame(uint8_t(rng() % 0x40));
        case 1:
            return pabx::BuildBlockRequestFrame(uint8_t(rng()));
        default:
            return pabx::BuildDataBlockFrame(uint8_t(rng()), randomBytes(rng, int(rng() % 256)));
    }
}

// A frame as a faulty line or exchange might deliver it.
QByteArray mutated(Rng& rng) {
    QByteArray f = soundFrame(rng);
    switch (rng() % 7) {
        case 0:
            f[qsizetype(rng() % f.size())] = char(rng());  // a byte changed
            break;
        case 1:
            f.truncate(qsizetype(rng() % f.size()));  // cut short
            break;
        case 2:
            f += soundFrame(rng);  // two in one
            break;
        case 3:
            f.insert(qsizetype(rng() % f.size()), randomBytes(rng, int(rng() % 8)));  // noise inside
            break;
        case 4:
            f.prepend(QByteArray("\r\nNO CARRIER\r\n"));  // text before it
            break;
        default:
            break;  // as it was
    }
    return f;
}

// Cuts a stream into reads of random sizes, with the odd quiet line between them.
QByteArray asReads(Rng& rng, const QByteArray& stream) {
    QByteArray input;
    qsizetype at = 0;
    while (at < stream.size()) {
        if (rng() % 8 == 0) input.append(char(0));
        const qsizetype n = std::min<qsizetype>(1 + qsizetype(rng() % 255), stream.size() - at);
        input.append(char(n)).append(stream.mid(at, n));
        at += n;
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20000;
    Rng rng(20261214);
    for (int round = 0; round < rounds; ++round) {
        QByteArray stream;
        const int pieces = 1 + int(rng() % 6);
        for (int p = 0; p < pieces; ++p)
            stream += rng() % 5 == 0 ? randomBytes(rng, int(rng() % 64)) : mutated(rng);
        const QByteArray input = rng() % 4 == 0 ? randomBytes(rng, int(rng() % 600)) : asReads(rng, stream);
        pabx::test::FuzzReplyHandling(reinterpret_cast<const uint8_t*>(input.constData()),
                                      size_t(input.size()));
    }
    std::printf("fuzz smoke: %d inputs, no fault\n", rounds);
    return 0;
}
